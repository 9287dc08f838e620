// Property lists describe sprite sheets and particles, and some arrive in packs.
#include <cstdint>

#include "Files/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::PropertyList::parse({data, size});
    return 0;
}
