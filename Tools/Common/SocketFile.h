#pragma once

#include <string>

namespace tools {

/// Leaves a Unix socket's name at `path`, as a program that ended without removing it does: nobody listens, and an
/// open of it fails. False when the path is too long for a socket's name, or the name cannot be made.
bool leaveSocketAt(const std::string& path);

}  // namespace tools
