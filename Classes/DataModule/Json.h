#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

/// Reading and writing JSON without exceptions.
///
/// jsoncpp throws when a value is read as the wrong type, and our JSON comes from files and from
/// the network. Here a value of the wrong type counts as missing. Include this from sources only;
/// headers get by with <json/forwards.h>.
namespace nubbo::json {

/// Empty when the text is not JSON. Comments are allowed.
std::optional<Json::Value> parse(std::string_view text);

/// Indented text, as it is stored in files.
std::string toStyledText(const Json::Value& value);
/// Text on one line.
std::string toCompactText(const Json::Value& value);

/// A member or element of any type; a null value when there is none.
const Json::Value& member(const Json::Value& object, std::string_view key);
const Json::Value& element(const Json::Value& array, int index);

/// A member that is an object, or an array; otherwise a null value, which a loop sees as empty.
const Json::Value& getObject(const Json::Value& object, std::string_view key);
const Json::Value& getArray(const Json::Value& object, std::string_view key);

/// The value itself, empty when it has another type. Any number that fits is an int or a float; a
/// fraction is cut toward zero. A number is also a bool, true unless it is 0.
std::optional<int> toInt(const Json::Value& value);
std::optional<float> toFloat(const Json::Value& value);
std::optional<bool> toBool(const Json::Value& value);
std::optional<std::string> toString(const Json::Value& value);

/// A member by the rules above, or the fallback.
int getInt(const Json::Value& object, std::string_view key, int fallback = 0);
float getFloat(const Json::Value& object, std::string_view key, float fallback = 0);
bool getBool(const Json::Value& object, std::string_view key, bool fallback = false);
std::string getString(const Json::Value& object, std::string_view key, std::string_view fallback = {});

}  // namespace nubbo::json
