#pragma once

#include <string>

namespace tools {

class Driver;

/// Opens one of the shared dialogs on the running scene, to be looked at. A message key gives an alert with that
/// message; any other unknown name throws a DriveError that lists the names.
void openPopup(Driver& game, const std::string& name);

}  // namespace tools
