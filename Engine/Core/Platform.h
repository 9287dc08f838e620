// Everything that differs between a player's device, the tools and the tests.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice;
class Clock;
class GraphicsDevice;
class JavaBridge;

enum class Language { English, Chinese, French, Italian, German, Spanish, Russian, Korean, Japanese };

/// By two-letter code; English for any code that is not known.
Language languageFromCode(std::string_view code);

/// The host fills this in before the application starts, and keeps the devices alive until it has ended.
struct Platform {
    /// Null draws nothing; quads are still built and counted.
    GraphicsDevice* graphics = nullptr;
    /// Null is silence.
    AudioDevice* audio = nullptr;
    /// Null is a shell that has no methods.
    JavaBridge* java = nullptr;
    /// Null is the system's clock.
    Clock* clock = nullptr;

    /// The folder of the application's package, ending in a slash.
    std::string packagePath;
    /// The folder for the player's files, ending in a slash.
    std::string writablePath;
    Language language = Language::English;
    /// What the host wants to tell the game, by name. The engine reads none of it.
    std::map<std::string, std::string> settings;

    /// Set by a game that cannot go on. When the run is over, the host shows it and ends with a failure status.
    std::string fatalError;
};

Platform& platform();

}  // namespace engine
