/*
 * Cross-fades between chapter pictures with two pairs of sprites that swap roles. The shown pair
 * fades out and is hidden, while the spare pair gets the new chapter's files and fades in; no
 * sprite is created after the constructor.
 */
#include "Menu/Select/ChapterBackdrop.h"

#include <utility>

#include "Actions/Actions.h"
#include "App/GameManager.h"
#include "Core/Format.h"

namespace nubbo {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kBackZ = 0;
constexpr int kFrontZ = 1;

}  // namespace

ChapterBackdrop::ChapterBackdrop(int chapter) : shown_(addPicture()), spare_(addPicture()) {
    shown_.load(chapter);
}

ChapterBackdrop::Picture ChapterBackdrop::addPicture() {
    const auto add = [this](ScaledSpriteType type, int z) {
        ScaledSprite* sprite = addChild(make<ScaledSprite>(type), z);
        sprite->setScaledPositionInPixels(kDesignCentre);
        return sprite;
    };
    return {add(ScaledSpriteType::Back, kBackZ), add(ScaledSpriteType::Normal, kFrontZ)};
}

void ChapterBackdrop::Picture::load(int chapter) const {
    // Chapters count from 0 and files from 1: chapter 0 loads "select_01_bg.png".
    back->initWithFile(GameManager::getResourceFileName(format("Backgrounds/select_%02d_bg.png", chapter + 1)));
    front->initWithFile(GameManager::getResourceFileName(format("Backgrounds/select_%02d_front.png", chapter + 1)));
}

void ChapterBackdrop::changeBackground(int chapter) {
    for (const Ref<Node>& sprite : getChildren()) {
        // A change may come in the middle of the last one. Without the stop, the old sequence
        // could still hide a sprite that is now fading in.
        sprite->stopAllActions();
        sprite->setVisible(true);
    }
    for (ScaledSprite* sprite : {shown_.back, shown_.front}) sprite->run(sequence(fadeOut(kFadeSeconds), hide()));

    // The fade-out above must be started before the swap, while shown_ still names the old
    // picture. Afterwards shown_ is the former spare, and loading into it leaves the outgoing
    // picture alone.
    std::swap(shown_, spare_);
    shown_.load(chapter);
    for (ScaledSprite* sprite : {shown_.back, shown_.front}) {
        sprite->setOpacity(0);
        sprite->run(fadeIn(kFadeSeconds));
    }
}

}  // namespace nubbo
