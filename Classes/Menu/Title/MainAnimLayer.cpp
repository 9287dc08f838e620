/*
 * Plays the title as loops that renew themselves: the end of a face animation schedules the next
 * entry of the idle sequence, and the end of one of Pink's visits schedules the next visit. The
 * falling words run once and then have the owner show the menu; onMainMenuShow answers by starting
 * Pink and opening the touch areas. stopMainAnimation sets a flag that the loops test before going
 * on. Animations are fetched by name, so the listed sheets have to be loaded and
 * makeAnimationCacheWithLoadedTexture called before anything plays.
 */
#include "Menu/Title/MainAnimLayer.h"

#include <cstdlib>

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "Architect/PixelActions.h"
#include "Core/Clock.h"
#include "Core/Format.h"
#include "Graphics/AnimationCache.h"
#include "Menu/Title/MainScene.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"

namespace nubbo {
namespace {

constexpr const char* kSheets[] = {"Main/main_nubbo.plist", "Main/main_pink.plist", "Main/main_title.plist",
                                   "Main/main_btn.plist"};

struct FacePart {
    const char* animations;
    const char* frames;
    Vec2 position;
};

// Right and left are the hero's own.
constexpr FacePart kFaceParts[] = {
    {"ANIM_MAIN_NUBBO_HAIR_", "main_hair_", {436, 400}},
    {"ANIM_MAIN_NUBBO_EYEBROW_R_", "main_eyebrow_right_", {220, 212}},
    {"ANIM_MAIN_NUBBO_EYEBROW_L_", "main_eyebrow_left_", {724, 212}},
    {"ANIM_MAIN_NUBBO_EYE_R_", "main_eye_right_", {216, 72}},
    {"ANIM_MAIN_NUBBO_EYE_L_", "main_eye_left_", {724, 72}},
    {"ANIM_MAIN_NUBBO_MOUTH_", "main_mouth_", {472, 16}},
};

// Every part has each of these; the name and the frames go after the part's own.
constexpr AnimationRow kFaceAnimations[] = {
    {"1", "%02d.png", 8, 0.09f, 0},
    {"2", "%02d.png", 5, 0.09f, 8},
    {"3", "%02d.png", 9, 0.09f, 13},
    {"SHAKE", "shake_%02d.png", 8, 0.09f},
};
// Ids 0 to 2 of the sequence stand for the rows "1" to "3"; the shake is no idle set. A row's last
// number is its first frame, so set "2" takes five frames, 08 to 12.
constexpr int kIdleSetCount = 3;

constexpr AnimationRow kSideAnimations[] = {
    {"ANIM_MAIN_BOSS_1", "main_pink_left_%02d.png", 14, 0.07f},
    {"ANIM_MAIN_BOSS_2", "main_pink_right_%02d.png", 14, 0.07f},
};
constexpr AnimationRow kWordAnimations[] = {
    {"ANIM_MAIN_TITLE_1", "main_title_gorvane_%02d.png", 14, 0.08f},
    {"ANIM_MAIN_TITLE_2", "main_title_quib_%02d.png", 14, 0.08f},
};
constexpr AnimationRow kButtonAnimations[] = {
    {"ANIM_MAIN_MENU_1", "main_btn_play_%02d.png", 8, 0.06f},
    {"ANIM_MAIN_MENU_2", "main_btn_shop_%02d.png", 8, 0.06f},
    {"ANIM_MAIN_MENU_3", "main_btn_roll_%02d.png", 8, 0.06f},
    {"ANIM_MAIN_MENU_4", "main_btn_tapjoy_%02d.png", 8, 0.06f},
};

constexpr particleType kWordParticles[] = {PARTICLE_GORVANE, PARTICLE_QUIB};
constexpr float kShakeSeconds = 0.5f;
constexpr Vec2 kFaceShake{16, 8};
constexpr Vec2 kWordShake{12, 12};

// Between two of Pink's visits, in tenths of a second.
constexpr int kShortestSideWait = 60;
constexpr int kLongestSideWait = 120;

}  // namespace

void MainAnimLayer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (!list) return;
    for (const char* sheet : kSheets) list->emplace_back(sheet);
}

void MainAnimLayer::makeAnimationCacheWithLoadedTexture() {
    for (const char* sheet : kSheets) addSheet(sheet);

    AnimationCache& cache = AnimationCache::get();
    for (const FacePart& part : kFaceParts) {
        for (const AnimationRow& row : kFaceAnimations) {
            // Part and row are joined for both names: the left eye's shake is
            // ANIM_MAIN_NUBBO_EYE_L_SHAKE, with frames main_eye_left_shake_%02d.png.
            const std::string frames = std::string(part.frames) + row.frames;
            cache.add(std::string(part.animations) + row.name,
                      makeAnimation(frames.c_str(), row.count, row.delay, row.first));
        }
    }
    cache.add(kSideAnimations);
    cache.add(kWordAnimations);
    cache.add(kButtonAnimations);
}

MainAnimLayer::MainAnimLayer() {
    on(this).addBackground("Main/main_bg.png");

    // Pink comes from the window's edges, which may lie outside the canvas.
    const float margin = GameManager::get()->getScreenPaddingX() / 2;
    sides_ = {on(this).addSprite("", {80, 288}), on(this).addSprite("", {880, 288})};
    sides_[0]->correctionPositionX(-margin);
    sides_[1]->correctionPositionX(margin);

    head_ = addChild(make<Layer>());
    on(head_).addPicture("Main/main_bg_head.png", {480, 192});
    // The sprites follow the order of the table, because playFace uses one index for both. They
    // start without a picture and get one from their first animation.
    for (const FacePart& part : kFaceParts) faceParts_.push_back(on(head_).addSprite("", part.position));

    words_ = {on(this).addSprite("", {304, 498}), on(this).addSprite("", {772, 498})};

    addTouchArea("main_eye_area.png", {232, 114}, [this] { playTouchAnimation(); });
    addTouchArea("main_eye_area.png", {723, 114}, [this] { playTouchAnimation(); });
    addTouchArea("main_title_gorvane_area.png", {328, 498}, [this] { shakeTitle(0); });
    addTouchArea("main_title_quib_area.png", {757, 498}, [this] { shakeTitle(1); });

    // A title without its sequence only idles more plainly, so the game goes on.
    sequence_.loadAnimSequence("Main/Sequence.json");
}

