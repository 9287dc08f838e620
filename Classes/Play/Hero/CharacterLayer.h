#pragma once

#include "App/Prelude.h"
#include "Scene/Layer.h"

namespace nubbo {

class ScaledSprite;

/// Whoever runs through the world, as the world and the bosses see it. Lengths are in window pixels.
class CharacterLayer : public Layer {
public:
    /// The body, whose position and size every collision uses.
    virtual ScaledSprite* getCharacterSprite() const = 0;
    /// How much the body's box is narrower at its right and lower at its top than the sprite.
    virtual float getBodyMarginX() const = 0;
    virtual float getBodyMarginY() const = 0;

    /// In pixels a second. The world scrolls by it.
    virtual float getCharacterVelocity() const = 0;
    virtual float getCharacterBaseVelocity() const = 0;
    virtual void changeCharacterBaseVelocity(int velocity) = 0;

    virtual void shakeCharacter() = 0;
};

}  // namespace nubbo
