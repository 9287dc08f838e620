#pragma once

#include <json/forwards.h>

#include <string>

namespace bake {

/// Parses strict JSON; throws `BakeError` with the line of the first mistake in `file`.
Json::Value parseJson(const std::string& file, const std::string& text);

/// Throws `BakeError` with the line at which `file` stops being well-formed XML.
void checkXml(const std::string& file, const std::string& text);

}  // namespace bake
