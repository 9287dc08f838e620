/*
 * Fills a masked bar at a steady speed up to a width set by the grade, with a sound at each mark
 * it passes and a burst where a star is complete. The constructor builds the pictures and waits
 * 0.2 seconds before the fill timer starts. When the target is reached, fill stops its own timer
 * and calls onFull. A skip only moves the width to the target, and the next tick of fill does the
 * rest.
 */
#include "Play/UI/Popups/StarBar.h"

#include <algorithm>

#include "App/SoundManager.h"
#include "Architect/Widgets/ProgressBar.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Scene/ColorLayer.h"

namespace nubbo {
namespace {

// Widths are in design pixels from the bar's left end.
constexpr float kFullWidth = 462;
constexpr float kWidthPerSecond = 100;
// Indexed by grade - 1, and a grade outside 1 to 6 gets the first width. Grades 2, 4 and 6 end
// exactly on the marks at 158, 290 and 421, where a star is complete, so these widths must change
// together with kMarks.
constexpr float kWidthByGrade[] = {99, 158, 230, 290, 362, 421};

struct Mark {
    float width;
    soundKey sound;
    /// Where a star is complete; 0 where one only begins to fill.
    float starX = 0;
};

// Kept in order of width, because fill looks only at the next mark. Grade 3 stops at 230 and so
// passes 45, 158 and 177: one finished star and the start of a second.
constexpr Mark kMarks[] = {
    {45, soundKey::clear_star_progress_1},  {158, soundKey::clear_star_made_3, 348},
    {177, soundKey::clear_star_progress_2}, {290, soundKey::clear_star_made_2, 480},
    {308, soundKey::clear_star_progress_3}, {421, soundKey::clear_star_made_1, 612},
};

enum ZOrder { kBottomZ, kMaskZ, kBackZ };

}  // namespace

StarBar::StarBar(int grade, MyMenuLayer& keeper, int starZ, std::function<void()> onFull)
    : keeper_(keeper),
      starZ_(starZ),
      onFull_(std::move(onFull)),
      target_(kWidthByGrade[grade >= 1 && grade <= std::ssize(kWidthByGrade) ? grade - 1 : 0]) {
    // Larger than the window, so that a shake of the popup uncovers no edge.
    Node* dim = addChild(make<ColorLayer>(Rgba{0, 0, 0, 140}, screenSize() * 2), kBottomZ);
    dim->setPosition(designToWindow(-kDesignCentre));

    addSprite("Record_star_bottom.png", {480, 319}, kBottomZ);
    mask_ = addChild(make<ProgressBar>("Record_star_mask.png"), kMaskZ);
    mask_->setScaledPositionInPixels({249, 319});
    addSprite("Record_star_back.png", {480, 319}, kBackZ);
    scheduleOnce(&StarBar::startFilling, 0.2f);
}

void StarBar::startFilling() {
    schedule(&StarBar::fill, 0.01f);
}

void StarBar::fill(float seconds) {
    // Tested before the bar moves, so onFull comes one tick after the bar is full. The mark at the
    // target width thus gets its sound and burst first.
    if (width_ >= target_) {
        unschedule(&StarBar::fill);
        return onFull_();
    }
    // A tick of 0.01 seconds adds 1 pixel, so grade 6 takes about 4.2 seconds. The cap makes the
    // width land exactly on the target.
    width_ = std::min(width_ + kWidthPerSecond * seconds, target_);
    mask_->setFraction(width_ / kFullWidth);
    if (marksPassed_ == std::ssize(kMarks) || width_ < kMarks[marksPassed_].width) return;

    const Mark& mark = kMarks[marksPassed_++];
    playSound(mark.sound);
    if (mark.starX == 0) return;
    ScaledSprite* star = keeper_.addSprite("", {mark.starX, 333}, starZ_);
    star->run(animate("ANIM_CLEAR_STAR_EFFECT"));
    ParticleManager::get()->makeParticleSystem(PARTICLE_STAR, &keeper_, star);
}

bool StarBar::skip() {
    // Also false during the first 0.2 seconds, when the fill timer is not running yet.
    if (!isScheduled(&StarBar::fill) || width_ >= target_) return false;
    width_ = target_;
    mask_->setFraction(width_ / kFullWidth);
    return true;
}

}  // namespace nubbo
