// Where the tools and tests find the project's folders. No path ends in a slash.
#pragma once

#include <string>

namespace tools {

std::string projectDir();
std::string contentDir();
/// What ships with the game.
std::string packageDir();
/// What the service delivers.
std::string packsDir();
/// The notices that the service delivers.
std::string noticesDir();
/// A program or shared library of the same build as the caller.
std::string programPath(const std::string& name);

}  // namespace tools
