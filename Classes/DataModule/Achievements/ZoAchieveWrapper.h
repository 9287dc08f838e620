#pragma once

#include <string>
#include <vector>

#include "App/Prelude.h"
#include "Core/Ref.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/ZoWrapper.h"

namespace nubbo {

class AchieveQueue;

/// An achievement as the package defines it, in the player's language.
struct ZoAchieve {
    int id = ACHIEVE_NONE;
    /// An image file under "Achievement/".
    std::string iconFile;
    std::string name;
    std::string descr;
    int point = 0;
    bool hidden = false;
};

/// The achievements that there are, and those that the player has earned.
class ZoAchieveWrapper final : public ZoWrapper {
public:
    ZoAchieveWrapper();
    ~ZoAchieveWrapper() override;

    bool load() override;
    /// Writes nothing until something has been earned.
    bool save() override;
    /// The definitions are not part of the document, and stay.
    void clear() override { earned_.clear(); }

    /// Records the award, saves, and shows a banner; nothing if it is earned already, hidden or not defined.
    void submitAchievement(int id);

    bool isOwnAchievement(int id) const;
    /// True the first time that it is asked about an earned achievement.
    bool isNewAchievement(int id);
    bool isHiddenAchievement(int id) const;

    const ZoAchieve* getAchievementByID(int id) const;
    const std::vector<ZoAchieve>& getAchieveList() const { return definitions_; }

private:
    struct myAchieveItem {
        int id;
        bool isNew;
    };

    bool initAchieveList();

    std::vector<ZoAchieve> definitions_;
    std::vector<myAchieveItem> earned_;
    Ref<AchieveQueue> queue_;
};

}  // namespace nubbo
