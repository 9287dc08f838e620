#pragma once

#include <gmock/gmock.h>

#include "Common/TempDir.h"
#include "Core/Baker.h"
#include "Core/Files.h"

namespace bake {

/// A content folder and an output folder of the test's own.
class BakeFixture : public testing::Test {
protected:
    void source(const std::string& path, const std::string& text) const {
        writeFileAtomically(options_.folders.content + "/" + path, text);
    }
    std::optional<std::string> output(const std::string& path) const {
        return readFile(options_.folders.output + "/" + path);
    }

    tools::TempDir folder_;
    BakeOptions options_{{folder_ / "Content", folder_ / "build"}, "", 2};
};

}  // namespace bake
