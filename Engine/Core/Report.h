// The log, and the one channel for content that was asked for and not found.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Writes one line, as it is, to the platform's log.
void log(std::string_view line);

/// Tells that content is missing or unusable, as in reportMissing("frame", "Ok.png"). Safe on any thread.
void reportMissing(std::string_view kind, std::string_view name);

/// Receives reports such as "missing frame: Ok.png", one at a time, in place of the log. Null brings the log back.
void setMissingContentHandler(std::function<void(const std::string& report)> handler);

}  // namespace engine
