/*
 * Turns one line of a recipe into changes to a part's pose. A Motion checks its words when it is
 * made and sets up a track for properties that vary over time; apply then writes its effect for
 * one frame into a Pose that several motions can share. Numeric properties go through one table,
 * while the others have their own branches. Because later motions build on or replace what earlier
 * ones wrote, their order matters.
 */
#include "Art/Drawing/Pose.h"

#include <algorithm>

namespace bake::art {
namespace {

struct NumericProperty {
    std::string_view name;
    // Handed to the track. It is the value without effect where motions combine: 0 for sums and 1
    // for products.
    double rest;
    // Whether the property changes geometry. Opacity does not, so it leaves isTransformed alone.
    bool transforms;
    void (*apply)(Pose&, double);
};

constexpr NumericProperty kNumericProperties[] = {
    {"x", 0, true, [](Pose& pose, double v) { pose.x += v; }},
    {"y", 0, true, [](Pose& pose, double v) { pose.y += v; }},
    {"turn", 0, true, [](Pose& pose, double v) { pose.turn += v; }},
    {"skew", 0, true, [](Pose& pose, double v) { pose.skewX += v; }},
    {"skewy", 0, true, [](Pose& pose, double v) { pose.skewY += v; }},
    {"scale", 1, true, [](Pose& pose, double v) { pose.scaleX *= v, pose.scaleY *= v; }},
    {"scalex", 1, true, [](Pose& pose, double v) { pose.scaleX *= v; }},
    {"scaley", 1, true, [](Pose& pose, double v) { pose.scaleY *= v; }},
    {"stretch", 1, true, [](Pose& pose, double v) { pose.scaleX /= std::max(v, 0.01), pose.scaleY *= v; }},
    {"fit", 0, true, [](Pose& pose, double v) { pose.maxWidth = v; }},
    {"opacity", 1, false, [](Pose& pose, double v) { pose.opacity *= std::clamp(v, 0.0, 1.0); }},
};

// Shares of the width and height, counted from the top left corner with y going down.
const std::map<std::string, Point> kPivotShares = {
    {"top-left", {0, 0}},    {"top", {0.5, 0}},      {"top-right", {1, 0}},
    {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
    {"bottom-left", {0, 1}}, {"bottom", {0.5, 1}},   {"bottom-right", {1, 1}},
};

// "erase" removes what is already painted under the part, "inside" paints only where something is,
// and "behind" goes beneath it.
const std::map<std::string, cairo_operator_t> kBlends = {
    {"add", CAIRO_OPERATOR_ADD},        {"multiply", CAIRO_OPERATOR_MULTIPLY}, {"screen", CAIRO_OPERATOR_SCREEN},
    {"erase", CAIRO_OPERATOR_DEST_OUT}, {"inside", CAIRO_OPERATOR_ATOP},       {"behind", CAIRO_OPERATOR_DEST_OVER},
};

const NumericProperty* findNumeric(const std::string& name) {
    const auto* property = std::ranges::find(kNumericProperties, name, &NumericProperty::name);
    return property == std::end(kNumericProperties) ? nullptr : property;
}

}  // namespace

// There has to be at least one word, the property. The checks below let apply read values_[0] and
// look up sides and blends without testing again.
Motion::Motion(std::span<const std::string> words, FrameRange span, const Place& place)
    : property_(words[0]), values_(words.begin() + 1, words.end()), span_(span), place_(place) {
    const auto require = [&](bool isRight, const char* usage) {
        if (!isRight) place.fail("write \"" + property_ + " " + usage + "\"");
    };
    if (const NumericProperty* numeric = findNumeric(property_)) {
        track_.emplace(values_, span, numeric->rest, place);
    } else if (property_ == "pick") {
        track_.emplace(values_, span, 0, place);
    } else if (property_ == "tint" || property_ == "set") {
        require(values_.size() >= 2, "NAME VALUES");
        // The track starts behind the name: "tint red 0 1" keeps "red" in values_[0] and runs over
        // 0 and 1.
        track_.emplace(words.subspan(2), span, 0, place);
    } else if (property_ == "pivot") {
        require(values_.size() == 2 || (values_.size() == 1 && kPivotShares.contains(values_[0])), "X Y, or a side");
    } else if (property_ == "blend") {
        require(values_.size() == 1 && kBlends.contains(values_[0]), "add|multiply|screen|erase|inside|behind");
    } else if (property_ == "text") {
        require(!values_.empty(), "WORDS");
    } else if (property_ != "show" && property_ != "hide") {
        place.fail("a part has no property \"" + property_ + "\"");
    }
}

void Motion::apply(int frame, Pose& pose) const {
    // Outside its span a motion leaves the pose untouched, including its place.
    if (!span_.contains(frame)) return;
    pose.place = place_;
    if (property_ == "show") {
        // "show" decides both ways and hides the part in frames of the span that it does not list,
        // whereas "hide" only ever switches off.
        pose.isVisible = isListed(frame);
    } else if (property_ == "hide") {
        if (isListed(frame)) pose.isVisible = false;
    } else if (property_ == "pick") {
        pose.pickedChild = track_->wordAt(frame);
    } else if (property_ == "text") {
        // The words share the span as evenly as whole frames allow: three over ten frames last 4,
        // 3 and 3. The frame lies within the span, so the index stays below the number of words.
        pose.text = values_[(frame - span_.first) * values_.size() / span_.count()];
    } else if (property_ == "tint") {
        pose.tintColor = values_[0];
        pose.tint = std::clamp(track_->numberAt(frame), 0.0, 1.0);
    } else if (property_ == "set") {
        pose.attributes[values_[0]] =
            track_->holdsNumbers() ? numberText(track_->numberAt(frame)) : track_->wordAt(frame);
    } else if (property_ == "blend") {
        pose.blend = kBlends.at(values_[0]);
    } else if (property_ == "pivot") {
        applyPivot(pose);
    } else {
        applyNumber(frame, pose);
    }
}

void Motion::applyNumber(int frame, Pose& pose) const {
    // The constructor turned unknown names away and apply handles the rest, so the lookup finds an
    // entry here.
    const NumericProperty& numeric = *findNumeric(property_);
    numeric.apply(pose, track_->numberAt(frame));
    pose.isTransformed |= numeric.transforms;
}

void Motion::applyPivot(Pose& pose) const {
    pose.ignoresOwnPivot = true;
    // A side counts only when no point is set, so the point of an earlier motion has to go.
    pose.pivot.reset();
    if (values_.size() == 1)
        pose.pivotShare = kPivotShares.at(values_[0]);
    else
        pose.pivot = {evaluate(values_[0], place_), evaluate(values_[1], place_)};
}

bool Motion::isListed(int frame) const {
    // Without words all frames of the span count. Listed ranges use the same frame numbers as the
    // span, not numbers counted from its start.
    return values_.empty() || std::ranges::any_of(values_, [&](const std::string& word) {
               return parseRange(word, place_).contains(frame);
           });
}

}  // namespace bake::art
