#include <gtest/gtest.h>

#include "Common/ProjectPaths.h"
#include "Drive/Driver.h"
#include "Files/Files.h"
#include "Play/PlayManager/Map/NubboMapReader.h"

namespace tools {
namespace {

using namespace nubbo;

TEST(MapOverlay, TheGameReadsATextMapAsDrawnAndThePackageKeepsItsOwn) {
    const std::string shipped = packageDir() + "/data/Maps/Stage_02_01.nubbomap";
    const auto before = readFile(shipped);
    Driver game({.allowMissing = true, .maps = {{"Chapter2/01", "|.$\n|\n|..B\n|###.."}}});

    NubboMapReader map(0, -1);
    ASSERT_TRUE(map.Load("Stage_02_01.nubbomap"));
    // Neither the pit at the end nor the rows that the camera needs have been trimmed.
    EXPECT_EQ(map.getMapWidth(), 5);
    EXPECT_EQ(map.getMapHeight(), 10);
    EXPECT_EQ(map.getTileLayer("Block")->getMapTile(2, 1)->objectSourceID, 1128);
    EXPECT_EQ(map.getTileLayer("Block")->getMapTile(1, 3)->objectSourceID, OBJECT_CANDY_200);
    EXPECT_EQ(readFile(shipped), before);
}

}  // namespace
}  // namespace tools
