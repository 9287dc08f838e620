#pragma once

#include <cstdint>
#include <vector>

#include "Graphics/Texture.h"
#include "Particles/ParticleDefinition.h"
#include "Scene/Node.h"

namespace engine {

/// Lets out particles from its position while it is on stage. ParticleDefinition.h lists the keys of a definition.
class ParticleSystem : public Node {
public:
    /// With a null texture it runs but draws nothing.
    ParticleSystem(const PropertyList& definition, Ref<Texture> texture);

    /// Systems have random numbers of their own, so that effects never change the course of a game. Each one made takes
    /// the next seed of a series; starting that series again makes a run look the same as the last.
    static void resetSeeds();

    /// Seconds of emission; negative for ever.
    float getDuration() const { return definition_.duration; }
    void setDuration(float seconds) { definition_.duration = seconds; }
    PositionType getPositionType() const { return definition_.positionType; }
    void setPositionType(PositionType type) { definition_.positionType = type; }
    /// Whether it leaves its parent once emission has ended and the last particle has died. Off at first.
    void setAutoRemove(bool removes) { autoRemove_ = removes; }

    /// Whether it still emits.
    bool isActive() const { return active_; }
    /// Ends emission; the living particles see out their lives.
    void stop() { active_ = false; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    struct Particle {
        /// Where the emitter was in the window at its birth.
        Vec2 birthplace;
        /// These two from the emitter.
        Vec2 start;
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float radialAcceleration;
        float tangentialAcceleration;
        float angle;
        float orbitSpeed;
        float startRadius;
        float endRadius;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        ParticleDefinition::Channels colorShift;
    };

    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace);
    void fly(Particle& particle, float seconds) const;
    static void orbit(Particle& particle);
    Rgba getColorOf(const Particle& particle) const;
    float pick(ParticleDefinition::Range range);

    ParticleDefinition definition_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::uint32_t random_;
    float elapsed_ = 0;
    /// Particles that are due, with the fraction carried from frame to frame.
    float due_;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
