/*
 * Turns launch, background, foreground and quit events into calls on the director, the game
 * manager and the sound manager. The last three do nothing unless the director is running.
 */
#include "App/AppDelegate.h"

#include <cstdlib>

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Audio/AudioEngine.h"
#include "Core/Clock.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

constexpr float kWidestLowResolutionWindow = 800;

}  // namespace

AppDelegate::~AppDelegate() {
    AudioEngine::get().end();
}

bool AppDelegate::initInstance() {
    srand48(static_cast<long>(currentSeconds()));
    return true;
}

bool AppDelegate::onLaunchFinished() {
    // This has to come before the first GameManager::get(), because the manager's constructor
    // hands the flag to its screen metrics. A window exactly 800 wide counts as low resolution,
    // one of 801 does not.
    GameManager::isLowResolution = Director::get().getWindowSize().width <= kWidestLowResolutionWindow;
    GameManager::get()->startGame();
    return true;
}

void AppDelegate::onEnterBackground() {
    if (!Director::get().isRunning()) return;
    // The fingers that are down now will be lifted where the game cannot see it.
    Director::get().getInput().queueCancelAll();
    GameManager::get()->pauseGame();
    Director::get().pause();
    SoundManager::get()->pauseBackgroundMusic();
}

void AppDelegate::onEnterForeground() {
    if (!Director::get().isRunning()) return;
    Director::get().resume();
    SoundManager::get()->resumeBackgroundMusic();
    GameManager::get()->refreshConfirmLayers();
}

void AppDelegate::quit() {
    if (!Director::get().isRunning()) return;
    GameManager::get()->finishGame();
    Director::get().shutDown();
}

}  // namespace nubbo
