/*
 * Turns the words of a recipe line into a value that can be asked for at a frame. The constructor
 * sorts the words into a wave, worked out from a few numbers, or a list of keys in frame order,
 * and a mistake in their layout fails there. `numberAt` blends between keys, while `wordAt` picks
 * one without blending. Key values stay as text and are evaluated at each request, so a formula
 * can change from frame to frame.
 */
#include "Art/Recipe/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::art {
namespace {

using std::numbers::pi;

struct NamedEase {
    std::string_view name;
    double (*apply)(double);
};

constexpr double kOvershoot = 1.9;

// Dips below 0 before it rises to 1: at t = 0.5 it gives 0.25 * (1.45 - 1.9) = -0.1125.
// "overshoot" is the same curve turned about, so it gives 1.1125 there.
double windUp(double t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Each curve gives 0 at t = 0 and 1 at t = 1, so that a blend starts and ends on its keys. "step"
// stays at 0 until the next key is reached.
constexpr NamedEase kEases[] = {
    {"linear", [](double t) { return t; }},
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"snap", [](double t) { return 1 - std::pow(1 - t, 4); }},
    {"anticipate", windUp},
    {"overshoot", [](double t) { return 1 - windUp(1 - t); }},
    {"spring", [](double t) { return 1 - (1 - t) * (1 - t) * std::cos(4 * pi * t); }},
    {"bounce", [](double t) { return 1 - (1 - t) * std::abs(std::cos(2.5 * pi * t * t)); }},
    {"step", [](double t) { return t < 1 ? 0.0 : 1.0; }},
};

const NamedEase* findEase(std::string_view name) {
    const auto* ease = std::ranges::find(kEases, name, &NamedEase::name);
    return ease == std::end(kEases) ? nullptr : ease;
}

bool isTimed(const std::string& word) {
    return isNumeric(word) && word.find(':') != std::string::npos;
}

}  // namespace

Track::Track(std::span<const std::string> words, FrameRange span, double rest, Place place)
    : span_(span), place_(std::move(place)), rest_(rest) {
    // The second word must be numeric, so that a plain "wave" or "hop" can still be a value.
    if (words.size() > 1 && (words[0] == "wave" || words[0] == "hop") && isNumeric(words[1]))
        readWave(words);
    else
        readKeys(words);
}

void Track::readWave(std::span<const std::string> words) {
    shape_ = words[0] == "wave" ? Shape::Wave : Shape::Hop;
    amplitude_ = evaluate(words[1], place_);
    for (size_t i = 2; i < words.size(); i += 2) {
        double* setting = words[i] == "cycles"   ? &cycles_
                          : words[i] == "phase"  ? &phase_
                          : words[i] == "around" ? &rest_
                                                 : nullptr;
        // Settings come in pairs, so a name in last place has no value to read.
        if (!setting || i + 1 == words.size()) place_.fail("a wave takes \"cycles N\", \"phase N\" and \"around N\"");
        *setting = evaluate(words[i + 1], place_);
    }
}

void Track::readKeys(std::span<const std::string> words) {
    Ease ease = kEases[0].apply;
    // The last key falls on the last frame: three values over 11 frames land on offsets 0, 5 and
    // 10. With "loop" the length is one more, so the last key falls just past the span, where a
    // repeat would start again.
    double length = span_.count() - 1;
    // Only numbers ease, so a part may well be called "in" or "step".
    while (words.size() > 1 && isNumeric(words[0])) {
        if (const NamedEase* named = findEase(words.back()))
            ease = named->apply;
        else if (words.back() == "loop")
            length = span_.count();
        else
            break;
        // Options are taken off the end in either order, and the first word always stays as a
        // value.
        words = words.first(words.size() - 1);
    }
    if (words.empty()) place_.fail("a value is missing");

    hasTimes_ = isTimed(words[0]);
    for (const std::string& word : words) {
        if (isTimed(word) != hasTimes_) place_.fail("give every value a frame, or none: \"" + word + "\"");
        // A lone value sits on the first frame, which also avoids dividing by zero.
        const double share = words.size() > 1 ? double(keys_.size()) / double(words.size() - 1) : 0;
        Key key = hasTimes_ ? readTimedKey(word, length) : Key{span_.first + share * length, word};
        if (!key.ease) key.ease = ease;
        // Lookups take the first key that fits, so they need rising frames. Two keys may share a
        // frame, which makes the value jump after it.
        if (!keys_.empty() && key.frame < keys_.back().frame) place_.fail("\"" + word + "\" is out of order");
        keys_.push_back(std::move(key));
    }
}

// Splits "time:value" or "time:value:ease". With a length of 10, "50%:3:out" becomes the value "3"
// at 5 frames after the start of the span; a time without "%" is the frame itself, not an offset.
Track::Key Track::readTimedKey(const std::string& word, double length) const {
    const size_t colon = word.find(':');
    const size_t secondColon = word.find(':', colon + 1);
    const std::string time = word.substr(0, colon);
    Key key{time.ends_with('%') ? span_.first + evaluate(time.substr(0, colon - 1), place_) / 100 * length
                                : evaluate(time, place_),
            word.substr(colon + 1, secondColon - colon - 1)};
    if (secondColon != std::string::npos) {
        const NamedEase* named = findEase(word.substr(secondColon + 1));
        if (!named) place_.fail("\"" + word + "\" names no easing");
        key.ease = named->apply;
    }
    return key;
}

double Track::numberAt(int frame) const {
    const Moment moment{frame, span_};
    const double turns = moment.phase() * cycles_ + phase_;
    if (shape_ == Shape::Wave) return rest_ + amplitude_ * std::sin(2 * pi * turns);
    // A wave passes through its rest value twice in a turn, while a hop makes one arch to a single
    // side, with its peak at half a turn.
    if (shape_ == Shape::Hop) return rest_ + amplitude_ * std::abs(std::sin(pi * turns));

    const auto valueOf = [&](const Key& key) { return evaluate(key.value, place_, moment); };
    // `next` is the first key at or after the frame, so the key before it is strictly earlier and
    // the division below is never by zero. Outside the keys the nearest value holds.
    const auto next = std::ranges::find_if(keys_, [&](const Key& key) { return key.frame >= frame; });
    if (next == keys_.begin()) return valueOf(*next);
    const Key& previous = *(next - 1);
    if (next == keys_.end()) return valueOf(previous);
    const double share = (frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(valueOf(previous), valueOf(*next), next->ease(share));
}

const std::string& Track::wordAt(int frame) const {
    if (keys_.empty()) place_.fail("a wave gives numbers only");
    // Untimed words get equal shares of the span, not the frames of their keys: three words over
    // 12 frames change at offsets 4 and 8. The frame must lie inside the span, or the index leaves
    // the list.
    if (!hasTimes_) return keys_[(frame - span_.first) * keys_.size() / span_.count()].value;
    const auto next = std::ranges::find_if(keys_, [&](const Key& key) { return key.frame > frame; });
    return (next == keys_.begin() ? next : next - 1)->value;
}

// True for a wave too, as it has no keys.
bool Track::holdsNumbers() const {
    return std::ranges::all_of(keys_, [](const Key& key) {
        return key.value.starts_with('(') || (isNumeric(key.value) && key.value.find(' ') == std::string::npos);
    });
}

}  // namespace bake::art
