// The driver's script language: one command a line, with # before a comment.
#pragma once

#include <iosfwd>
#include <string>

namespace tools {

class Driver;

/// Runs the script and then ends the game in order. Dumps go to `out`. A DriveError begins with the line's number.
void runScript(Driver& game, std::istream& script, std::ostream& out);

/// Every command with its arguments and meaning, one a line.
std::string describeCommands();

}  // namespace tools
