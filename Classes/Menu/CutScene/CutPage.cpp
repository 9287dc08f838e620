#include "Menu/CutScene/CutPage.h"

#include <algorithm>

#include "App/PlatformHelper.h"
#include "App/ScreenMetrics.h"

namespace nubbo {
namespace {

constexpr int kPartsPerChapter = 3;

struct PageRow {
    int frameCount;
    Vec2 animationPosition;
    bool hasOverlay = false;
    Vec2 backgroundPosition = kDesignCentre;
};

// clang-format off
constexpr PageRow kFirstPages[kFirstEndingScene + 1] = {
    // opening          before the boss     after the boss
    {5, {668, 504}},    {6, {628, 452}},    {5, {678, 360}},
    {6, {332, 334}},    {6, {764, 452}},    {5, {716, 278}},
    {4, {344, 378}},    {6, {740, 460}},    {5, {364, 498}},
    {6, {648, 314}},    {11, {550, 416}},   {3, {528, 502}, true},
    {5, {234, 350}},    {5, {702, 378}},    {5, {606, 522}, true},
};
// clang-format on

// From the last page backwards. That one is taller than the screen, and its animation waits below the edge.
constexpr PageRow kLaterEndingPages[] = {
    {6, {434, -352}, false, {480, 128}}, {6, {646, 320}}, {5, {604, 514}}, {6, {606, 522}},  // and all before it
};

const PageRow& findRow(int sceneIndex, int sceneCount) {
    if (sceneIndex <= kFirstEndingScene) return kFirstPages[sceneIndex];
    return kLaterEndingPages[std::min<ptrdiff_t>(sceneCount - 1 - sceneIndex, std::ssize(kLaterEndingPages) - 1)];
}

std::string makeName(int sceneIndex) {
    const int first = std::min(sceneIndex, kFirstEndingScene);
    std::string name =
        PlatformHelper::formString("cut%02d%02d", first / kPartsPerChapter + 1, first % kPartsPerChapter + 1);
    if (sceneIndex >= kFirstEndingScene) name += PlatformHelper::formString("%02d", sceneIndex - first + 1);
    return name;
}

}  // namespace

int getCutSceneIndex(SceneState state, int chapter) {
    return chapter * kPartsPerChapter + (state - SCENE_CUT_CHAPTER_OPENING);
}

CutPage getCutPage(int sceneIndex, int sceneCount) {
    const PageRow& row = findRow(sceneIndex, sceneCount);
    return {makeName(sceneIndex), row.frameCount, row.animationPosition, row.backgroundPosition, row.hasOverlay};
}

}  // namespace nubbo
