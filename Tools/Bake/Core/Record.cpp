/*
 * Gives checked access to a JSON file, where each failed check becomes an error at the line of the
 * value concerned. `parse` builds one shared source with the text and the value tree, and the
 * records taken from it point into that tree. Each record shares ownership of the source, so it
 * stays valid after its parent is gone.
 */
#include "Core/Record.h"

#include <json/writer.h>

#include <algorithm>

#include "Core/BakeError.h"
#include "Core/Syntax.h"

namespace bake {

// The text is kept after parsing because line numbers are counted from it.
struct Record::Source {
    std::string file;
    std::string text;
    Json::Value root;
};

// `object` must lie inside the tree of `source`, since only its address is kept. The check comes
// last because `fail` needs both fields.
Record::Record(std::shared_ptr<const Source> source, const Json::Value& object)
    : source_(std::move(source)), object_(&object) {
    if (!object.isObject()) fail("expected an object");
}

Record Record::parse(const std::string& file, std::string text) {
    const auto source = std::make_shared<Source>();
    source->root = parseJson(file, text);
    source->file = file;
    source->text = std::move(text);
    // The root is passed from its final place in the source, so that the pointer to it stays good.
    return {source, source->root};
}

bool Record::has(const char* key) const {
    return object_->isMember(key);
}

void Record::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : object_->getMemberNames())
        if (std::ranges::find(keys, key) == keys.end()) failAt((*object_)[key], '"' + key + "\" has no meaning here");
}

// The one place where presence and type are checked. `isRight` is the JSON library's own test, and
// `kind` completes the message.
const Json::Value& Record::member(const char* key, bool (Json::Value::*isRight)() const, const char* kind) const {
    const std::string quoted = '"' + std::string(key) + '"';
    if (!has(key)) fail(quoted + " is missing");
    const Json::Value& value = (*object_)[key];
    if (!(value.*isRight)()) failAt(value, quoted + " must be " + kind);
    return value;
}

int Record::integer(const char* key, int least, int most) const {
    // `isInt` also refuses numbers beyond the range of an int, so `asInt` cannot overflow. Both
    // bounds are allowed values.
    const Json::Value& value = member(key, &Json::Value::isInt, "a whole number");
    if (value.asInt() < least || value.asInt() > most)
        failAt(value,
               '"' + std::string(key) + "\" must be from " + std::to_string(least) + " to " + std::to_string(most));
    return value.asInt();
}

double Record::number(const char* key) const {
    return member(key, &Json::Value::isNumeric, "a number").asDouble();
}

bool Record::flag(const char* key) const {
    // Only absence means false; a member of another type still fails.
    return has(key) && member(key, &Json::Value::isBool, "true or false").asBool();
}

std::string Record::text(const char* key) const {
    const Json::Value& value = member(key, &Json::Value::isString, "a text");
    if (value.asString().empty()) failAt(value, '"' + std::string(key) + "\" is empty");
    return value.asString();
}

std::string Record::translation(const char* key, const char* language) const {
    // A missing language is reported at the line of the inner object.
    return record(key).text(language);
}

Record Record::record(const char* key) const {
    return {source_, member(key, &Json::Value::isObject, "an object")};
}

std::vector<Record> Record::records(const char* key) const {
    std::vector<Record> found;
    // An element that is not an object fails in the constructor, at its own line.
    for (const Json::Value& element : member(key, &Json::Value::isArray, "a list")) found.push_back({source_, element});
    return found;
}

void Record::fail(const std::string& message) const {
    failAt(*object_, message);
}

void Record::failAt(const Json::Value& value, const std::string& message) const {
    const auto start = source_->text.begin();
    throw BakeError(source_->file, 1 + static_cast<int>(std::count(start, start + value.getOffsetStart(), '\n')),
                    message);
}

std::string jsonText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // Writes Korean text as it is instead of as escapes.
    builder["emitUTF8"] = true;
    // Seven significant digits: a third becomes 0.3333333.
    builder["precision"] = 7;
    return Json::writeString(builder, value) + '\n';
}

}  // namespace bake
