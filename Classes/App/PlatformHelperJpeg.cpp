/*
 * Compresses a picture to JPEG with libjpeg, writing straight into the caller's ByteBuffer. The
 * entry point at the bottom checks the picture, then builds a JpegEncoder that lives for that one
 * picture. Its constructor installs the error and destination callbacks, encode() sets the jump
 * target and feeds the rows, and the destructor releases the library's memory on success and
 * failure alike. The callbacks find their encoder again through client_data.
 */
#include <csetjmp>
#include <cstdio>

// Needs the declarations of <cstdio> before it.
#include <jpeglib.h>

#include "App/ByteBuffer.h"
#include "App/PlatformHelper.h"
#include "Graphics/Image.h"

namespace nubbo {
namespace {

constexpr int kQuality = 90;
constexpr int kRgbChannels = 3;
constexpr size_t kSmallestBuffer = 1024;

/// One picture's way into a ByteBuffer, which grows as the file does.
class JpegEncoder {
public:
    explicit JpegEncoder(ByteBuffer& out) : out_(out) {
        // jpeg_create_compress() clears the struct but keeps client_data and err, so both can be
        // set here, before it runs.
        compressor_.client_data = this;
        compressor_.err = jpeg_std_error(&errors_);
        // The library expects error_exit not to return, so it jumps back to encode().
        errors_.error_exit = [](j_common_ptr info) { std::longjmp(of(info).failure_, 1); };

        destination_.init_destination = [](j_compress_ptr info) { of(info).makeRoomAfter(0); };
        destination_.empty_output_buffer = [](j_compress_ptr info) -> boolean {
            // The library calls this when the whole buffer is full, so the count of bytes written
            // is the full capacity.
            of(info).makeRoomAfter(of(info).out_.getCapacity());
            return TRUE;
        };
        destination_.term_destination = [](j_compress_ptr info) { of(info).trim(); };
    }
    ~JpegEncoder() { jpeg_destroy_compress(&compressor_); }

    bool encode(const Image& image) {
        // Sized before the jump point is set, because this allocation may throw and belongs to a
        // member that outlives a jump.
        row_.resize(static_cast<size_t>(image.width) * kRgbChannels);
        // The library's errors jump back here, so nothing below may need a destructor.
        if (setjmp(failure_) != 0) return false;
        compress(image);
        return true;
    }

private:
    template <class Info>
    static JpegEncoder& of(Info* info) {
        return *static_cast<JpegEncoder*>(info->client_data);
    }

    void compress(const Image& image) {
        jpeg_create_compress(&compressor_);
        compressor_.dest = &destination_;
        compressor_.image_width = image.width;
        compressor_.image_height = image.height;
        compressor_.input_components = kRgbChannels;
        compressor_.in_color_space = JCS_RGB;
        jpeg_set_defaults(&compressor_);
        jpeg_set_quality(&compressor_, kQuality, TRUE);
        jpeg_start_compress(&compressor_, TRUE);

        const std::uint8_t* pixel = image.pixels.data();
        for (int y = 0; y < image.height; ++y) {
            JSAMPROW row = row_.data();
            for (int x = 0; x < image.width; ++x, pixel += Image::kChannels) {
                std::copy_n(pixel, kRgbChannels, row + x * kRgbChannels);
            }
            jpeg_write_scanlines(&compressor_, &row, 1);
        }
        jpeg_finish_compress(&compressor_);
    }

    void makeRoomAfter(size_t written) {
        out_.setWriteIndex(written);
        // Doubles once there is content: 0 written gives at least 1024 bytes, and 1024 written
        // gives at least 2048.
        out_.setBuffer(std::max({written * 2, out_.getCapacity(), kSmallestBuffer}));
        destination_.next_output_byte = out_.getBuffer() + written;
        destination_.free_in_buffer = out_.getCapacity() - written;
    }

    void trim() {
        // What is not free has been written: a capacity of 4096 with 1000 free leaves a file of
        // 3096 bytes.
        out_.setWriteIndex(out_.getCapacity() - destination_.free_in_buffer);
        out_.setBuffer(out_.getUsedLength());
    }

    ByteBuffer& out_;
    Bytes row_;
    jpeg_compress_struct compressor_{};
    jpeg_error_mgr errors_{};
    jpeg_destination_mgr destination_{};
    std::jmp_buf failure_;
};

}  // namespace

bool PlatformHelper::getImageAsJPEG(const Image* image, ByteBuffer& out) {
    if (!image || image->width < 0 || image->height < 0) return false;
    // The rows are read without further bounds checks, so the pixel count must match the size
    // exactly. A width or height of 0 can pass, but the library then raises an error and the
    // result is false.
    if (image->pixels.size() != static_cast<size_t>(image->width) * image->height * Image::kChannels) return false;
    return JpegEncoder(out).encode(*image);
}

}  // namespace nubbo
