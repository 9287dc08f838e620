// The moves of the hero's body, and of the effects that go with it.
#pragma once

#include "Architect/PixelActions.h"
#include "Play/Hero/HeroParts.h"

namespace nubbo {

class Nubbo;

/// A move that counts from where its node stood at the start, and does nothing once the hero is gone.
class HeroMove : public CCMoveByInPixels {
public:
    HeroMove(Nubbo* hero, float seconds, Vec2 delta = {});

    void update(float t) final;

protected:
    virtual void move(Node& node, Nubbo& hero, float t) = 0;

private:
    Weak<Nubbo> hero_;
};

/// One phase of a jump's rise. A bump of the head turns it into a fall.
class NewJumpUP : public HeroMove {
public:
    static Ref<Action> action(Nubbo* hero, const hero::JumpPhase& phase);
    NewJumpUP(Nubbo* hero, const hero::JumpPhase& phase) : HeroMove(hero, phase.seconds), phase_(phase) {}

private:
    void move(Node& node, Nubbo& hero, float t) override;

    hero::JumpPhase phase_;
};

/// A free fall that lands the hero when it meets the ground.
class Falling : public HeroMove {
public:
    static Ref<Action> action(Nubbo* hero, float seconds, float gravity);
    Falling(Nubbo* hero, float seconds, float gravity) : HeroMove(hero, seconds), gravity_(gravity) {}

private:
    void move(Node& node, Nubbo& hero, float t) override;

    float gravity_;
    float fallen_ = 0;
};

/// Keeps a node at an offset, in design pixels, from the hero's body.
class FollowNubbo : public HeroMove {
public:
    static Ref<Action> action(Nubbo* hero, float seconds, float offsetX, float offsetY);
    FollowNubbo(Nubbo* hero, float seconds, Vec2 offset) : HeroMove(hero, seconds), offset_(offset) {}

private:
    void move(Node& node, Nubbo& hero, float t) override;

    Vec2 offset_;
};

/// Moves a node by some pixels, but holds it still while the hero does not run.
class MoveWhenRunning : public HeroMove {
public:
    static Ref<Action> action(Nubbo* hero, float seconds, Vec2 delta);
    /// Scrolls the node away with the map, at the hero's present speed.
    static Ref<Action> action(Nubbo* hero);
    MoveWhenRunning(Nubbo* hero, float seconds, Vec2 delta) : HeroMove(hero, seconds, delta) {}

private:
    void move(Node& node, Nubbo& hero, float t) override;
};

}  // namespace nubbo
