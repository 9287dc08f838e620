// Sprite sheets of the package. Each function takes the full-size ".plist" path and picks the device's variant.
#pragma once

#include <string>

#include "App/Prelude.h"

namespace nubbo {

/// Holds what every screen may need: dialogs, their buttons and the spinner.
inline constexpr char kSystemSheet[] = "UI/Nubbo_kit_system.plist";
inline constexpr char kSpinnerAnimation[] = "ANIM_PROGRESS_CIRCLE";
/// The look of a launch: its backdrop, and the picture before it at the canvas's centre.
inline constexpr char kBootBackground[] = "Main_loading_bg.png";
inline constexpr char kBootFront[] = "Main_loading_front.png";

/// Adds the sheet's frames to the frame cache, loading its texture if need be. False, and reported, when it cannot.
bool addSheet(const std::string& plist);
/// Takes the sheet's frames and texture out of the caches. Sprites that show them keep them.
void removeSheet(const std::string& plist);
/// The picture file of a sheet.
std::string sheetTexturePath(const std::string& plist);

/// Adds the system sheet and the spinner's animation, unless they are there. False when the sheet cannot be read.
bool ensureSystemSheet();

/// Start decoding a sheet's picture, or a picture file, on the texture loader's threads, for a load of it that follows
/// soon: a run of loads that is prepared so decodes side by side. Each takes the path as addSheet and
/// Widgets::addPicture do.
void prepareSheet(const std::string& plist);
void preparePicture(const std::string& file);
/// The same for the system sheet, unless ensureSystemSheet would find it there.
void prepareSystemSheet();

}  // namespace nubbo
