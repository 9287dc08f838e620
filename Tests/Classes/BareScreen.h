// A booted game on an empty screen, for tests of widgets and dialogs.
#pragma once

#include <gmock/gmock.h>

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "Architect/PaddingScene.h"
#include "Drive/Driver.h"
#include "Scene/Director.h"

namespace nubbo {

/// Notes what it is told.
class BareScreen : public PaddingScene, public EventListener {
public:
    /// Lets the game boot, and takes the title's place.
    static Ref<BareScreen> showIn(tools::Driver& game) {
        game.until("the end of the boot", [&] { return game.scene() != SCENE_BOOT; });
        auto screen = make<BareScreen>();
        Director::get().replaceScene(screen);
        game.step();
        ensureSystemSheet();
        return screen;
    }

    void onEvent(const Event& event) override { answers.push_back({event.type, event.intParam[0], event.intParam[1]}); }
    void onRequestResult(RequestResultId requestId, bool ok) override { results.emplace_back(requestId, ok); }
    void setMenuEnabled(bool enabled) override { setButtonsEnabled(enabled); }

    /// Type, tag and user data.
    using Answer = std::tuple<E_EVENT_TYPE, std::intptr_t, std::intptr_t>;
    std::vector<Answer> answers;
    std::vector<std::pair<RequestResultId, bool>> results;
};

class BareScreenTest : public testing::Test {
protected:
    explicit BareScreenTest(const tools::DriveOptions& options = {.service = tools::kNoService}) : game(options) {}

    static GameManager* manager() { return GameManager::get(); }

    tools::Driver game;
    Ref<BareScreen> screen = BareScreen::showIn(game);
};

}  // namespace nubbo
