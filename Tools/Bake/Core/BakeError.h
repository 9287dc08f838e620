#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A mistake in a source. It stops the bake, and reads "file:line: message".
class BakeError : public std::runtime_error {
public:
    /// `file` is relative to the content folder, or absolute. Line 0 stands for the file as a whole.
    BakeError(const std::string& file, int line, const std::string& message)
        : std::runtime_error((file.starts_with('/') ? "" : "Content/") + file +
                             (line > 0 ? ":" + std::to_string(line) : "") + ": " + message) {}
};

}  // namespace bake
