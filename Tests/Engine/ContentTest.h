// Fixtures for tests that load content, and for those that look at what is drawn.
#pragma once

#include <GLES/gl.h>

#include <fstream>
#include <map>
#include <ostream>

#include "Common/OffscreenContext.h"
#include "Common/TempDir.h"
#include "Core/Format.h"
#include "Core/Platform.h"
#include "Core/Report.h"
#include "Engine/StageTest.h"
#include "Graphics/GlesDevice.h"
#include "Scene/Sprite.h"

namespace engine {

inline constexpr char kTestFont[] = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
inline constexpr Rgba kRed{255, 0, 0};
inline constexpr Rgba kBlue{0, 0, 255};
inline constexpr Rgba kBackdrop{0, 0, 0};

inline void PrintTo(Rgba colour, std::ostream* out) {
    *out << format("(%d, %d, %d, %d)", colour.r, colour.g, colour.b, colour.a);
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << format("(%g, %g) %g x %g", rect.x, rect.y, rect.width, rect.height);
}

MATCHER_P2(IsNear, colour, tolerance, "") {
    return std::abs(arg.r - colour.r) <= tolerance && std::abs(arg.g - colour.g) <= tolerance &&
           std::abs(arg.b - colour.b) <= tolerance;
}

inline Image plainImage(int width, int height, Rgba colour) {
    Image image = Image::blank(width, height);
    for (int i = 0; i < width * height; ++i) image.setPixel(i % width, i / width, colour);
    return image;
}

/// The XML of a property list's dictionary. A value that is no dictionary itself is written as a string.
inline std::string dictionary(const std::map<std::string, std::string>& entries) {
    std::string xml = "<dict>";
    for (const auto& [key, value] : entries) {
        xml += "<key>" + key + "</key>" + (value.starts_with("<dict>") ? value : "<string>" + value + "</string>");
    }
    return xml + "</dict>";
}

/// A stage with an empty package. A report of missing content that the test does not take fails it.
class ContentTest : public StageTest {
protected:
    void SetUp() override {
        platform().packagePath = package.path() + "/";
        setMissingContentHandler([this](const std::string& report) { reports_.push_back(report); });
        StageTest::SetUp();
    }

    void TearDown() override {
        StageTest::TearDown();
        EXPECT_EQ(takeReports(), Journal{});
        setMissingContentHandler(nullptr);
        platform() = {};
    }

    void write(const std::string& name, std::string_view content) { std::ofstream(package / name) << content; }
    void write(const std::string& name, const Image& image) { ASSERT_TRUE(image.savePng(package / name)); }
    Journal takeReports() { return std::exchange(reports_, {}); }

    /// Adds a node with its lower left corner at a point.
    template <class T>
    T* place(const Ref<T>& node, Vec2 corner) {
        node->setAnchor({0, 0});
        node->setPosition(corner);
        return scene->addChild(node);
    }

    Sprite* placeTexture(const Ref<Texture>& texture, Vec2 corner) {
        Sprite* sprite = place(make<Sprite>(), corner);
        sprite->setTexture(texture);
        return sprite;
    }

    tools::TempDir package;

private:
    Journal reports_;
};

/// The same on a real OpenGL ES context.
class PictureTest : public ContentTest {
protected:
    PictureTest() { platform().graphics = &device; }

    /// The checks below mean something only on the fixed-function pipeline that the game's phones have.
    void SetUp() override {
        ContentTest::SetUp();
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        ASSERT_THAT(version ? version : "none", testing::StartsWith("OpenGL ES-CM 1.1"));
    }

    const Image& shoot() {
        director.draw();
        return picture = device.readPixels();
    }

    /// Of the last shot, with y upwards.
    Rgba pixelAt(int x, int y) const { return picture.getPixel(x, picture.height - 1 - y); }

    /// The box around all that the last shot shows on its black backdrop.
    Rect findInk() const {
        Vec2 low{INFINITY, INFINITY};
        Vec2 high;
        const std::uint8_t* pixel = picture.pixels.data();
        for (int y = picture.height - 1; y >= 0; --y) {
            for (int x = 0; x < picture.width; ++x, pixel += Image::kChannels) {
                if ((pixel[0] | pixel[1] | pixel[2]) == 0) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return high.x > 0 ? Rect::fromEdges(low.x, low.y, high.x, high.y) : Rect{};
    }

    tools::OffscreenContext context{960, 640};
    GlesDevice device;
    Image picture;
};

}  // namespace engine
