/*
 * Lookups go through member and element, which answer a miss with jsoncpp's shared null value, so
 * calls can be nested without a check in between. The converters then give an empty optional for a
 * value they cannot use, and the getters with a key join a lookup, a conversion and a fallback.
 * Lookups return references into the value passed in, which must therefore outlive them.
 */
#include "DataModule/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <limits>
#include <memory>

namespace nubbo::json {
namespace {

std::string write(const Json::Value& value, const char* indentation) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

/// Converting a double that lies outside the target's range is undefined, hence the check.
template <class Number>
std::optional<Number> toNumber(const Json::Value& value) {
    if (!value.isNumeric()) return std::nullopt;
    const double number = value.asDouble();
    // NaN fails both comparisons and so counts as missing. For an int, 2.9 passes and becomes 2,
    // while 2147483648 is above the maximum and gives nothing.
    if (number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max())
        return static_cast<Number>(number);
    return std::nullopt;
}

}  // namespace

std::optional<Json::Value> parse(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nesting that is too deep is reported by an exception rather than by the result.
    }
    return std::nullopt;
}

std::string toStyledText(const Json::Value& value) {
    return write(value, "   ") + '\n';
}

std::string toCompactText(const Json::Value& value) {
    return write(value, "");
}

const Json::Value& member(const Json::Value& object, std::string_view key) {
    // jsoncpp's find raises an error on a string, number or array, so the type is checked first.
    // The key goes in as two pointers because a string_view need not end in a zero.
    const Json::Value* found = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& element(const Json::Value& array, int index) {
    // An index past the end already gives null in jsoncpp, but a negative one raises an error.
    return array.isArray() && index >= 0 ? array[index] : Json::Value::nullSingleton();
}

const Json::Value& getObject(const Json::Value& object, std::string_view key) {
    const Json::Value& value = member(object, key);
    return value.isObject() ? value : Json::Value::nullSingleton();
}

const Json::Value& getArray(const Json::Value& object, std::string_view key) {
    const Json::Value& value = member(object, key);
    return value.isArray() ? value : Json::Value::nullSingleton();
}

std::optional<int> toInt(const Json::Value& value) {
    return toNumber<int>(value);
}

std::optional<float> toFloat(const Json::Value& value) {
    return toNumber<float>(value);
}

std::optional<bool> toBool(const Json::Value& value) {
    // asBool would turn null into false. Leaving null out here lets a missing member take the
    // caller's fallback.
    if (value.isBool() || value.isNumeric()) return value.asBool();
    return std::nullopt;
}

std::optional<std::string> toString(const Json::Value& value) {
    if (value.isString()) return value.asString();
    return std::nullopt;
}

int getInt(const Json::Value& object, std::string_view key, int fallback) {
    // A stored 7.9 gives 7, while the string "7" or the number 3000000000 gives the fallback.
    return toInt(member(object, key)).value_or(fallback);
}

float getFloat(const Json::Value& object, std::string_view key, float fallback) {
    return toFloat(member(object, key)).value_or(fallback);
}

bool getBool(const Json::Value& object, std::string_view key, bool fallback) {
    return toBool(member(object, key)).value_or(fallback);
}

std::string getString(const Json::Value& object, std::string_view key, std::string_view fallback) {
    return toString(member(object, key)).value_or(std::string(fallback));
}

}  // namespace nubbo::json
