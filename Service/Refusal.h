#pragma once

#include <stdexcept>
#include <string>

namespace service {

/// Thrown for a request that the service understands and turns down; it becomes the answer's "error".
/// The message goes to the client, and never repeats what the client sent.
class Refusal : public std::runtime_error {
public:
    Refusal(const char* type, const std::string& message) : std::runtime_error(message), type_(type) {}

    const char* type() const { return type_; }

private:
    const char* type_;
};

}  // namespace service
