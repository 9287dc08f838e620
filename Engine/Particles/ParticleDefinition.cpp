/*
 * Turns a property list into a ParticleDefinition. Ranges and plain numbers are read through
 * tables of member pointers, and mode, position type and blend through tables of words. A key that
 * is left out keeps the default already in the struct. The emission figures come last, because
 * they are derived from the life after it has been raised to its minimum. A malformed word or
 * colour is reported and reading goes on.
 */
#include "Particles/ParticleDefinition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "Core/Clock.h"
#include "Core/Report.h"
#include "Files/PropertyList.h"

namespace engine {
namespace {

using Definition = ParticleDefinition;

/// Far beyond any effect, and small enough that no sum or product of such numbers overflows.
constexpr float kNumberLimit = 1e6f;

// Each row serves two keys, the name itself and the name followed by "Variance". A new Range
// member needs a row here to be read.
constexpr std::pair<const char*, Definition::Range Definition::*> kRanges[] = {
    {"life", &Definition::life},
    {"x", &Definition::x},
    {"y", &Definition::y},
    {"angle", &Definition::angle},
    {"speed", &Definition::speed},
    {"radialAcceleration", &Definition::radialAcceleration},
    {"tangentialAcceleration", &Definition::tangentialAcceleration},
    {"startRadius", &Definition::startRadius},
    {"endRadius", &Definition::endRadius},
    {"orbitSpeed", &Definition::orbitSpeed},
    {"startSize", &Definition::startSize},
    {"endSize", &Definition::endSize},
    {"rotation", &Definition::rotation},
    {"spin", &Definition::spin},
};

// The counts burst and maxParticles are not here: completeEmission reads them and rounds them to
// whole particles.
constexpr std::pair<const char*, float Definition::*> kNumbers[] = {
    {"emissionRate", &Definition::emissionRate},
    {"duration", &Definition::duration},
    {"gravityX", &Definition::gravityX},
    {"gravityY", &Definition::gravityY},
    {"drag", &Definition::drag},
    {"fadeIn", &Definition::fadeIn},
    {"fadeOut", &Definition::fadeOut},
};

// The first word of each is what a missing key means.
constexpr std::pair<const char*, Definition::Mode> kModes[] = {{"gravity", Definition::Mode::Gravity},
                                                               {"radius", Definition::Mode::Radius}};
constexpr std::pair<const char*, PositionType> kPositionTypes[] = {
    {"free", PositionType::Free}, {"relative", PositionType::Relative}, {"grouped", PositionType::Grouped}};
constexpr std::pair<const char*, Blend> kBlends[] = {{"normal", Blend::Normal}, {"additive", Blend::Additive}};

void reportBadValue(const PropertyList& value) {
    reportMissing("particle setting", value.getKey() + " = " + value.asString());
}

// The present value doubles as the fallback, so an absent key leaves the member's default.
void readNumber(const PropertyList& value, float& number) {
    number = std::clamp(value.asFloat(number), -kNumberLimit, kNumberLimit);
}

template <class Meaning, std::size_t Count>
Meaning readWord(const PropertyList& value, const std::pair<const char*, Meaning> (&words)[Count]) {
    for (const auto& [word, meaning] : words) {
        // The candidate word is also the fallback, so a missing value equals the first word at
        // once and is not reported.
        if (value.asString(word) == word) return meaning;
    }
    reportBadValue(value);
    // An unknown mode such as "spiral" ends up here and becomes gravity.
    return words[0].second;
}

/// Six digits leave the alpha as it is.
void readColor(const PropertyList& value, Definition::Channels& channels) {
    // Silence here is what lets a missing end colour keep the start colour copied into it.
    if (value.isNull()) return;
    const std::string text = value.asString();
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return reportBadValue(value);
    // Whole-number division drops the '#': 7 characters give 3 channels and 9 give 4, with pairs
    // starting at 1, 3, 5 and 7.
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const char* digits = &text[1 + 2 * i];
        std::uint8_t channel = 0;
        // Parsing stops at the first character that is not a hex digit, so "4g" advances by one
        // and is refused.
        if (std::from_chars(digits, digits + 2, channel, 16).ptr != digits + 2) return reportBadValue(value);
        channels[i] = channel;
    }
}

// Rounds up, so 0.2 becomes 1 particle. Clamping comes before the cast, which keeps the value
// within what an int holds.
int toParticleCount(float count) {
    return static_cast<int>(std::clamp<float>(std::ceil(count), 0, Definition::kParticleLimit));
}

/// Works out whichever of the count, the rate and the duration were left out.
void completeEmission(const PropertyList& list, Definition& definition) {
    const float longestLife = definition.life.value + std::abs(definition.life.variance);
    definition.burst = toParticleCount(list["burst"].asFloat());
    definition.emissionRate = std::max(definition.emissionRate, 0.0f);

    // The extra frame is there because a particle goes only once its age exceeds its life. A burst
    // of 24 with no rate needs just 24.
    const float needed = static_cast<float>(definition.burst) + definition.emissionRate * (longestLife + kFrameSeconds);
    const float maxParticles =
        list["maxParticles"].asFloat(needed > 0 ? needed : static_cast<float>(definition.maxParticles));
    definition.maxParticles = toParticleCount(maxParticles);

    // A rate that was given stands, even 0.
    if (list.contains("emissionRate")) return;
    if (definition.burst == 0) {
        // Replaces one full set per average life: 50 particles living 2 seconds need 25 a second.
        definition.emissionRate = static_cast<float>(definition.maxParticles) / definition.life.value;
    } else if (!list.contains("duration")) {
        definition.duration = longestLife;
    }
}

}  // namespace

ParticleDefinition ParticleDefinition::read(const PropertyList& list) {
    Definition definition;
    // Must come before the loop, so that an "angleVariance" in the list can still replace this 0.
    if (list.contains("angle")) definition.angle.variance = 0;
    for (const auto& [key, member] : kRanges) {
        readNumber(list[key], (definition.*member).value);
        readNumber(list[std::string(key) + "Variance"], (definition.*member).variance);
    }
    for (const auto& [key, member] : kNumbers) readNumber(list[key], definition.*member);
    // Keeps the division by life in completeEmission away from zero.
    definition.life.value = std::max(definition.life.value, kFrameSeconds);
    definition.hasEndRadius = list.contains("endRadius");
    definition.hasEndSize = list.contains("endSize");

    definition.mode = readWord(list["mode"], kModes);
    definition.positionType = readWord(list["positionType"], kPositionTypes);
    definition.blend = readWord(list["blend"], kBlends);
    definition.alignToMotion = list["alignToMotion"].asBool();

    readColor(list["startColor"], definition.startColor);
    // Between the two reads on purpose: a six-digit end colour also inherits the start's alpha, so
    // "#ffd04080" followed by "#ff0000" ends with alpha 128.
    definition.endColor = definition.startColor;
    readColor(list["endColor"], definition.endColor);
    readColor(list["colorVariance"], definition.colorVariance);

    completeEmission(list, definition);
    return definition;
}

}  // namespace engine
