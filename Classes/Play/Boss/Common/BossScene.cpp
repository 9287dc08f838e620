/*
 * Ties a stage to the fight in it, so that starting, holding or ending the stage does the same to
 * the boss layer. A restart replaces the whole layer with a fresh one, and nothing of the old
 * fight carries over. Map pieces are chosen at random as the map asks for them, and a stage that
 * was found to have none refuses to initialise.
 */
#include "Play/Boss/Common/BossScene.h"

#include <cstdlib>

#include "Core/Format.h"
#include "Core/Report.h"
#include "DataModule/Progress/ZoStage.h"
#include "Play/Boss/Common/BossLayer.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

/// Keeps a repaired hero clear of the ground it lay on.
constexpr float kRepairLiftPixels = 2;

}  // namespace

BossScene::BossScene(sceneType type, const BossAwards& awards) : PlayScene(type), awards_(awards) {}

void BossScene::streamBossPieces(int chapter) {
    const stageObject* stage = PlayManager::get()->getCurrentStageObject();
    const int mapCount = stage ? stage->mapCount : 0;
    lacksPieces_ = mapCount < 1;
    if (lacksPieces_) return reportMissing("map pieces", format("boss of chapter %d", chapter + 1));
    streamMap(chapter, [chapter, mapCount] {
        // The count is at least 1 here, as the remainder needs. With 3 maps, chapter 0 gets one of
        // Boss_01_01 to Boss_01_03.
        return format("Boss_%02d_%02d.nubbomap", chapter + 1, static_cast<int>(lrand48() % mapCount) + 1);
    });
}

bool BossScene::init() {
    if (lacksPieces_ || !PlayScene::init()) return false;
    reset();
    return true;
}

void BossScene::reset() {
    // The old fight leaves the tree before its pointer is overwritten; at the first reset there is
    // none.
    if (bossLayer_) bossLayer_->removeFromParent();
    bossLayer_ = addBossLayer();
    bossLayer_->Initialize(this);
}

void BossScene::startPlaying(bool fresh) {
    PlayScene::startPlaying(fresh);
    // A new fight is frozen, and its entrance could not play without this.
    bossLayer_->thaw();
    bossLayer_->startPlaying(fresh);
}

// The hero's own pause and resume reach the fight, through pauseLayers and resumeLayers.
void BossScene::pausePlaying(bool withPopup) {
    if (!bossLayer_->isOver()) PlayScene::pausePlaying(withPopup);
}

void BossScene::pauseLayers(bool all) {
    if (all) {
        bossLayer_->freeze();
    } else {
        bossLayer_->setHeroAtWall(true);
    }
}

void BossScene::resumeLayers(bool all) {
    if (all) {
        bossLayer_->thaw();
    } else {
        bossLayer_->setHeroAtWall(false);
    }
}

void BossScene::stopPlaying() {
    PlayScene::stopPlaying();
    bossLayer_->onGameOver();
}

void BossScene::clearPlaying() {
    PlayScene::clearPlaying();
    // The limit itself still counts: with 60 seconds allowed, a clear at 60 earns the award.
    if (awards_.quickClear != ACHIEVE_NONE && getElapsedSeconds() <= awards_.quickSeconds) {
        awardAchievement(awards_.quickClear);
    }
    bossLayer_->onStageCleared();
}

void BossScene::restartPlaying() {
    // The fresh fight comes first, so whatever the base step does to the fight reaches the new
    // one.
    reset();
    PlayScene::restartPlaying();
}

void BossScene::repairPlaying() {
    Nubbo* hero = getNubbo();
    hero->setLastRepairPoint(hero->getCurrentMapX() + hero->getRunningX(),
                             hero->getCharacterSprite()->getY() + kRepairLiftPixels);
    PlayScene::repairPlaying();
}

void BossScene::increaseDeathCount() {
    PlayScene::increaseDeathCount();
    const ZoStage* record = getStageRecord();
    // Equality gives the award at one count only: with 10 set, the tenth death earns it and the
    // eleventh does not.
    if (record && record->getDeathCount() == awards_.deaths) awardAchievement(awards_.manyDeaths);
}

}  // namespace nubbo
