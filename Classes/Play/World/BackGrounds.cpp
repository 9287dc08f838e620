/*
 * Keeps a row of wall pictures that reaches past the window's right edge. The picture names come
 * from the map or are made up for a streamed one, and startWallAt then drops the old row and lays
 * its first picture. From there fillLayer adds pictures on the right and gives those that have
 * scrolled out back to the pool.
 */
#include "Play/World/BackGrounds.h"

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "Core/Format.h"
#include "Play/PlayManager/Map/NubboMapReader.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

// In window pixels.
/// The next picture is added when the wall ends this close to the window.
constexpr float kWallLead = 300;
/// Keeps a seam from opening between two pictures.
constexpr float kWallOverlap = 2;
constexpr float kWallLeftAfterRepair = -150;

constexpr int kWallsOfAStreamedMap = 2;

}  // namespace

void BackGrounds::Initialize(PlayScene* scene) {
    MovingLayer::Initialize(scene);
    reset(false);
}

float BackGrounds::getSpeedFactor() const {
    return tuning().MAP_BACKGROUND_VELOCITY_TIMES;
}

// A finite map without a wall layer leaves the list empty, and appendWall then adds nothing. A
// streamed map builds its names: chapter ID 0 and wall 1 give bg_st1_wall01.png.
void BackGrounds::mapLoad(bool next) {
    const TileLayer* walls = scene_->getTileLayer(kWallLayerName, next);
    images_.clear();
    if (!scene_->isInfiniteMapScreen()) {
        if (walls) images_ = walls->getImageList();
        return;
    }
    const bool ownWalls = scene_->getSceneType() == SCENE_TYPE_BOSS1 || scene_->getSceneType() == SCENE_TYPE_BOSS5;
    for (int wall = 0; wall < kWallsOfAStreamedMap; ++wall) {
        images_.push_back(
            format(ownWalls ? "Backgrounds/bg_st%1d_boss_wall%02d.png" : "Backgrounds/bg_st%1d_wall%02d.png",
                   scene_->getChapterID() + 1, wall));
    }
}

void BackGrounds::reset(bool next) {
    mapLoad(next);
    // The first walls are loaded at once, one after the other.
    for (const std::string& image : images_) preparePicture(image);
    // The position comes first, because startWallAt ends in fillLayer, which measures from getX().
    setPosition({});
    startWallAt(0);
}

void BackGrounds::moveToRepairPoint(Vec2 point) {
    setPosition({-point.x, 0});
    startWallAt(point.x + kWallLeftAfterRepair);
}

void BackGrounds::startWallAt(float left) {
    deleteAllSprites();
    walls_.clear();
    nextImage_ = 0;
    appendWall(left);
    fillLayer();
}

void BackGrounds::fillLayer() {
    const auto rightOf = [](const ScaledSprite* wall) { return Box::ofSprite(*wall).right; };
    if (walls_.empty()) return;

    // At most one picture is added per call. With a window of 960 and the layer at -1800, a wall
    // ending at 3000 stands at 1200, within 1260, so the next starts at 2998.
    if (const float end = rightOf(walls_.back()); getX() + end <= screenSize().width + kWallLead) {
        appendWall(end - kWallOverlap);
    }
    // One wall must stay, since its right end is where the next begins.
    while (walls_.size() > 1 && getX() + rightOf(walls_.front()) <= 0) {
        pool_.storeScaledSprite(walls_.front());
        walls_.erase(walls_.begin());
    }
}

void BackGrounds::appendWall(float left) {
    if (images_.empty()) return;
    // Wraps after the last picture, and also after a failed one was erased from the list's end.
    nextImage_ %= images_.size();

    const Ref<ScaledSprite> wall = pool_.getScaledSprite();
    if (!wall->initWithFile(GameManager::getResourceFileName(images_[nextImage_]))) {
        // It has been reported, and is not asked for again in every frame.
        images_.erase(images_.begin() + static_cast<std::ptrdiff_t>(nextImage_));
        return;
    }
    ++nextImage_;
    wall->setPosition(Vec2{left, mapOrigin_.y} + wall->getScaledSize().centre());
    walls_.push_back(addChild(wall));
}

}  // namespace nubbo
