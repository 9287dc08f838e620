/*
 * Checks the JPEG encoder, and a wall post's path from the request, through login and a faked Java
 * shell, to the alert and the result the screen receives. The switches for answering, login and
 * posting must be set before the post they are to affect. Each post sends a small picture and runs
 * three frames; the alert check then demands an unlocked screen with a single text and closes it,
 * so that the next post starts on an empty screen.
 */
#include "App/ByteBuffer.h"
#include "App/PlatformHelper.h"
#include "App/SNSConnector.h"
#include "Classes/BareScreen.h"
#include "DataModule/Json.h"

namespace nubbo {
namespace {

using namespace testing;

/// Noise in its lower half, which no encoder can make small; plain orange above.
Image testPicture(int width, int height) {
    Image image = Image::blank(width, height);
    std::uint32_t noise = 1;
    // Unsigned arithmetic wraps, so every run gets the same noise. The top eight bits are taken
    // because the low bits of such a generator repeat after short periods.
    for (std::uint8_t& byte : image.pixels) byte = (noise = noise * 1664525 + 1013904223) >> 24;
    // Fills whole rows from the top: at width 320, i = 321 is pixel (1, 1). For a side of 1 the
    // count 1 * 1 / 2 is 0, and the single pixel stays noise.
    for (int i = 0; i < width * height / 2; ++i) image.setPixel(i % width, i / width, {240, 120, 20, 0});
    return image;
}

TEST(Jpeg, GrowsItsBufferAndDecodesUpright) {
    for (const int side : {1, 320}) {
        const Image image = testPicture(side, side);
        ByteBuffer jpeg(16);
        ASSERT_TRUE(PlatformHelper::getImageAsJPEG(&image, jpeg));
        EXPECT_EQ(jpeg.getCapacity(), jpeg.getUsedLength());

        const auto decoded = Image::decode(jpeg.getUsedBytes());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->height, side);
        if (side == 1) continue;
        // An upside-down picture would show noise here, and swapped channels would give 20 for
        // 240. The margin of 3 allows for JPEG loss.
        EXPECT_NEAR(decoded->getPixel(9, 9).r, 240, 3);
        EXPECT_NEAR(decoded->getPixel(9, 9).b, 20, 3);
    }
}

TEST(Jpeg, RefusesWhatCannotBeEncoded) {
    const Image empty;
    const Image withoutPixels{.width = 8, .height = 8};
    for (const Image* image : {static_cast<const Image*>(nullptr), &empty, &withoutPixels}) {
        ByteBuffer jpeg(16);
        EXPECT_FALSE(PlatformHelper::getImageAsJPEG(image, jpeg));
        EXPECT_EQ(jpeg.getUsedLength(), 0u);
    }
}

struct Posts : BareScreenTest {
    /// The picture is gone again before the shell answers.
    void post(SNSType network, bool reward) {
        const Image image = testPicture(32, 32);
        manager()->getSNS(network)->postWall("Look!", &image, reward);
        game.step(3);
    }

    void expectAlert(const std::string& key) {
        EXPECT_FALSE(manager()->isScreenLocked());
        EXPECT_THAT(game.texts(), ElementsAre(systemMessage(key)));
        game.tapFrame("Ok.png");
    }
};

TEST_F(Posts, TheFirstPostLogsInAndTheScreenHearsEachResult) {
    // Holding back the answer keeps the login pending, so that its message can be seen.
    game.java().answering = false;
    post(SNS_FACEBOOK, true);
    EXPECT_THAT(game.texts(), ElementsAre(systemMessage("MessageFacebookLoginIng")));
    game.java().answering = true;
    game.step(3);
    expectAlert("MessageFacebookPostingSuccessWithCandy");
    post(SNS_FACEBOOK, false);
    expectAlert("MessageFacebookPostingSuccess");

    // The second post must reuse the first one's login.
    EXPECT_EQ(game.java().callsTo("loginFacebook").size(), 1u);
    EXPECT_THAT(screen->results, ElementsAre(Pair(101, true), Pair(101, true)));
    const auto request = game.java().callsTo("sendFacebookRequest").at(0);
    EXPECT_THAT(request, ElementsAre("/me/photos", _, "POST", _));
    EXPECT_EQ(json::getString(*json::parse(request[1]), "message"), "Look! " + manager()->getDownloadLinkURL() + " ");
    EXPECT_TRUE(Image::decode(asBytes(request[3])));
}

TEST_F(Posts, AFailedLoginDropsThePost) {
    game.java().loginSucceeds = false;
    post(SNS_TWITTER, true);
    expectAlert("MessageTwitterLoginFailed");

    game.java().loginSucceeds = true;
    // A later login succeeds on its own and must not send the dropped post.
    manager()->getSNS(SNS_TWITTER)->login();
    game.step(3);
    expectAlert("MessageTwitterLoginSuccess");
    EXPECT_THAT(screen->results, IsEmpty());
}

TEST_F(Posts, AFailedPostIsReportedAndASuccessNobodyAskedForIsNot) {
    game.java().postSucceeds = false;
    post(SNS_TWITTER, true);
    expectAlert("MessageTwitterPostingFailed");
    // No request is pending now, so this success must not add a second result.
    manager()->getSNS(SNS_TWITTER)->onRequestResult(true);
    EXPECT_THAT(screen->results, ElementsAre(Pair(100, false)));
}

TEST_F(Posts, AShellWithoutTheMethodLeavesTheScreenUnlocked) {
    // Without the login method the player reads that the post failed, not the login, as for a
    // missing send method.
    for (const char* method : {"loginTwitter", "sendTwitterMessage"}) {
        game.java().missingMethods = {method};
        post(SNS_TWITTER, true);
        expectAlert("MessageTwitterPostingFailed");
    }
}

}  // namespace
}  // namespace nubbo
