/*
 * Runs the endless mode by giving the base scene's map stream the piece names that BlitzLevels
 * draws, and by saving the record of each run.
 */
#include "Play/Screens/BlitzScreen/BlitzScene.h"

#include <algorithm>

#include "App/GameManager.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/UI/Popups/MissionLayer.h"

namespace nubbo {
namespace {

constexpr int kMissionZ = 0;

}  // namespace

BlitzScene::BlitzScene() : PlayScene(SCENE_TYPE_BLITZ), levels_(PlayManager::areAllBlitzMapsOpen()) {
    streamMap(PlayManager::get()->getCurrentChapterID(), [this] { return levels_.drawPiece(); });
}

void BlitzScene::restartPlaying() {
    // Levels and credit go back to the start before the base class does, so a piece drawn during
    // its restart belongs to the first level.
    levels_.reset();
    creditedCandy_ = 0;
    PlayScene::restartPlaying();
}

bool BlitzScene::recordRun(int candy, int distance) {
    ZoChapterWrapper& progress = *ZoDataManager::get()->getChapterWrapper();
    // Needs the credit from before this end: a run that ends at 30 candies and, once repaired, at
    // 45 passes 0 first and 30 the second time.
    const bool newRecord = progress.updateBlitzRecord(candy, distance, creditedCandy_);
    creditedCandy_ = std::max(creditedCandy_, candy);
    progress.save();
    return newRecord;
}

void BlitzScene::onFirstShown() {
    GameManager::get()->showPopup(this, makePopup<MissionLayer>(this), kMissionZ);
}

}  // namespace nubbo
