/*
 * Adds black bars above and below the canvas when a screen is built, and passes on its first
 * request to go back. The bars are children with a high z, so they cover content that reaches into
 * the margins.
 */
#include "Architect/PaddingScene.h"

#include <utility>

#include "App/GameManager.h"
#include "Scene/ColorLayer.h"

namespace nubbo {
namespace {

// The bars reach this far over the canvas, so that rounding never leaves a gap.
constexpr int kBarOverlap = 2;
constexpr int kBarZ = 100;
constexpr Rgba kBarColor{0, 0, 0, 255};

}  // namespace

PaddingScene::PaddingScene() : Widgets(this) {
    addLetterboxBars();
}

void PaddingScene::_backScene() {
    if (!std::exchange(backRequested_, true)) GameManager::get()->backScreen();
}

void PaddingScene::addLetterboxBars() {
    const int marginX = static_cast<int>(GameManager::get()->getScreenPaddingX() / 2 + kBarOverlap);
    const int marginY = static_cast<int>(GameManager::get()->getScreenPaddingY() / 2 + kBarOverlap);
    // A vertical padding of 100 gives bars of 52 pixels; a padding of 1 truncates to the bare
    // overlap of 2 and gives none.
    if (marginX > kBarOverlap || marginY <= kBarOverlap) return;

    const Size bar{screenSize().width, static_cast<float>(marginY)};
    for (const float y : {0.0f, screenSize().height - bar.height}) {
        addChild(make<ColorLayer>(kBarColor, bar), kBarZ)->setY(y);
    }
}

}  // namespace nubbo
