/*
 * Simulates and draws the particles of one emitter. An update turns time into births, then ages
 * and moves the particles, and then erases those past their life; drawing derives size and colour
 * from age divided by life. Positions are kept relative to the emitter with its window place at
 * birth beside them, so the position type matters only when drawing. Each system draws random
 * numbers from its own state, so the order of the picks in makeParticle decides what a seed looks
 * like.
 */
#include "Particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Core/Clock.h"
#include "Graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

std::uint32_t systemsMade = 0;

// Counting up first keeps the seed from starting at 0, where a xorshift generator would stay for
// ever. The multiplier is odd, so different counts give different seeds.
std::uint32_t takeSeed() {
    // The golden ratio's bits set neighbouring seeds far apart.
    return ++systemsMade * 0x9E3779B9u;
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

Vec2 getDirection(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// Turns the x axis to a direction of length 1, and then moves the origin.
Transform turnTo(Vec2 direction, Vec2 origin = {}) {
    return {direction.x, direction.y, -direction.y, direction.x, origin.x, origin.y};
}

}  // namespace

// The burst is put into due_ as a debt that the first emit pays. This relies on definition_ being
// declared before due_.
ParticleSystem::ParticleSystem(const PropertyList& definition, Ref<Texture> texture)
    : definition_(ParticleDefinition::read(definition)),
      texture_(std::move(texture)),
      random_(takeSeed()),
      due_(static_cast<float>(definition_.burst)) {
    // emit never goes beyond maxParticles, so the vector does not have to grow later.
    particles_.reserve(static_cast<std::size_t>(definition_.maxParticles));
    scheduleUpdate();
}

void ParticleSystem::resetSeeds() {
    systemsMade = 0;
}

void ParticleSystem::update(float seconds) {
    // Emission comes first, so newborn particles are aged and moved in this same step.
    if (active_) emit(seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        if (definition_.mode == ParticleDefinition::Mode::Gravity) {
            fly(particle, seconds);
        } else {
            orbit(particle);
        }
    }
    // A particle whose age equals its life stays, so age / life lies between 0 and 1 when drawing.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age > particle.life; });

    if (autoRemove_ && !active_ && particles_.empty()) {
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::emit(float seconds) {
    const bool ends = definition_.duration >= 0 && elapsed_ + seconds >= definition_.duration;
    // The last step counts only up to the end: with a duration of 1, 0.98 elapsed, a step of 0.05
    // and a rate of 100, it adds 2 particles, not 5. The maximum covers a duration that
    // setDuration has put below the elapsed time.
    due_ += definition_.emissionRate * (ends ? std::max(definition_.duration - elapsed_, 0.0f) : seconds);
    elapsed_ += seconds;
    // The births below still happen in the ending step, so a burst with a duration of 0 does
    // appear.
    active_ = !ends;

    // What finds no room is dropped rather than owed, or the particles would come in waves.
    const float whole = std::floor(due_);
    // 2.7 due gives 2 now and carries 0.7 over.
    due_ -= whole;
    const int count =
        static_cast<int>(std::min(whole, static_cast<float>(definition_.maxParticles - getParticleCount())));
    if (count <= 0) return;
    const Vec2 birthplace = localToWindow({});
    for (int i = 0; i < count; ++i) particles_.push_back(makeParticle(birthplace));
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) {
    Particle particle{};
    particle.birthplace = birthplace;
    // A wide variance can pick a life of zero or less, and age is divided by this.
    particle.life = std::max(pick(definition_.life), kFrameSeconds);
    particle.start = {pick(definition_.x), pick(definition_.y)};
    particle.position = particle.start;
    particle.angle = pick(definition_.angle);
    particle.velocity = getDirection(particle.angle) * pick(definition_.speed);
    particle.radialAcceleration = pick(definition_.radialAcceleration);
    particle.tangentialAcceleration = pick(definition_.tangentialAcceleration);
    particle.orbitSpeed = pick(definition_.orbitSpeed);
    particle.startRadius = pick(definition_.startRadius);
    // Copies the number already picked, so the circle keeps its size instead of drifting to
    // another random radius.
    particle.endRadius = definition_.hasEndRadius ? pick(definition_.endRadius) : particle.startRadius;
    particle.startSize = std::max(pick(definition_.startSize), 0.0f);
    particle.endSize = definition_.hasEndSize ? std::max(pick(definition_.endSize), 0.0f) : particle.startSize;
    particle.rotation = pick(definition_.rotation);
    particle.spin = pick(definition_.spin);
    // Picked once at birth and added to the blended colour throughout, so a particle does not
    // flicker.
    std::ranges::transform(definition_.colorVariance, particle.colorShift.begin(), [this](float variance) {
        return pick({0, variance});
    });
    return particle;
}

void ParticleSystem::fly(Particle& particle, float seconds) const {
    Vec2 acceleration{definition_.gravityX, definition_.gravityY};
    // At the emitter itself there is no outward direction, and the division would be by zero.
    if (const float distance = particle.position.length(); distance > 0) {
        acceleration +=
            turnTo(particle.position / distance).apply({particle.radialAcceleration, particle.tangentialAcceleration});
    }
    // The lower limit makes strong drag stop a particle rather than throw it backwards. Drag 2
    // over 0.1 seconds leaves 0.8 of the speed.
    particle.velocity =
        (particle.velocity + acceleration * seconds) * std::clamp(1 - definition_.drag * seconds, 0.0f, 1.0f);
    particle.position += particle.velocity * seconds;
}

// Works from the age alone, so no error builds up from step to step. The velocity does not move
// the particle; it serves alignToMotion.
void ParticleSystem::orbit(Particle& particle) {
    const Transform outwards = turnTo(getDirection(particle.angle + particle.orbitSpeed * particle.age));
    const float radius = mix(particle.startRadius, particle.endRadius, particle.age / particle.life);
    particle.position = particle.start + outwards.apply({radius, 0});
    // Outward speed, then speed along the circle: radius 100 at 90 degrees a second gives about
    // 157 pixels a second.
    particle.velocity = outwards.apply({(particle.endRadius - particle.startRadius) / particle.life,
                                        radius * particle.orbitSpeed * kRadiansPerDegree});
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWindow) {
    if (!texture_ || particles_.empty()) return;
    const Size picture = texture_->getSize();
    const PositionType type = definition_.positionType;
    // Nodes turn clockwise and getDirection anticlockwise, so this cancels the emitter's own
    // rotation unless the particles are grouped.
    const Transform emitter = type == PositionType::Grouped ? toWindow : toWindow * turnTo(getDirection(getRotation()));
    // Unlike toWindow this leaves the cameras out, as the birthplaces do, so a trail scrolls with the world.
    const Vec2 emitterPlace = localToWindow({});

    for (const Particle& particle : particles_) {
        float degrees = -particle.rotation - particle.spin * particle.age;
        if (definition_.alignToMotion)
            degrees += std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree;
        Transform placement = emitter * turnTo(degrees == 0 ? Vec2{1, 0} : getDirection(degrees), particle.position);
        if (type == PositionType::Free) {
            // Takes back the emitter's movement since the birth: born at x 100 with the emitter
            // now at 130, the particle shifts by -30.
            placement.tx += particle.birthplace.x - emitterPlace.x;
            placement.ty += particle.birthplace.y - emitterPlace.y;
        }
        const float width = mix(particle.startSize, particle.endSize, particle.age / particle.life);
        renderer.drawQuad(texture_.get(), {0, 0, picture.width, picture.height},
                          Rect::around({}, picture * (width / picture.width)), placement, getColorOf(particle),
                          definition_.blend);
    }
}

Rgba ParticleSystem::getColorOf(const Particle& particle) const {
    const float share = particle.age / particle.life;
    float fade = 1;
    // Neither branch can divide by zero: share is never below 0 nor above 1, so a fade of 0 fails
    // its test.
    if (share < definition_.fadeIn) fade = share / definition_.fadeIn;
    if (1 - share < definition_.fadeOut) fade *= (1 - share) / definition_.fadeOut;

    const auto channel = [&](std::size_t i, float tint) {
        const float own = mix(definition_.startColor[i], definition_.endColor[i], share) + particle.colorShift[i];
        // Clamping before the tint keeps a shifted channel such as 300 from wrapping round in a
        // byte.
        return static_cast<std::uint8_t>(std::clamp(own, 0.0f, 255.0f) * tint / 255);
    };
    const Rgba tint = getTint();
    return {channel(0, tint.r), channel(1, tint.g), channel(2, tint.b), channel(3, tint.a * fade)};
}

float ParticleSystem::pick(ParticleDefinition::Range range) {
    // Uses up no random number, so giving one key a variance changes the picks that follow it.
    if (range.variance == 0) return range.value;
    // A xorshift generator: the standard distributions differ from one library to the next.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Scales the 32 bits to between -1 and 1, so 300 ± 80 yields 220 to 380.
    return range.value + range.variance * (static_cast<float>(random_) * 0x1p-31f - 1);
}

}  // namespace engine
