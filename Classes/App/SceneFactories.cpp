/*
 * Maps each screen state to a function that builds its scene. makeScene() looks the state up in
 * one constant table and passes it to the function found there. Most rows use plain(), which
 * ignores the state, while the cut scenes share one class and are told their state through
 * withState().
 */
#include "App/SceneFactories.h"

#include <map>

#include "Menu/Achievements/AchieveScene.h"
#include "Menu/Credit/CreditScene.h"
#include "Menu/CutScene/CutScene.h"
#include "Menu/Notice/NoticeScene.h"
#include "Menu/Select/SelectScene.h"
#include "Menu/Title/MainScene.h"
#include "Play/Boss/Boss1/Boss1Scene.h"
#include "Play/Boss/Boss2/Boss2Scene.h"
#include "Play/Boss/Boss3/Boss3Scene.h"
#include "Play/Boss/Boss4/Boss4Scene.h"
#include "Play/Boss/Boss5/Boss5Scene.h"
#include "Play/Screens/BlitzScreen/BlitzScene.h"
#include "Play/Screens/NormalStageScreen/NormalStageScene.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

using Factory = Ref<Scene> (*)(SceneState);

template <class Screen>
Ref<Scene> plain(SceneState) {
    // The state is ignored, but the parameter stays so that the function fits the Factory type.
    return Screen::node();
}

/// For a class that serves several states, and is told which.
template <class Screen>
Ref<Scene> withState(SceneState state) {
    const Ref<Screen> screen = Screen::node();
    // node() may give null, which is then passed on without being initialized.
    if (screen) screen->Initialize(state);
    return screen;
}

// SCENE_BOOT has no row, so asking for it gives null. A new screen state needs a row here before
// it can be opened.
const std::map<SceneState, Factory> kFactories = {
    {SCENE_MAIN, plain<MainScene>},
    {SCENE_SELECT, plain<SelectScene>},
    {SCENE_NOTICE, plain<NoticeScene>},
    {SCENE_ACHIEVE, plain<AchieveScene>},
    {SCENE_SHOP, plain<ShopScene>},
    {SCENE_NORMAL_STAGE, plain<NormalStageScene>},
    {SCENE_BOSS1, plain<Boss1Scene>},
    {SCENE_BOSS2, plain<Boss2Scene>},
    {SCENE_BOSS3, plain<Boss3Scene>},
    {SCENE_BOSS4, plain<Boss4Scene>},
    {SCENE_BOSS5, plain<Boss5Scene>},
    {SCENE_BLITZ, plain<BlitzScene>},
    {SCENE_CREDIT, plain<CreditScene>},
    {SCENE_CUT_CHAPTER_OPENING, withState<CutScene>},
    {SCENE_CUT_BEFORE_BOSS, withState<CutScene>},
    {SCENE_CUT_AFTER_BOSS, withState<CutScene>},
};

}  // namespace

Ref<Scene> makeScene(SceneState state) {
    const auto row = kFactories.find(state);
    return row == kFactories.end() ? nullptr : row->second(state);
}

}  // namespace nubbo
