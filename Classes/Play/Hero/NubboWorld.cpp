// What the hero does to its surroundings: it starts and stops the world's layers, and leads the camera.
#include <algorithm>

#include "Architect/PixelActions.h"
#include "Play/Hero/HeroContext.h"
#include "Play/UI/UILayer.h"
#include "Play/World/BackGrounds.h"
#include "Play/World/BackObjects.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer1.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {

using namespace hero;

namespace {

// In design pixels.
constexpr Vec2 kShakeAmplitude{8, 8};
constexpr float kShakeSeconds = 0.3f;

}  // namespace

float Nubbo::getBodyMarginX() const {
    return kBodyMargin.x * posScale();
}

float Nubbo::getBodyMarginY() const {
    return kBodyMargin.y * posScale();
}

void Nubbo::shakeCharacter() {
    world_.cameraLayer->run(CCShake::actionWithDuration(kShakeSeconds, kShakeAmplitude));
}

float Nubbo::getCurrentMapX() const {
    return world_.blockLayer->getMapX();
}

int Nubbo::getCurrentNubboPositionInMap() const {
    return world_.blockLayer->getNubboPositionInMap(this);
}

void Nubbo::correctionLayersX(float dx) {
    world_.blockLayer->moveBy({dx, 0});
    world_.itemLayer->moveBy({dx, 0});
    world_.repairPointLayer->moveBy({dx, 0});
}

void Nubbo::updateLayersForInfiniteMap() {
    world_.itemLayer->updateList();
    world_.repairPointLayer->updateList();
    if (world_.backObjects) world_.backObjects->updateList();
}

std::vector<MovingLayer*> Nubbo::getWorldLayers() const {
    std::vector<MovingLayer*> layers{world_.blockLayer, world_.itemLayer, world_.repairPointLayer, world_.backGrounds,
                                     world_.backObjects};
    std::erase(layers, nullptr);
    return layers;
}

void Nubbo::startLayers() {
    if (world_.scene->getPlayState() != PLAY_STATE_PLAYING || runningState_ == RUNNING_BLOCKED) return;
    for (MovingLayer* layer : getWorldLayers()) {
        layer->setMovingState(true);
        layer->scheduleUpdate();
    }
    if (world_.itemLayer) world_.itemLayer->resumeObjects();
}

// A halt leaves each layer as moving or as held as it was, so the world goes on as before: at a wall its own movers
// still come at the hero, and only clearing the wall sets it scrolling.
void Nubbo::continueLayers() {
    if (world_.scene->getPlayState() != PLAY_STATE_PLAYING) return;
    for (MovingLayer* layer : getWorldLayers()) layer->scheduleUpdate();
    if (world_.itemLayer) world_.itemLayer->resumeObjects();
}

void Nubbo::stopLayers(bool atWall) {
    for (MovingLayer* layer : getWorldLayers()) {
        if (atWall) {
            layer->setMovingState(false);
        } else {
            layer->unscheduleUpdate();
        }
    }
    if (!atWall && world_.itemLayer) world_.itemLayer->pauseFlyingObstacles();
}

void Nubbo::resetLayers(bool nextPiece) {
    for (MovingLayer* layer : getWorldLayers()) layer->reset(nextPiece);
    if (world_.uiLayer) world_.uiLayer->reset();
}

void Nubbo::moveLayersToRepairPoint() {
    for (MovingLayer* layer : getWorldLayers()) layer->moveToRepairPoint(fate_.lastRepairPoint);
    if (world_.uiLayer) world_.uiLayer->reset();
}

void Nubbo::prepareCamera() {
    band_.cameraLowerBand = tuning().MIN_NUBBO_HEIGHT_TIMES * tile();
    band_.cameraUpperBand = tuning().MAX_NUBBO_HEIGHT_TIMES * tile();
    // A map lower than the screen leaves the camera at the bottom.
    band_.cameraMaxY = std::max(0.0f, world_.blockLayer->getMapHeightInPixel() - kDesignSize.height * posScale());
}

void Nubbo::moveCameraWithNubbo() {
    const float y = look_.bodySprite->getY();
    const float eye = world_.cameraLayer->getCamera().y;
    const float wanted = std::min(std::max(eye, y - band_.cameraUpperBand), y - band_.cameraLowerBand);
    world_.cameraLayer->setCamera({0, std::clamp(wanted, 0.0f, band_.cameraMaxY)});
}

}  // namespace nubbo
