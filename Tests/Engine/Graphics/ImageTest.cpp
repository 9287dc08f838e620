#include <cstdio>
#include <cstdlib>

#include "Graphics/Image.h"

// Relies on <cstdio> without including it.
#include <jpeglib.h>

#include "Engine/ContentTest.h"
#include "Graphics/PixelPacking.h"

namespace engine {
namespace {

Bytes encodeJpeg(Image image) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = image.width;
    encoder.image_height = image.height;
    encoder.input_components = Image::kChannels;
    encoder.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = &image.pixels[y * image.width * Image::kChannels];
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

TEST(ImageTest, DecodesPngExactlyAndJpegClosely) {
    Image image = plainImage(5, 3, {200, 100, 50, 30});
    image.setPixel(4, 0, kBlue);
    EXPECT_TRUE(Image::decode(image.encodePng()) == image);

    const auto photo = Image::decode(encodeJpeg(plainImage(40, 20, {200, 100, 50})));
    ASSERT_TRUE(photo);
    EXPECT_THAT(photo->getPixel(39, 19), IsNear(Rgba{200, 100, 50}, 3));
    EXPECT_EQ(photo->getPixel(39, 19).a, 255);
}

TEST(ImageTest, RefusesWhatIsCutShortOrTooLargeAndSurvivesAnyDamage) {
    const Image image = plainImage(64, 64, kRed);
    for (const Bytes& good : {image.encodePng(), encodeJpeg(image)}) {
        // A PNG's closing chunk holds no pixels.
        for (std::size_t size = 0; size + 12 < good.size(); ++size)
            EXPECT_FALSE(Image::decode({good.data(), size})) << size;
        for (std::size_t i = 0; i < good.size(); ++i) {
            Bytes damaged = good;
            damaged[i] ^= 0xA5;
            if (const auto decoded = Image::decode(damaged)) {
                EXPECT_EQ(std::ssize(decoded->pixels), decoded->width * decoded->height * Image::kChannels);
            }
        }
    }
    const Image wide = Image::blank(Image::kMaxSide + 1, 1);
    EXPECT_FALSE(Image::decodeHeader(wide.encodePng()));
    EXPECT_FALSE(Image::decodeHeader(encodeJpeg(wide)));
}

TEST(ImageTest, PackingPremultipliesEveryAlphaAndRepeatsTheLastColumnAndRow) {
    Image image = Image::blank(2, 2);
    image.setPixel(0, 0, {200, 100, 50, 255});
    image.setPixel(1, 0, {200, 100, 50, 128});
    image.setPixel(0, 1, {200, 100, 50, 0});
    image.setPixel(1, 1, {255, 255, 255, 1});
    const Bytes packed = packPixels(image, 4, 3, PixelFormat::RGBA8888);
    ASSERT_EQ(packed.size(), 4u * 3 * 4);
    const auto at = [&](int x, int y) {
        const std::uint8_t* pixel = &packed[static_cast<std::size_t>(y * 4 + x) * 4];
        return Rgba{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    const Rgba half{100, 50, 25, 128};
    const Rgba faint{1, 1, 1, 1};
    EXPECT_EQ(at(0, 0), (Rgba{200, 100, 50, 255}));
    EXPECT_EQ(at(1, 0), half);
    EXPECT_EQ(at(3, 0), half);
    EXPECT_EQ(at(0, 1), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(at(3, 1), faint);
    EXPECT_EQ(at(0, 2), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(at(2, 2), faint);
}

}  // namespace
}  // namespace engine
