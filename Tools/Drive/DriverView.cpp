// What the driven game shows.
#include <json/json.h>

#include <algorithm>

#include "App/GameManager.h"
#include "Architect/Widgets/ScaledSprite.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Drive/Sight.h"
#include "Graphics/GraphicsDevice.h"
#include "Play/Hero/Nubbo.h"
#include "Scene/Director.h"

namespace tools {
namespace {

using namespace nubbo;

constexpr int kDumpDecimals = 2;

// Keeps the order and the duplicates, so two equal labels on the screen give two names.
std::vector<std::string> namesOf(const std::vector<Seen>& seen) {
    std::vector<std::string> names;
    for (const Seen& thing : seen) names.push_back(thing.name);
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

Json::Value toArray(const std::vector<std::string>& names) {
    Json::Value array(Json::arrayValue);
    for (const std::string& name : names) array.append(name);
    return array;
}

// Looks at the node itself, then goes down through each child in turn, and the first hero met
// wins. The node must not be null, because its children are read.
const Nubbo* findHero(const Node* node) {
    if (const auto* hero = dynamic_cast<const Nubbo*>(node)) return hero;
    for (const Ref<Node>& child : node->getChildren()) {
        if (const Nubbo* hero = findHero(child.get())) return hero;
    }
    return nullptr;
}

// Gives a JSON null when the scene holds no hero.
Json::Value describeHero() {
    const Nubbo* hero = findHero(Director::get().getRunningScene());
    if (!hero) return {};
    // The sprite's place is in window coordinates. It is converted to design coordinates, the ones
    // tap takes, so a script can use x and y as they are.
    const Vec2 place = hero->getCharacterSprite()->getPosition();
    Json::Value state;
    state["x"] = windowToDesign(place).x;
    state["y"] = windowToDesign(place).y;
    state["column"] = hero->getCurrentNubboPositionInMap();
    state["score"] = hero->getScore();
    state["hp"] = hero->getHP();
    state["rubies"] = hero->getRubyCount();
    return state;
}

}  // namespace

std::vector<std::string> Driver::texts() const {
    return namesOf(lookAtScreen().texts);
}

std::vector<std::string> Driver::frames() const {
    return namesOf(lookAtScreen().frames);
}

// Takes a new look at the screen at each check, and wants the whole name, not a part of it.
void Driver::untilFrame(const std::string& frameName, double seconds) {
    const auto shows = [&] { return contains(frames(), frameName); };
    until(frameName, shows, seconds);
}

void Driver::untilText(const std::string& text, double seconds) {
    const auto shows = [&] { return contains(texts(), text); };
    until("\"" + text + "\"", shows, seconds);
}

// Needs a running game, as scene() throws otherwise. The keys are the same on every screen, so a
// reader need not test for them: outside a played stage hero is null, and before the documents
// exist candy and repairs are 0.
std::string Driver::dump() {
    Json::Value state;
    state["scene"] = std::string(sceneStateName(scene()));
    state["showing"] = GameManager::get()->isScreenShowing();
    state["texts"] = toArray(texts());
    state["frames"] = toArray(frames());
    state["sounds"] = toArray(sounds());
    state["hero"] = isPlayedStage(scene()) ? describeHero() : Json::Value();
    // Asking for the documents before the boot has read them would change the run.
    const ZoDataManager* documents = ZoDataManager::exists() ? ZoDataManager::get() : nullptr;
    state["candy"] = documents ? documents->getChapterWrapper()->getTotalCandyCount() : 0;
    state["repairs"] = documents ? documents->getInventoryWrapper()->getRepairCount() : 0;

    Json::StreamWriterBuilder oneLine;
    oneLine["indentation"] = "";
    oneLine["emitUTF8"] = true;
    // Together with the decimal type this counts digits after the point, not significant ones:
    // 123.456 becomes 123.46. With significant digits, two would leave only 120.
    oneLine["precision"] = kDumpDecimals;
    oneLine["precisionType"] = "decimal";
    return Json::writeString(oneLine, state);
}

// Works only in a run that has graphics, so not after --no-picture.
Image Driver::picture() {
    requireRunning();
    if (!platform().graphics) throw DriveError("this run has no picture");
    // Before the first frame there is no scene to draw.
    if (!Director::get().getRunningScene()) frame();
    // Draws the scene as it stands instead of running another frame, then checks the content, so
    // that anything found missing while drawing is noticed before the pixels are handed out.
    Director::get().draw();
    checkContent();
    return platform().graphics->readPixels();
}

void Driver::shot(const std::string& pngFile) {
    if (!picture().savePng(pngFile)) throw DriveError("cannot write " + pngFile);
}

}  // namespace tools
