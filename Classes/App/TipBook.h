#pragma once

#include <json/forwards.h>

#include <array>
#include <string>
#include <vector>

#include "App/Prelude.h"

namespace nubbo {

struct tipObject {
    std::string image;
    std::string text;
};

/// The tips that loading screens show.
class TipBook {
public:
    TipBook() = default;
    explicit TipBook(const Json::Value& document);

    /// A random tip of the chapter (of the first chapter for an unknown index); null when it has none.
    const tipObject* getTip(int chapterIndex) const;
    const tipObject* getBossTip(int chapterIndex) const;

private:
    /// Each decimal digit of the mask stands for a chapter, the units for the first.
    void distributeToLoadingVector(const tipObject& tip, int mask);

    std::array<std::vector<tipObject>, 5> chapterTips_;
    std::vector<tipObject> bossTips_;
};

}  // namespace nubbo
