/*
 * Turns maps drawn as strings into a game package, launches the game on it and drives the hero by
 * touch. A map goes from writeMap() through the sketch compiler into package_, launch() adds the
 * list of stages and starts the driver, and play() does all of it and waits for the run to begin.
 * The accessors look up the running scene on each call, so they need a play scene to be on, and a
 * reference taken from them should not outlive it.
 */
#include "Classes/Play/WorldTest.h"

#include "App/ScreenMetrics.h"
#include "Bake/Maps/Compiler/Catalogue.h"
#include "Bake/Maps/Compiler/Sketch.h"
#include "Core/Format.h"
#include "DataModule/Json.h"
#include "Play/World/BlockLayer.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

constexpr int kChapters = 5;

// Turns a missing tile into an exception, which fails the test with a message instead of following
// a null pointer.
MapTile& require(MapTile* tile) {
    if (!tile) throw std::runtime_error("there is no such tile");
    return *tile;
}

}  // namespace

void WorldTest::writeMap(const std::string& name, Rows rows, int width) {
    // The drawn ground may be as short as "#": it is filled up to `width`, so holes have to be
    // drawn with a '#' after them. A row longer than `width` would be cut.
    rows.back().resize(width, '#');
    std::string text;
    for (const std::string& row : rows) text += "|" + row + "\n";
    // value() throws if the catalogue cannot be read, so no map is compiled without it.
    const std::string catalogue = readTextFile(tools::contentDir() + "/" + bake::maps::kCatalogueSource).value();
    const bake::maps::BakedMap map = bake::maps::compileSketch(name, text, catalogue);
    package_.write("data/Maps/" + map.file, map.bytes);
}

void WorldTest::writeStage(const Rows& rows, int chapter, int width) {
    writeMap(format("Chapter%d/%02d", chapter, kStage), rows, width);
}

void WorldTest::launch(Size window, int blitzPieces, bool allowMissing) {
    Json::Value list;
    list["blitz"][0]["normalCount"] = blitzPieces;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        for (int stage = 1; stage <= kStage; ++stage) {
            const bake::maps::MapName name{bake::maps::MapKind::Stage, chapter, stage};
            // All the stages get a name here, whether or not a map was written for them; a test
            // may write its map later, before entering the stage.
            list["chapterList"][chapter - 1]["stageList"][stage - 1]["file"] = name.bakedFile();
        }
    }
    package_.write("data/MapList.json", json::toCompactText(list));
    // Replaces a game that is still running: emplace() destroys the old driver before it builds
    // the new one.
    game_.emplace(tools::DriveOptions{
        .size = window, .allowMissing = allowMissing, .packageDir = package_.path(), .service = service_});
}

void WorldTest::play(const Rows& rows, int chapter, Size window) {
    writeStage(rows, chapter);
    // An open game is kept, and `window` then has no effect; tests that change the size reset
    // game_ first.
    if (!game_) launch(window);
    game_->stage(chapter, kStage);
    untilPlaying();
}

void WorldTest::untilPlaying() {
    game_->until("the start", [] { return scene().getPlayState() == PLAY_STATE_PLAYING; });
}

void WorldTest::runTo(float column) {
    game_->until(format("column %g", column), [column] { return body().left >= column; });
}

void WorldTest::jump() {
    game_->down(1, 100, 320);
    game_->wait(0.3);
    game_->up(1);
    game_->until("the landing", [] { return hero().getJumpingState() == JUMPING_GROUND; });
}

void WorldTest::becomeForm(itemState form) {
    hero().changeItemState(form);
    game_->until("the new form",
                 [form] { return hero().getItemState() == form && hero().getRunningState() == RUNNING_RUN; });
}

PlayScene& WorldTest::scene() {
    // Casts to a reference, so a scene of another kind throws instead of giving a null pointer.
    return dynamic_cast<PlayScene&>(*Director::get().getRunningScene());
}

Box WorldTest::body() {
    // Takes off the scroll of the block layer and the margins of the body, then converts window
    // units to design units and those to tiles, which makes the result the same for every window
    // size.
    const Box box = Box::ofSprite(*hero().getCharacterSprite(), scene().getBlockLayer()->getX())
                        .shrunk(hero().getBodyMarginX(), hero().getBodyMarginY());
    const Vec2 low = windowToDesign({box.left, box.bottom}) / kTileSize;
    const Vec2 high = windowToDesign({box.right, box.top}) / kTileSize;
    return {low.x, high.x, low.y, high.y};
}

MapTile& WorldTest::cell(int x, int y) {
    // The two layers count rows differently: row 2 of a drawn map is 1 in the block layer but 2 in
    // the item layer, so item() passes y as it is.
    return require(scene().getTileLayer("Block", false)->getMapTile(x, y - 1));
}

MapTile& WorldTest::item(int x, int y) {
    return require(scene().getTileLayer("Item2", false)->getMapTile(x, y));
}

}  // namespace nubbo
