// Keyed archives come from the player's folder and from the service: neither is trusted.
#include <cstdint>
#include <string_view>

#include "DataModule/Archive/Archive.h"

using namespace nubbo::archive;

namespace {

constexpr std::string_view kInstallKey = "0123456789abcdef0123456789abcdef";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    for (const std::string_view key : {kPublicKey, kInstallKey}) {
        const Directory directory = readHeadersFromZOZ(file, key);
        for (const ZipHeader& header : directory.headers) (void)readEntry(file, directory, header);
    }
    return 0;
}