void MainAnimLayer::addTouchArea(const char* frame, Vec2 at, std::function<void()> onTap) {
    touchAreas_.push_back(on(this).addButton({frame}, at, std::move(onTap)));
    // Hidden until onMainMenuShow, so the face and the words can be poked only once the menu is
    // there.
    touchAreas_.back()->setVisible(false);
}

void MainAnimLayer::onTransitionFinished() {
    playAnimation();
}

void MainAnimLayer::playAnimation() {
    if (isStopped_) return;
    const int id = sequence_.getAnimationID();
    // An id without a set shows nothing, but its wait still runs, so the loop carries on with the
    // next entry.
    if (id >= 0 && id < kIdleSetCount) {
        playFace(std::to_string(id + 1));
    } else {
        startNextAnimation();
    }
}

// Reading the wait also moves the sequence on, so playAnimation has to take the id of an entry
// before this is called.
void MainAnimLayer::startNextAnimation() {
    if (!isStopped_) scheduleOnce(&MainAnimLayer::playAnimation, sequence_.getAnimationTerm());
}

void MainAnimLayer::playTouchAnimation() {
    // An idle animation still waiting would otherwise cut into the shake. The loop resumes when
    // the shake ends; if the poke came during a wait, the entry that was due gives only its wait,
    // and the one after it plays next.
    unschedule(&MainAnimLayer::playAnimation);
    if (isStopped_) return;
    head_->run(CCShake::actionWithDuration(kShakeSeconds, kFaceShake));
    playFace("SHAKE");
}

void MainAnimLayer::playFace(const std::string& ending) {
    for (std::size_t i = 0; i < faceParts_.size(); ++i) {
        const Ref<Action> animation = animate(kFaceParts[i].animations + ending);
        // Stopping the old actions also drops the hair's pending callback, which would start a
        // second loop beside the new one. Only the hair carries the callback, so the next
        // animation is scheduled once and not once for each part. The parts share the frame count
        // and delay of their row, so the hair's end is the end of all.
        faceParts_[i]->stopAllActions();
        faceParts_[i]->run(i == 0 ? sequence(animation, call([this] { startNextAnimation(); })) : animation);
    }
}

void MainAnimLayer::startNextBossAnimation() {
    if (isStopped_) return;
    // Seeded afresh from the clock, so that no launch keeps the last one's timetable.
    srand48(static_cast<long>(currentSeconds()));
    // The remainder is 0 to 60, which gives 60 to 120 tenths: a wait of 6 to 12 seconds with both
    // ends possible.
    const int tenths = kShortestSideWait + static_cast<int>(lrand48() % (kLongestSideWait - kShortestSideWait + 1));
    scheduleOnce(&MainAnimLayer::playBossAnimation, static_cast<float>(tenths) / 10);
}

void MainAnimLayer::playBossAnimation() {
    if (isStopped_) return;
    // The sides take turns. The index starts at 0, so the first visit comes from the right.
    lastSide_ = 1 - lastSide_;
    sides_[lastSide_]->run(sequence(animate(kSideAnimations[lastSide_].name, AfterAnimation::RestoreEarlierFrame),
                                    call([this] { startNextBossAnimation(); })));
}

void MainAnimLayer::startMainAnimation() {
    // Does nothing once the menu is up or the title has been stopped, since both set this flag. A
    // repeated call during the fall stops the first run along with its callback, so the menu is
    // still requested once.
    if (isMenuShown_) return;
    for (ScaledSprite* word : words_) word->stopAllActions();
    words_[0]->run(sequence(animate(kWordAnimations[0].name), call([this] { onMainAnimationEnd(); })));
    words_[1]->run(animate(kWordAnimations[1].name));
}

void MainAnimLayer::onMainAnimationEnd() {
    owner_->showMainMenu();
}

// The same index picks the word's sprite and its particles, so both tables keep the order of
// words_.
void MainAnimLayer::shakeTitle(std::size_t word) {
    ParticleManager::get()->makeParticleSystem(kWordParticles[word], this, words_[word], nullptr, true);
    words_[word]->run(CCShake::actionWithDuration(kShakeSeconds, kWordShake));
}

void MainAnimLayer::onMainMenuShow() {
    isMenuShown_ = true;
    for (ScaledMenu* area : touchAreas_) area->setVisible(true);
    startNextBossAnimation();
}

void MainAnimLayer::stopMainAnimation() {
    // One flag keeps the words from falling again, the other ends the loops, including calls that
    // are already scheduled.
    isMenuShown_ = isStopped_ = true;
    for (ScaledSprite* part : faceParts_) part->stopAllActions();
    for (ScaledSprite* side : sides_) {
        side->stopAllActions();
        side->setFrame(nullptr);
    }
    for (std::size_t i = 0; i < words_.size(); ++i) {
        words_[i]->stopAllActions();
        // Frames count from 0, so the last of 14 is number 13. Leaving in the middle of the fall
        // thus still shows the finished words.
        words_[i]->setFrame(format(kWordAnimations[i].frames, kWordAnimations[i].count - 1));
    }
}

}  // namespace nubbo
