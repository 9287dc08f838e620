// What the service answers decides which files are written where: none of it is trusted.
#include <cstdint>
#include <string_view>

#include "Network/Answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)nubbo::isPatchsetName(text);
    std::optional<Json::Value> answer = nubbo::parseSuccess(text);
    if (!answer) return 0;
    (void)nubbo::readOldPatchsets(*answer);
    (void)nubbo::readPatchsetFiles(*answer);
    nubbo::detachNoticesFromService(*answer, "http://127.0.0.1:8000");
    return 0;
}
