#pragma once

#include <string>
#include <string_view>

namespace service {

/// Two lowercase digits a byte.
std::string toHex(std::string_view bytes);

/// The SHA-256 digest in hexadecimal.
std::string sha256(std::string_view bytes);

}  // namespace service
