/*
 * Turns a map column into a point on the bar, and uses the same rule for the hero and the rubies,
 * so that their markers meet when the hero reaches a ruby's column. A ruby's marker is made when
 * it is first placed and only changes its picture afterwards.
 */
#include "Play/UI/StageProgressBar.h"

#include <algorithm>

#include "Architect/Widgets.h"
#include "Play/Hero/Nubbo.h"

namespace nubbo {
namespace {

// In design pixels.
constexpr Vec2 kBarCentre{480, 591};
constexpr Vec2 kBarStart = kBarCentre - Vec2{115, 0};
constexpr float kBarLength = 229;
constexpr Vec2 kRubyOffset{0, 22};

const char* rubyFrame(bool taken) {
    return taken ? "UI_position_star_05.png" : "UI_position_star_00.png";
}

}  // namespace

StageProgressBar::StageProgressBar(const Nubbo& hero) : hero_(hero) {
    on(this).addSprite("UI_position_bar.png", kBarCentre, -1);
    heroMarker_ = on(this).addSprite("UI_position_nubbo.png", kBarStart, 1);
}

Vec2 StageProgressBar::placeOf(int column, int mapWidth) const {
    const float columnsBehindHero = hero_.getCharacterSprite()->getX() / (kTileSize * posScale());
    // The map's width less the columns to the left of the hero's sprite. With 200 columns and the
    // hero 4.5 in, travel is 195, and column 39 lies 0.2 along, 45.8 pixels from the start.
    const float travel = std::trunc(static_cast<float>(mapWidth) - columnsBehindHero);
    // A travel below 1, as with a map width of 0, gives the start of the bar instead of a division
    // by 0.
    const float done = travel < 1 ? 0 : std::min(static_cast<float>(column) / travel, 1.0f);
    return kBarStart + Vec2{done * kBarLength, 0};
}

void StageProgressBar::showHero(int column, int mapWidth) {
    heroMarker_->setScaledPositionInPixels(placeOf(column, mapWidth));
}

void StageProgressBar::placeRuby(int index, int column, int mapWidth) {
    if (rubyMarkers_[index] || column < 0) return;
    rubyMarkers_[index] = on(this).addSprite(rubyFrame(false), placeOf(column, mapWidth) + kRubyOffset);
}

void StageProgressBar::showRuby(int index, bool taken) {
    // Null for a ruby that was never placed.
    if (rubyMarkers_[index]) rubyMarkers_[index]->setFrame(rubyFrame(taken));
}

}  // namespace nubbo
