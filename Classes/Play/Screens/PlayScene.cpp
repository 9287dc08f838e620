/*
 * Builds the node tree of a played stage and handles entering and leaving it. init reads the map
 * before it builds anything, then adds the hero, and after that the layers. Each step initialises
 * its layer with this scene, attaches it and hands it to the hero, which is why addHero has to run
 * first. The world hangs on the camera layer, while the HUD and the layers of addBackgrounds hang
 * on the scene itself. The scene's layer fields are plain pointers, so the tree is what keeps
 * those nodes alive.
 */
#include "Play/Screens/PlayScene.h"

#include <algorithm>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/Logger.h"
#include "App/PlatformHelper.h"
#include "App/SoundManager.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/MapStreamer.h"
#include "Play/UI/UILayer.h"
#include "Play/World/BackGrounds.h"
#include "Play/World/BackObjects.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer1.h"
#include "Play/World/ItemLayer2.h"
#include "Play/World/VisionLayer.h"

namespace nubbo {
namespace {

// In the scene.
constexpr int kBackGroundsZ = -10;
constexpr int kBackObjectsZ = -9;
constexpr int kCameraZ = -8;
// In front of the camera layer, so the world does not cover it, and behind the popups, which open
// at 0 and above.
constexpr int kHudZ = -6;

// In the camera layer.
constexpr int kBackdropZ = -7;
// Compared only with siblings in the camera layer: -5 here does not put the blocks in front of the
// HUD at -6.
constexpr int kBlocksZ = -5;
constexpr int kVisionZ = -4;
constexpr int kCheckpointsZ = -3;
constexpr int kItemsZ = -2;
constexpr int kHeroZ = 0;

}  // namespace

PlayScene::PlayScene(sceneType type) : sceneType_(type) {}

// Defined here because the header only forward-declares the map reader and the streamer, and their
// unique_ptrs need the full types to delete them.
PlayScene::~PlayScene() = default;

bool PlayScene::init() {
    Logger::log("PLAYSCENE 1");
    // Fails before any layer exists, and create then returns null instead of a scene.
    if (!readMapFile(true)) return false;
    Logger::log("PLAYSCENE 2");

    // Before the block layer's first fill, which already wants the second piece when the first is short.
    if (streamer_) readMapFile(false);
    addHero();
    addBackgrounds();
    addItemLayers(ItemLayer1::node(), ItemLayer2::node());
    setBlockLayer(BlockLayer::node());
    addHud();
    return true;
}

void PlayScene::addHero() {
    cameraLayer_ = addChild(make<Layer>(), kCameraZ);
    hero_ = cameraLayer_->addChild(Nubbo::node(), kHeroZ);
    hero_->Initialize(this, cameraLayer_);
}

void PlayScene::addBackgrounds() {
    const Ref<BackGrounds> walls = BackGrounds::node();
    walls->Initialize(this);
    hero_->setBackGrounds(addChild(walls, kBackGroundsZ, TAG_BACKGROUNDS));

    const Ref<BackObjects> objects = BackObjects::node();
    objects->Initialize(this);
    hero_->setBackObjects(addChild(objects, kBackObjectsZ, TAG_BACKOBJECTS));
}

void PlayScene::addBackdrop(const Ref<BackGrounds>& backdrop) {
    backdrop->Initialize(this);
    hero_->setBackGrounds(cameraLayer_->addChild(backdrop, kBackdropZ, TAG_BACKGROUNDS));
}

void PlayScene::setBlockLayer(const Ref<BlockLayer>& layer) {
    if (blockLayer_) blockLayer_->removeFromParent();
    layer->Initialize(this);
    blockLayer_ = cameraLayer_->addChild(layer, kBlocksZ, TAG_BLOCK_LAYER);
    // The hero keeps a pointer of its own and must hear of each replacement, or it would go on
    // using the layer just removed.
    hero_->setBlockLayer(blockLayer_);
}

void PlayScene::addItemLayers(const Ref<ItemLayer1>& checkpoints, const Ref<ItemLayer2>& items) {
    checkpoints->Initialize(this);
    hero_->setRepairPointLayer(cameraLayer_->addChild(checkpoints, kCheckpointsZ));

    items->Initialize(this);
    // The items are kept for getItemLayer as well; the checkpoints are handed to the hero alone.
    itemLayer_ = cameraLayer_->addChild(items, kItemsZ, TAG_ITEM_LAYER2);
    hero_->setItemLayer(itemLayer_);
}

// A scene that leaves this step out keeps uiLayer_ null, so code that uses the HUD has to test for
// it, as onEnter does.
void PlayScene::addHud() {
    const Ref<UILayer> hud = UILayer::node();
    hud->Initialize(this);
    uiLayer_ = addChild(hud, kHudZ);
    hero_->setUILayer(uiLayer_);
}

ZoStage* PlayScene::getStageRecord() const {
    const PlayManager* play = PlayManager::get();
    // Asks the play manager for the chapter and not getChapterID, which a subclass may override
    // and a streamed map answers with its own.
    return ZoDataManager::get()->getChapterWrapper()->getStage(play->getCurrentChapterID(), play->getCurrentStageID());
}

// The layer is made on the first turn-on and found by its tag later. Turned off without `remove`,
// it stays attached and is used again, with the height it was made with; turning off when there is
// none does nothing.
void PlayScene::setVisionLayer(bool on, bool remove) {
    auto* vision = cameraLayer_->getChildByTag<VisionLayer>(TAG_VISION_LAYER);
    if (!on) {
        if (!vision) return;
        vision->turnOff();
        if (remove) vision->removeFromParent();
        return;
    }

    // With a padding of 40 and a window 640 high, a map of 500 gets a layer of 640, and a map of
    // 900 one of 940.
    if (!vision) {
        // A map that is lower than the window must not leave a band of daylight above it.
        const float height =
            std::max(blockLayer_->getMapHeightInPixel() + GameManager::get()->getScreenPaddingY(), screenSize().height);
        Logger::log("Height", height);
        const Ref<VisionLayer> layer =
            VisionLayer::layerWithColorWidthHeight(VisionLayer::kClear, cameraLayer_->getContentSize().width, height);
        layer->Initialize(this);
        vision = cameraLayer_->addChild(layer, kVisionZ, TAG_VISION_LAYER);
    }
    vision->turnOn();
}

void PlayScene::onEnter() {
    Analytics::trackPageview("play_pageview");
    enableHud(false);
    ZoInventoryWrapper* inventory = ZoDataManager::get()->getInventoryWrapper();
    // The HUD was built in init, before this refill, so its item menu has to be brought up to
    // date. Without a refill there is nothing to save.
    if (inventory->autoRefillEquipSlot()) {
        inventory->save();
        if (uiLayer_) uiLayer_->updateItemMenu();
    }
    PlatformHelper::hideADBanner(true);
}

void PlayScene::onTransitionFinished() {
    // The flag is cleared before the call, so coming back to this scene later does not start the
    // run a second time.
    if (std::exchange(showOnEnter_, false)) onFirstShown();
}

void PlayScene::onExit() {
    stopClock();
    // The stop comes before the start, or it would silence the main music too.
    SoundManager::get()->stopBackgroundMusic(true);
    SoundManager::get()->playBackgroundMusic(musicKey::main_bgm);
}

}  // namespace nubbo
