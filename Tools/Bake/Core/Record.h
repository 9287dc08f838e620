#pragma once

#include <json/value.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The languages of the game's texts, as their files name them.
inline constexpr const char* kLanguages[] = {"en", "ko"};

/// An object in a JSON source, read strictly: a member that is absent or of the wrong type is a `BakeError` at its
/// line.
class Record {
public:
    /// The object that a whole file holds.
    static Record parse(const std::string& file, std::string text);

    bool has(const char* key) const;
    /// Refuses any other member, which would be a misspelling.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    int integer(const char* key, int least, int most) const;
    double number(const char* key) const;
    /// False when absent.
    bool flag(const char* key) const;
    /// Never empty.
    std::string text(const char* key) const;
    /// One language of a member such as {"en": "Magnet", "ko": "자석"}.
    std::string translation(const char* key, const char* language) const;
    Record record(const char* key) const;
    std::vector<Record> records(const char* key) const;

    [[noreturn]] void fail(const std::string& message) const;

private:
    struct Source;

    Record(std::shared_ptr<const Source> source, const Json::Value& object);
    const Json::Value& member(const char* key, bool (Json::Value::*isRight)() const, const char* kind) const;
    [[noreturn]] void failAt(const Json::Value& value, const std::string& message) const;

    std::shared_ptr<const Source> source_;
    const Json::Value* object_;
};

/// The text of a baked JSON file.
std::string jsonText(const Json::Value& value);

}  // namespace bake
