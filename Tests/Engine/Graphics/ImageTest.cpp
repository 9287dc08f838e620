/*
 * Checks decoding of PNG and JPEG data into straight RGBA and the packing of those pixels into the
 * premultiplied form used for textures. Inputs are encoded in memory, so the expected pixels are
 * known without stored pictures. Bad data must give an empty result. packPixels is checked against
 * worked values first, then serves as the measure for TexturePixels::prepare.
 */
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <tuple>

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
    // With a null buffer the library allocates one itself, and may replace it as the output grows.
    // It belongs to the caller, so it is copied and released with free; destroying the encoder
    // does not release it.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = image.width;
    encoder.image_height = image.height;
    encoder.input_components = Image::kChannels;
    // The defaults depend on the input colour space, so it is set before jpeg_set_defaults. This
    // one lets RGBA rows go in as they are; JPEG stores no alpha.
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

/// A 2 x 1 PNG of another kind than the package's own: the service's notices may be any.
Bytes encodePngOfKind(png_uint_32 format, std::initializer_list<std::uint8_t> pixels,
                      std::initializer_list<std::uint8_t> colourMap = {}) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = format;
    png.colormap_entries = static_cast<png_uint_32>(colourMap.size() / 3);
    png_alloc_size_t size = 0;
    // The first call has no memory to write to and just sets the size needed; the second writes
    // the file, and the size it gives back trims the buffer.
    png_image_write_to_memory(&png, nullptr, &size, 0, std::data(pixels), 0, std::data(colourMap));
    Bytes bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, std::data(pixels), 0, std::data(colourMap)));
    bytes.resize(size);
    return bytes;
}

TEST(ImageTest, DecodesGreyColourMappedAndOpaquePngsAsStraightRgba) {
    struct Case {
        Bytes png;
        Rgba left;
        Rgba right;
    };
    // Grey spreads to three channels, and missing alpha becomes 255. The colour under alpha 0
    // stays 100, so nothing is premultiplied here. In the mapped case the indices 1, 0 pick the
    // second triple first, which puts {40, 50, 60} on the left.
    const Case cases[] = {
        {encodePngOfKind(PNG_FORMAT_GRAY, {0, 200}), {0, 0, 0, 255}, {200, 200, 200, 255}},
        {encodePngOfKind(PNG_FORMAT_GA, {100, 0, 50, 128}), {100, 100, 100, 0}, {50, 50, 50, 128}},
        {encodePngOfKind(PNG_FORMAT_RGB, {10, 20, 30, 40, 50, 60}), {10, 20, 30, 255}, {40, 50, 60, 255}},
        {encodePngOfKind(PNG_FORMAT_RGB_COLORMAP, {1, 0}, {10, 20, 30, 40, 50, 60}),
         {40, 50, 60, 255},
         {10, 20, 30, 255}},
    };
    for (const Case& one : cases) {
        const auto image = Image::decode(one.png);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getPixel(0, 0), one.left);
        EXPECT_EQ(image->getPixel(1, 0), one.right);
    }
}

