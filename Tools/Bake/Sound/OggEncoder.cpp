#include "Sound/OggEncoder.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kQuality = 0.5;
/// The Vorbis encoder keeps what it is handed on the stack.
constexpr size_t kFramesAtOnce = 4096;

/// A file that only grows, which is all that writing Ogg needs.
SF_VIRTUAL_IO appendingToString() {
    SF_VIRTUAL_IO io{};
    io.tell = [](void* bytes) { return static_cast<sf_count_t>(static_cast<std::string*>(bytes)->size()); };
    io.get_filelen = io.tell;
    io.seek = [](sf_count_t offset, int, void*) { return offset; };
    io.write = [](const void* data, sf_count_t size, void* bytes) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
        return size;
    };
    return io;
}

/// libsndfile draws the stream's serial number from the clock. Every page carries it, under a checksum.
void clearSerialNumber(std::string& bytes) {
    constexpr int kSerialOffset = 14;
    constexpr int kSerialSize = 4;
    constexpr int kFixedHeaderSize = 27;  // Its last byte counts the segment sizes that follow it.
    for (size_t start = 0; start < bytes.size();) {
        ogg_page page{};
        page.header = reinterpret_cast<unsigned char*>(&bytes[start]);
        page.header_len = kFixedHeaderSize + page.header[kFixedHeaderSize - 1];
        page.body = page.header + page.header_len;
        page.body_len = std::accumulate(page.header + kFixedHeaderSize, page.body, 0L);
        std::fill_n(page.header + kSerialOffset, kSerialSize, 0);
        ogg_page_checksum_set(&page);
        start += page.header_len + page.body_len;
    }
}

SNDFILE* openVorbis(SF_VIRTUAL_IO& io, int channels, std::string& bytes) {
    // Opening a file writes to libsndfile's globals.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &bytes);
    if (!file) throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(nullptr));
    return file;
}

}  // namespace

std::string encodeOgg(const Samples& sound) {
    std::string bytes;
    SF_VIRTUAL_IO io = appendingToString();
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(openVorbis(io, sound.channels, bytes), sf_close);
    double quality = kQuality;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (size_t frame = 0; frame < sound.frames(); frame += kFramesAtOnce) {
        const auto count = static_cast<sf_count_t>(std::min(kFramesAtOnce, sound.frames() - frame));
        if (sf_writef_float(file.get(), &sound.values[frame * sound.channels], count) != count) {
            throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(file.get()));
        }
    }
    file.reset();  // Closing writes the last page.
    clearSerialNumber(bytes);
    return bytes;
}

}  // namespace bake
