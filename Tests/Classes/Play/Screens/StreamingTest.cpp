/*
 * Plays the endless mode on small written maps and checks that pieces join up without gaps while
 * the world moves on. The tests write pieces, launch, enter play and then either let the hero run
 * or push the world along far faster than he could. Score and position serve as proof: each piece
 * holds one candy, so a lost or repeated piece shows up in the count. Restarts, exits and
 * unreadable pieces are put in the middle of this.
 */
#include "Classes/Play/WorldTest.h"
#include "Core/Format.h"
#include "Files/Files.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/World/BlockLayer.h"

namespace nubbo {
namespace {

constexpr int kPieceWidth = 40;

class Streaming : public WorldTest {
protected:
    /// Pieces of different widths, each with one candy.
    void writePieces(int count) {
        // Three pieces are 40, 41 and 42 columns wide. With a single piece the width is exactly
        // 40, so multiples of it fall on the seams.
        for (int piece = 1; piece <= count; ++piece) {
            writeMap(format("Endless1/%02d", piece), {"          o", "#"}, kPieceWidth + piece - 1);
        }
    }

    /// Past the mission card and the countdown.
    void enter() {
        game_->screen(SCENE_BLITZ);
        scene().readyPlaying(true);
        untilPlaying();
    }

    /// Moves the world on by itself at a speed that no hero has, with the hero held still.
    void rush(float tilesPerFrame, int frames) {
        scene().pausePlaying(false);
        BlockLayer& blocks = *scene().getBlockLayer();
        for (int frame = 0; frame < frames; ++frame) {
            // Shifting the layers left carries the hero forward. The refill has to follow in the
            // same frame, because the check after it wants more than 15 columns of map ahead of
            // him.
            hero().correctionLayersX(-tilesPerFrame * kTileSize);
            blocks.fillLayer();
            ASSERT_GT(blocks.getMapLength(), body().right + 15) << "the map ends inside the window";
        }
        scene().resumePlaying();
    }
};

// After n pieces the score is n and the base speed has risen n times. Twelve pieces span 480
// columns, so fewer than 50 children in the block layer means that passed blocks are let go.
TEST_F(Streaming, TheHeroRunsFromPieceToPieceEverFasterAndMissesNothing) {
    writePieces(1);
    launch();
    enter();
    for (int piece = 1; piece <= 12; ++piece) {
        runTo(static_cast<float>(piece * kPieceWidth));
        EXPECT_EQ(hero().getScore(), piece);
        EXPECT_EQ(hero().getCharacterBaseVelocity(),
                  tuning().BLITZ_MAP_DEFAULT_VELOCITY + piece * tuning().BLITZ_MAP_ADDED_VELOCITY_PER_LEV);
        EXPECT_LT(scene().getBlockLayer()->getChildren().size(), 50u);
        EXPECT_FALSE(scene().getChildByTag(TAG_BACKOBJECTS)->getChildren().empty()) << "after piece " << piece;
    }
}

// Steps of 2.7 columns rarely land on a seam. Ten rounds of 500 frames cover about 13500 columns,
// beyond the 12000 asked for at the end.
TEST_F(Streaming, HundredsOfPiecesPassEvenWhenFramesStepOverTheirEnds) {
    writePieces(3);
    launch({960, 640}, 3);
    enter();
    for (int round = 0; round < 10; ++round) {
        rush(2.7f, 500);
        // Also lets the clock draw other pieces.
        game_->wait(1);
        ASSERT_EQ(hero().getJumpingState(), JUMPING_GROUND);
    }
    EXPECT_GT(body().left, 300 * kPieceWidth);
}

TEST_F(Streaming, RestartsAndExitsInTheMiddleOfAReadLeaveNothingOfTheOldRun) {
    // A long piece takes a while to read, and a restart begins the next read at once.
    writeMap("Endless1/01", {"#"}, 4000);
    launch();
    for (int visit = 0; visit < 3; ++visit) {
        enter();
        // 900 frames of 10 columns cover 9000, more than two of the long pieces, so the old run is
        // well under way before the restarts.
        rush(10, 900);
        for (int restart = 0; restart < 10; ++restart) scene().restartPlaying();
        // Exactly one piece: a leftover read from an earlier run would have made the map longer.
        EXPECT_EQ(scene().getBlockLayer()->getMapLength(), 4000);
        EXPECT_LT(body().left, 2);
        game_->prepare();
    }
    enter();
    scene().restartPlaying();
    game_->quit();
}

TEST_F(Streaming, APieceThatDoesNotLoadIsReportedAndReplaced) {
    writePieces(1);
    launch({960, 640}, 1, true);
    enter();
    const std::string path = "data/Maps/Blitz_01_01.nubbomap";
    // The text is read before `write` removes the file, since arguments are evaluated before the
    // call. 300 bytes are too few for the whole map, yet the score of 4 shows that a piece with
    // its candy took its place.
    package_.write(path, readTextFile(path)->substr(0, 300));
    runTo(4 * kPieceWidth);
    EXPECT_EQ(hero().getScore(), 4);
    EXPECT_THAT(game_->missing(), testing::Contains("missing map: Blitz_01_01.nubbomap"));

    // Now the file is gone altogether, and a restarted run must still get its pieces.
    package_.remove(path);
    scene().restartPlaying();
    untilPlaying();
    runTo(2 * kPieceWidth);
    EXPECT_EQ(hero().getScore(), 2);
}

TEST_F(Streaming, TheSameStartGivesTheSamePieces) {
    writePieces(5);
    const auto piecesOfARun = [this] {
        launch({960, 640}, 5);
        enter();
        std::vector<std::string> names;
        for (int piece = 1; piece <= 8; ++piece) {
            runTo(static_cast<float>(piece * kPieceWidth));
            names.push_back(scene().getMapFileName());
        }
        return names;
    };
    const std::vector<std::string> first = piecesOfARun();
    // At least one name must differ from the first, or two equal runs would prove nothing about
    // the draw.
    EXPECT_THAT(first, testing::Contains(testing::Ne(first.front())));
    EXPECT_EQ(piecesOfARun(), first);
}

}  // namespace
}  // namespace nubbo
