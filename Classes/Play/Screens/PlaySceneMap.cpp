/*
 * Gives the scene its map from one of two sources: a whole map in mapReader_, or a chain of pieces
 * in streamer_. A call to streamMap settles which, and reading, layers, chapter and file name then
 * branch on whether streamer_ is set. Loading a whole map or a first piece also renews a label
 * with the file name.
 */
#include "App/GameManager.h"
#include "Architect/Widgets/ScaledLabel.h"
#include "Core/Report.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/MapStreamer.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

constexpr float kMapNameFontSize = 30;
/// In window pixels above the design canvas's lower edge.
constexpr float kMapNameHeight = 80;
constexpr int kMapNameZ = 10;

}  // namespace

bool PlayScene::isInfiniteMapScreen() const {
    // Goes by the scene type alone and does not look at streamer_. Boss 3 counts as finite, the
    // other four bosses as endless.
    return sceneType_ == SCENE_TYPE_BLITZ || (isBossScene() && sceneType_ != SCENE_TYPE_BOSS3);
}

int PlayScene::getChapterID() const {
    // A stream keeps the chapter it was made with, even when the play manager moves on to another.
    return streamer_ ? streamer_->getChapter() : PlayManager::get()->getCurrentChapterID();
}

void PlayScene::streamMap(int chapter, std::function<std::string()> choosePiece) {
    // Chooses no piece yet; the first call of choosePiece comes with readMapFile.
    streamer_ = std::make_unique<MapStreamer>(chapter, std::move(choosePiece));
}

bool PlayScene::readMapFile(bool now) {
    if (!streamer_) {
        const stageObject* stage = PlayManager::get()->getCurrentStageObject();
        // A whole map ignores `now` and is read at once; without a current stage the read fails.
        return stage && loadMap(stage->file);
    }
    if (!now) {
        // Says nothing about success: a piece that fails to load is reported when it is taken
        // over.
        streamer_->readAhead();
        return true;
    }
    if (!streamer_->readFirstPiece()) return false;
    updateMapFileNameLabel();
    return true;
}

bool PlayScene::loadMap(const std::string& fileName) {
    mapReader_ = std::make_unique<NubboMapReader>();
    if (!mapReader_->Load(fileName)) {
        reportMissing("map", fileName);
        return false;
    }
    // Set only after a successful load, so the name is that of the last map that loaded.
    mapFileName_ = fileName;
    updateMapFileNameLabel();
    return true;
}

TileLayer* PlayScene::getTileLayer(const char* name, bool next) {
    if (streamer_) return streamer_->getTileLayer(name, next);
    return mapReader_ ? mapReader_->getTileLayer(name) : nullptr;
}

void PlayScene::updateLayersForInfiniteMap() {
    // A whole map has no further piece for the hero to follow.
    if (streamer_) hero_->updateLayersForInfiniteMap();
}

std::string PlayScene::getMapFileName() const {
    // Where a streamed piece did not load, this is the name of the spare that took its place.
    return streamer_ ? streamer_->getCurrentPieceName() : mapFileName_;
}

// The label is an aid for whoever makes maps, who turns it visible here.
void PlayScene::updateMapFileNameLabel() {
    if (!mapNameLabel_) {
        mapNameLabel_ = addChild(
            ScaledTTFLabel::labelWithString(getMapFileName(), "Font/NanumB.ttf", kMapNameFontSize, false), kMapNameZ);
        // Half the padding lies below the canvas: a padding of 60 gives a height of 30 + 80 = 110.
        mapNameLabel_->setPosition(
            {screenSize().width / 2, GameManager::get()->getScreenPaddingY() / 2 + kMapNameHeight});
    }
    mapNameLabel_->setText(getMapFileName());
    mapNameLabel_->setVisible(false);
}

}  // namespace nubbo