TEST(ImageTest, RefusesWhatIsCutShortOrTooLargeAndSurvivesAnyDamage) {
    const Image image = plainImage(64, 64, kRed);
    for (const Bytes& good : {image.encodePng(), encodeJpeg(image)}) {
        // A PNG's closing chunk holds no pixels.
        for (std::size_t size = 0; size + 12 < good.size(); ++size)
            EXPECT_FALSE(Image::decode({good.data(), size})) << size;
        for (std::size_t i = 0; i < good.size(); ++i) {
            Bytes damaged = good;
            // The mask is not zero, so the byte surely changes. Damage may still decode, in which
            // case the pixel buffer must fit the claimed size, or later reads would leave it.
            damaged[i] ^= 0xA5;
            if (const auto decoded = Image::decode(damaged)) {
                EXPECT_EQ(std::ssize(decoded->pixels), decoded->width * decoded->height * Image::kChannels);
            }
        }
    }
    const Image wide = Image::blank(Image::kMaxSide + 1, 1);
    // One column too many is refused from the header, before memory for the pixels is needed.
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
    // Alpha 128 scales 200, 100, 50 by 128/255 to 100, 50, 25 after rounding. Alpha 1 keeps white
    // at 1, and alpha 0 wipes the colour.
    const Rgba half{100, 50, 25, 128};
    const Rgba faint{1, 1, 1, 1};
    EXPECT_EQ(at(0, 0), (Rgba{200, 100, 50, 255}));
    EXPECT_EQ(at(1, 0), half);
    // Columns 2 and 3 repeat column 1, and row 2 repeats row 1, so filtering at the picture's edge
    // meets its own colour and not a foreign one.
    EXPECT_EQ(at(3, 0), half);
    EXPECT_EQ(at(0, 1), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(at(3, 1), faint);
    EXPECT_EQ(at(0, 2), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(at(2, 2), faint);
}

TEST(ImageTest, PreparingForTheDeviceGivesWhatPackingGivesWhetherInPlaceOrPadded) {
    Image image = Image::blank(4, 2);
    const Rgba colours[] = {{200, 100, 50, 255}, {200, 100, 50, 128}, {200, 100, 50, 0}, {255, 255, 255, 1}};
    // The added i / 4 shifts the second row by one: kinds 0, 1, 2, 3 above 1, 2, 3, 0.
    for (int i = 0; i < 8; ++i) image.setPixel(i % 4, i / 4, colours[(i + i / 4) % 4]);
    // Pixels in place are looked at in pairs: each kind of pixel beside each other, and an odd one at the end.
    Image mixed = Image::blank(3, 3);
    const Rgba mixes[] = {{0, 0, 0, 0}, {200, 100, 50, 128}, {200, 100, 50, 255},
                          {9, 9, 9, 0}, {200, 100, 50, 1},   {1, 2, 3, 255},
                          {0, 0, 0, 0}, {4, 5, 6, 255},      {200, 100, 50, 128}};
    for (int i = 0; i < 9; ++i) mixed.setPixel(i % 3, i / 3, mixes[i]);
    struct Case {
        Image picture;
        PixelFormat format;
        bool padded;
        int width;
        int height;
    };
    // The same 3 by 2 picture comes out 4 by 2 when padded and unchanged when not; a side that is
    // already a power of two, such as the height here, stays.
    const Case cases[] = {
        {mixed, PixelFormat::RGBA8888, false, 3, 3},
        {image, PixelFormat::RGBA8888, false, 4, 2},
        {image, PixelFormat::RGBA4444, false, 4, 2},
        {plainImage(3, 2, {10, 20, 30, 40}), PixelFormat::RGBA8888, true, 4, 2},
        {plainImage(3, 2, {10, 20, 30, 40}), PixelFormat::RGBA8888, false, 3, 2},
    };
    for (const Case& one : cases) {
        const TexturePixels pixels = TexturePixels::prepare(one.picture, one.format, one.padded);
        EXPECT_EQ(std::tuple(pixels.imageWidth, pixels.imageHeight, pixels.width, pixels.height, pixels.format),
                  std::tuple(one.picture.width, one.picture.height, one.width, one.height, one.format));
        EXPECT_EQ(pixels.bytes, packPixels(one.picture, one.width, one.height, one.format));
    }
    // Without pixels, as where nothing is drawn, only the sizes are worked out.
    const auto header = Image::decodeHeader(plainImage(5, 3, kRed).encodePng());
    ASSERT_TRUE(header);
    const TexturePixels sized = TexturePixels::prepare(*header, PixelFormat::RGBA8888, true);
    EXPECT_EQ(std::tuple(sized.width, sized.height, sized.bytes.empty()), std::tuple(8, 4, true));
}

}  // namespace
}  // namespace engine
