#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>

#include "App/Messages.h"
#include "Common/ServiceProcess.h"
#include "Common/TempDir.h"
#include "Drive/Driver.h"
#include "Shop/ShopData.h"

namespace nubbo {

/// The shop, played by touch against the real service. It sells the small catalogue of ShopTest.cpp, in which every
/// row is named for its case, so that tuning the game's prices breaks no test.
class ShopTest : public testing::Test {
protected:
    /// By name, such as "candy" or "item 123". A skin counts as one, and what the player has none of is left out.
    using Belongings = std::map<std::string, int>;

    static constexpr int kCandySkin = 201;
    static constexpr int kCoinSkin = 202;
    static constexpr int kEventSkin = 203;
    /// Its pack would be the folder of the saves.
    static constexpr int kHostileSkin = 204;

    static constexpr Vec2 kUtilTab{151, 493};
    static constexpr Vec2 kUpgradeTab{370, 493};
    static constexpr Vec2 kSkinTab{589, 493};
    static constexpr Vec2 kCandyTab{808, 493};
    static constexpr Vec2 kWornSkin{104, 449};
    static constexpr Vec2 slot(int index) { return {585.0f + 135.0f * static_cast<float>(index), 450}; }
    static constexpr Vec2 cell(int index) {
        return {167.0f + 125.0f * static_cast<float>(index % 6), index < 6 ? 308.0f : 183.0f};
    }

    /// A new player, with the packs downloaded and no screen showing yet. `moreRows` go first in the catalogue.
    void launch(tools::DriveOptions options = {}, const std::string& moreRows = {});
    /// The same with the game's own catalogue.
    void launchShipped(tools::DriveOptions options = {});
    /// Enters the shop past the tutorial, with that much more candy.
    void enter(int candy = 0);
    void showShop();
    void killAndReturn();
    void stopService();
    /// Where it was, with all that it had.
    void restartService();
    const std::string& serviceAddress() const { return service_->address(); }
    void grantSkin(const std::string& pack);

    void tap(Vec2 at) { game->tap(at.x, at.y); }
    /// Holds still for as long as a hand does.
    void click(Vec2 at);
    /// Picks the item up, and leaves the finger down at `to`.
    void carry(Vec2 from, Vec2 to);
    void drop();
    void drag(Vec2 from, Vec2 to);
    /// Scrolls to the first row of that name, and taps it.
    void tapRow(const std::string& name);
    /// Up to the alert that tells the result.
    void buy(Vec2 tab, const std::string& name);
    /// Waits for this alert and presses its OK.
    void confirm(const std::string& text);
    void confirmMessage(const std::string& key) { confirm(systemMessage(key)); }
    /// Until no popup or alert is left.
    void settle();

    long countFrames(const std::string& name) const;
    bool shows(const std::string& text) const;
    static Belongings belongings();
    /// What has been gained, or lost, since then.
    static Belongings changesSince(const Belongings& before);
    /// Empties the bag and the slots, and fills the first cells with these pairs of item and count.
    static void fillBag(const std::vector<std::pair<int, int>>& stacks);

private:
    void start(tools::DriveOptions options, const std::string& packs);

    tools::TempDir workshop_;
    std::string packs_;
    std::optional<tools::ServiceProcess> service_;
    /// Of the service that was stopped last.
    std::string port_;

protected:
    std::optional<tools::Driver> game;
};

}  // namespace nubbo
