// The left half of the screen jumps and flies; the right half uses the form.
#include "Core/Clock.h"
#include "Play/Hero/HeroContext.h"
#include "Play/UI/UILayer.h"

namespace nubbo {

using namespace hero;

namespace {

// Touches are sorted by the half of the screen where they begin, and their ids are kept in input_,
// so an end finds its press wherever the finger has moved. The left touch jumps or flies, and its
// release shortens the jump or turns flight into a glide. The right one starts and stops the
// form's effect, or the attack in SCENE_TYPE_BOSS5. The ids are recorded even when the press is
// then ignored, since applyItemState looks for a finger that is still down.
void showButton(UILayer* hud, HudButton button, bool pressed) {
    if (hud) hud->updateButtonState(button, pressed);
}

}  // namespace

void Nubbo::onTouchesBegan(Touches touches) {
    for (const Touch& touch : touches) {
        if (touch.location.x <= screenSize().width / 2) {
            pressJump(touch.id);
        } else {
            pressAction(touch.id);
        }
    }
}

void Nubbo::onTouchesEnded(Touches touches) {
    for (const Touch& touch : touches) {
        if (touch.id == input_.leftTouchId) releaseJump();
        if (touch.id == input_.rightTouchId) releaseAction();
    }
}

void Nubbo::pressJump(int touchId) {
    input_.leftTouchId = touchId;
    if (!input_.inputEnabled) return;
    input_.touchStartTime = currentTime();
    input_.leftHeld = true;
    if (isDead() || !jumping_.jumpAllowed || jumping_.jumpMode == JumpMode::Forbidden) return;

    showButton(world_.uiLayer, HudButton::Jump, true);
    // The press that leaves the ground jumps even where flight is allowed; one made after a
    // counted jump flies.
    if (canFly() && jumping_.jumpCount >= 1) {
        startFlying();
    } else {
        startJump();
    }
}

void Nubbo::releaseJump() {
    input_.leftTouchId = Input::kNoTouch;
    input_.leftHeld = false;
    showButton(world_.uiLayer, HudButton::Jump, false);
    if (!input_.inputEnabled || isDead()) return;

    if (jumpingState_ == JUMPING_RISING) {
        // callFinishJump reads this flag when the first part of the rise ends. A second jump stays
        // short however long it is held.
        const bool wasTap = currentTime() - input_.touchStartTime <= jumping_.tapThreshold;
        jumping_.cutJumpShort = wasTap || jumping_.jumpCount >= 2;
    } else if (jumpingState_ == JUMPING_FLYING) {
        startGliding();
    }
}

void Nubbo::pressAction(int touchId) {
    input_.rightTouchId = touchId;
    if (isDead()) return;
    showButton(world_.uiLayer, HudButton::Action, true);
    if (!input_.inputEnabled) return;

    if (world_.scene->getSceneType() == SCENE_TYPE_BOSS5) {
        world_.scene->nubboAttack(true);
    } else {
        startActionItemEffect();
    }
}

void Nubbo::releaseAction() {
    input_.rightTouchId = Input::kNoTouch;
    showButton(world_.uiLayer, HudButton::Action, false);
    if (world_.scene->getSceneType() == SCENE_TYPE_BOSS5) {
        world_.scene->nubboAttack(false);
    } else if (input_.inputEnabled && !isDead()) {
        // Only the rocket's boost ends with the touch; a shot or a vision toggle is already done.
        stopActionItemEffect(false);
    }
}

// The ends of the touches that are down will never come, so they count as released now.
void Nubbo::stopTakingTouches() {
    // The releases come before touches are disabled, and the checks keep a release from running
    // for a finger that is not down.
    if (input_.leftTouchId != Input::kNoTouch) releaseJump();
    if (input_.rightTouchId != Input::kNoTouch) releaseAction();
    setTouchEnabled(false);
}

}  // namespace nubbo
