// A map is read on the streaming thread from whatever the package holds.
#include <cstdint>

#include "Play/PlayManager/Map/NubboMapReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nubbo::NubboMapReader reader;
    if (reader.LoadFromBytes({data, size})) {
        for (const char* layer : {nubbo::kWallLayerName, nubbo::kBackObjectLayerName, nubbo::kBlockLayerName,
                                  nubbo::kItemLayer1Name, nubbo::kItemLayer2Name})
            (void)reader.getTileLayer(layer);
    }
    return 0;
}
