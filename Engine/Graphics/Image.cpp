/*
 * Decodes PNG and JPEG into one layout of four bytes a pixel, and encodes that layout as PNG. Both
 * decoders follow the same path: read the header, check the size, set the image's dimensions, and
 * go on to the pixels only if asked. Both libraries report errors by a long jump back into the
 * reading function, which then returns false, and the half-filled image is dropped.
 */
#include "Graphics/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

// Relies on <cstdio> without including it.
#include <jpeglib.h>

namespace engine {
namespace {

enum class Reading { Header, Pixels };

// Must pass before setSize, since the header's numbers decide how much memory is taken. The
// largest picture allowed, 4096 by 4096, needs 64 MiB.
bool isAcceptableSize(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

void setSize(Image& image, unsigned width, unsigned height, Reading reading) {
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    if (reading == Reading::Pixels) image.pixels.resize(std::size_t{width} * height * Image::kChannels);
}

// In an image 10 wide, pixel (3, 2) is number 23 and starts at byte 92. The coordinates are not
// checked, so callers must keep them inside the image.
std::size_t getOffset(const Image& image, int x, int y) {
    return static_cast<std::size_t>(y * image.width + x) * Image::kChannels;
}

struct PngInput {
    ByteView bytes;
    std::size_t offset = 0;
};

void readPngBytes(png_structp png, png_bytep data, png_size_t size) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    // Compares with what is left instead of adding to the offset, so a huge size cannot overflow.
    // The offset never passes the end, which keeps the subtraction from wrapping.
    if (size > input.bytes.size() - input.offset) png_error(png, "cut short");
    std::memcpy(data, input.bytes.data() + input.offset, size);
    input.offset += size;
}

/// Nothing in here may need a destructor, since an error jumps out.
bool readPngRows(png_structp png, png_infop info, PngInput& input, Reading reading, Image& image) {
    // Any libpng error below lands here. The structures belong to readPng, which frees them
    // whichever way this function ends.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &input, readPngBytes);
    // Every chunk's checksum is still checked, so the one over the inflated pixels adds nothing but time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!isAcceptableSize(width, height)) return false;
    setSize(image, width, height, reading);
    if (reading == Reading::Header) return true;

    // These conversions bring palette, grey, 16-bit and alpha-less pictures alike to 8-bit RGBA,
    // with opaque alpha where the file has none. They must be set before png_read_update_info,
    // which works out the new row size.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows are written straight into the image, so a different row size would overrun it.
    if (png_get_rowbytes(png, info) != std::size_t{width} * Image::kChannels) return false;
    // An interlaced picture takes seven passes over the same rows, each adding pixels to what the
    // earlier ones left there.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, &image.pixels[getOffset(image, 0, y)], nullptr);
    }
    // Reads on to the closing chunk, so a file cut off after its last pixel row still fails.
    png_read_end(png, nullptr);
    return true;
}

bool readPng(ByteView bytes, Reading reading, Image& image) {
    // The signature is only looked at here; the input's offset stays 0 because libpng reads those
    // bytes again.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
    // The error callback jumps without printing anything, and warnings are swallowed.
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngInput input{bytes};
    const bool read = info && readPngRows(png, info, input, reading, image);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return read;
}

/// Left to itself, libjpeg ends the process on an error and makes up the rest of a truncated picture.
class JpegReader {
public:
    JpegReader() {
        decoder_.err = jpeg_std_error(&errors_);
        // Lets the static fail function find its way back to this object. As the decoder holds
        // pointers into the object, it must not be copied.
        decoder_.client_data = this;
        errors_.error_exit = fail;
        errors_.emit_message = [](j_common_ptr decoder, int level) {
            // Negative levels are warnings about damaged data, here treated as errors; the others
            // are trace messages and are dropped.
            if (level < 0) fail(decoder);
        };
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    // Also runs after a failed read, and has nothing to release if the decoder was never created.
    ~JpegReader() { jpeg_destroy_decompress(&decoder_); }

    /// Nothing in here may need a destructor, since an error jumps out.
    bool read(ByteView bytes, Reading reading, Image& image) {
        if (setjmp(onError_)) return false;
        jpeg_create_decompress(&decoder_);
        jpeg_mem_src(&decoder_, bytes.data(), bytes.size());
        jpeg_read_header(&decoder_, TRUE);
        if (!isAcceptableSize(decoder_.image_width, decoder_.image_height)) return false;
        setSize(image, decoder_.image_width, decoder_.image_height, reading);
        if (reading == Reading::Header) return true;

        // Has to follow jpeg_read_header, which sets the defaults, and precede
        // jpeg_start_decompress. This libjpeg-turbo format fills in opaque alpha, so rows fit the
        // image without conversion.
        decoder_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&decoder_);
        while (decoder_.output_scanline < decoder_.output_height) {
            // The decoder advances output_scanline itself as each row is read.
            JSAMPROW row = &image.pixels[getOffset(image, 0, static_cast<int>(decoder_.output_scanline))];
            jpeg_read_scanlines(&decoder_, &row, 1);
        }
        return true;
    }

private:
    [[noreturn]] static void fail(j_common_ptr decoder) {
        // The jump target is valid only while read is running, so the decoder must not be used
        // outside it.
        std::longjmp(static_cast<JpegReader*>(decoder->client_data)->onError_, 1);
    }

    jpeg_decompress_struct decoder_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf onError_{};
};

std::optional<Image> read(ByteView bytes, Reading reading) {
    Image image;
    // The first two bytes decide for JPEG; everything else is tried as PNG, whose reader checks
    // its own signature.
    const bool isJpeg = asText(bytes).starts_with("\xff\xd8");
    if (isJpeg ? JpegReader().read(bytes, reading, image) : readPng(bytes, reading, image)) return image;
    return std::nullopt;
}

}  // namespace

Image Image::blank(int width, int height) {
    Image image;
    setSize(image, static_cast<unsigned>(width), static_cast<unsigned>(height), Reading::Pixels);
    return image;
}

std::optional<Image> Image::decode(ByteView bytes) {
    return read(bytes, Reading::Pixels);
}

std::optional<Image> Image::decodeHeader(ByteView bytes) {
    return read(bytes, Reading::Header);
}

std::optional<Image> Image::load(std::string_view path) {
    const auto bytes = readFile(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

Bytes Image::encodePng() const {
    if (pixels.empty()) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound computed from the fields set above. The write then replaces size with the
    // number of bytes used, and the buffer is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

bool Image::savePng(const std::string& path) const {
    const Bytes bytes = encodePng();
    // Tested before the file is opened, so a failed encoding does not wipe an existing file.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a full disk might show only when the file closes, after the result was
    // decided.
    return static_cast<bool>(file << asText(bytes) << std::flush);
}

Rgba Image::getPixel(int x, int y) const {
    const std::uint8_t* pixel = &pixels[getOffset(*this, x, y)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::setPixel(int x, int y, Rgba colour) {
    // Copies the colour's bytes as they lie in memory, so Rgba must hold red, green, blue and
    // alpha in that order, as getPixel reads them.
    std::memcpy(&pixels[getOffset(*this, x, y)], &colour, kChannels);
}

}  // namespace engine
