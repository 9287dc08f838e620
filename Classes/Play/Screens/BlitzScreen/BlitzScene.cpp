#include "Play/Screens/BlitzScreen/BlitzScene.h"

#include "Play/PlayManager/PlayManager.h"

namespace nubbo {

BlitzScene::BlitzScene() : PlayScene(SCENE_TYPE_BLITZ), levels_(PlayManager::areAllBlitzMapsOpen()) {
    streamMap(PlayManager::get()->getCurrentChapterID(), [this] { return levels_.drawPiece(); });
}

void BlitzScene::restartPlaying() {
    levels_.reset();
    PlayScene::restartPlaying();
}

// TODO: MissionLayer, in place of starting at once.
void BlitzScene::onFirstShown() {
    readyPlaying(true);
}

}  // namespace nubbo
