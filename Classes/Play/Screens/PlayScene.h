#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Architect/PaddingScene.h"

namespace engine {
class Layer;
}

namespace nubbo {

class BackGrounds;
class BlockLayer;
class ItemLayer1;
class ItemLayer2;
class MapStreamer;
class Nubbo;
class NubboMapReader;
class ScaledSprite;
class ScaledTTFLabel;
class TileLayer;
class UILayer;
class ZoStage;
struct tileObject;

enum sceneType : int {
    SCENE_TYPE_PLAY = 0,
    SCENE_TYPE_NORMAL = 1,
    SCENE_TYPE_BLITZ = 2,
    SCENE_TYPE_BOSS1 = 3,
    SCENE_TYPE_BOSS2 = 4,
    SCENE_TYPE_BOSS3 = 5,
    SCENE_TYPE_BOSS4 = 6,
    SCENE_TYPE_BOSS5 = 7,
    SCENE_TYPE_CREDIT = 8,
};

enum playState : int {
    /// The countdown runs.
    PLAY_STATE_READY = 0,
    PLAY_STATE_PLAYING = 1,
    PLAY_STATE_PAUSED = 2,
    /// Game over, or cleared.
    PLAY_STATE_STOPPED = 3,
};

enum playSceneTag : int {
    TAG_PAUSE_LAYER = 100,
    TAG_VISION_LAYER = 103,
    TAG_TUTORIAL_LAYER = 104,
    TAG_FADE_LAYER = 105,
    TAG_CLEAR_LAYER = 200,
    TAG_BACKGROUNDS = 9001,
    TAG_BACKOBJECTS = 9002,
    TAG_BLOCK_LAYER = 9003,
    TAG_ITEM_LAYER2 = 9004,
};

/// The scene of every played stage. It owns the map and the layers, keeps the play state and the clock, and is the
/// switchboard between the hero, the world, the HUD and the popups. A subclass changes a run by overriding its steps.
class PlayScene : public PaddingScene {
public:
    ~PlayScene() override;

    /// Reads the map and builds the layers. False when there is no map to play.
    virtual bool init();

    sceneType getSceneType() const { return sceneType_; }
    bool isBossScene() const { return sceneType_ >= SCENE_TYPE_BOSS1 && sceneType_ <= SCENE_TYPE_BOSS5; }
    playState getPlayState() const { return playState_; }
    int getElapsedSeconds() const { return elapsedSeconds_; }

    Nubbo* getNubbo() const { return hero_; }
    Layer* getCameraLayer() const { return cameraLayer_; }
    BlockLayer* getBlockLayer() const { return blockLayer_; }
    ItemLayer2* getItemLayer() const { return itemLayer_; }
    /// Null in a scene without a HUD.
    UILayer* getUILayer() const { return uiLayer_; }

    // The map (PlaySceneMap.cpp)

    /// Whether the world has no end.
    bool isInfiniteMapScreen() const;
    virtual int getChapterID() const;
    /// Reads the stage's map. A streamed map reads its first piece `now`, and otherwise starts on the next.
    virtual bool readMapFile(bool now);
    /// Null when the map has no such layer. For `next`, see MapStreamer::getTileLayer.
    virtual TileLayer* getTileLayer(const char* name, bool next);
    /// The block layer has taken over a new piece, and the other layers must follow.
    virtual void updateLayersForInfiniteMap();
    virtual void updateMapFileNameLabel();
    std::string getMapFileName() const;

    // The course of a run (PlaySceneRun.cpp)

    /// Starts the countdown, which ends in startPlaying. `reset` tells a fresh run from a repaired one.
    virtual void readyPlaying(bool reset);
    virtual void startPlaying(bool reset);
    virtual void pausePlaying(bool withPopup);
    virtual void showTutorial(int card);
    virtual void resumePlaying();
    /// Game over.
    virtual void stopPlaying();
    virtual void clearPlaying();
    virtual void restartPlaying();
    /// Goes on from the last checkpoint.
    virtual void repairPlaying();
    virtual void increaseDeathCount();

    // What the hero tells. Most of it matters only to a boss.

    virtual void setVisionLayer(bool on, bool remove);
    /// The world stops, or runs again. `all` is false when only a wall holds the hero.
    virtual void pauseLayers(bool /*all*/) {}
    virtual void resumeLayers(bool /*all*/) {}
    /// Returns whether the scene has dealt with an object that the hero touched.
    virtual bool doWithItems(const tileObject* /*object*/) { return true; }
    /// Returns whether the hero's laser hit something of the scene's own.
    virtual bool checkNubboLaserCollision(ScaledSprite* /*laser*/, bool /*first*/) { return false; }
    /// The hero has reached the goal.
    virtual void clearBoss() {}
    virtual void nubboAttack(bool /*down*/) {}
    virtual void setNubboFlying() {}
    virtual void setNubboLanding() {}

    // Both go to the clear popup, if it shows (PlayScenePopups.cpp).

    void setMenuEnabled(bool enabled) override;
    void onRequestResult(RequestResultId requestId, bool ok) override;

protected:
    explicit PlayScene(sceneType type);

    /// For a subclass's node(): null when its init fails.
    template <class T>
    static Ref<T> create() {
        Ref<T> scene = make<T>();
        return scene->init() ? scene : nullptr;
    }

    /// Makes the map an endless chain of pieces; call it in the constructor. Reading, taking over, restarting and
    /// getChapterID then need no overrides. `choosePiece` gives each file name, on the drawing thread.
    void streamMap(int chapter, std::function<std::string()> choosePiece);
    /// Reads one whole map, and reports it when it does not load.
    bool loadMap(const std::string& fileName);

    // The steps of init, for a scene with a tree of its own. Each initialises its layers, attaches them and tells the
    // hero. The hero comes first, and a scene needs the block layer and the item layers too.

    /// Also the camera layer.
    void addHero();
    void addBackgrounds();
    /// A backdrop that follows the camera, in place of addBackgrounds.
    void addBackdrop(const Ref<BackGrounds>& backdrop);
    /// Replaces the one there is.
    void setBlockLayer(const Ref<BlockLayer>& layer);
    void addItemLayers(const Ref<ItemLayer1>& checkpoints, const Ref<ItemLayer2>& items);
    void addHud();
    /// The player's record of the current stage, or null.
    ZoStage* getStageRecord() const;

    void onEnter() override;
    /// Calls onFirstShown, once.
    void onTransitionFinished() override;
    virtual void onFirstShown() { readyPlaying(true); }
    void onExit() override;

private:
    // PlaySceneRun.cpp
    void updateTimeLabel();
    void startClock();
    void stopClock();
    void enableHud(bool enabled);
    void endRun();

    // PlayScenePopups.cpp
    void showPausePopup();
    void showTutorialCard(int card);
    void showGameOverPopup();
    void showClearPopup();

    const sceneType sceneType_;
    playState playState_ = PLAY_STATE_READY;
    bool showOnEnter_ = true;
    int elapsedSeconds_ = 0;
    int repairCount_ = 0;

    // A scene has one of these two, or no map at all.
    std::unique_ptr<NubboMapReader> mapReader_;
    std::unique_ptr<MapStreamer> streamer_;
    std::string mapFileName_;
    ScaledTTFLabel* mapNameLabel_ = nullptr;

    Layer* cameraLayer_ = nullptr;
    Nubbo* hero_ = nullptr;
    BlockLayer* blockLayer_ = nullptr;
    ItemLayer2* itemLayer_ = nullptr;
    UILayer* uiLayer_ = nullptr;
};

}  // namespace nubbo
