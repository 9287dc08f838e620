/*
 * Splits JSON sources that hold a text in several languages into one JSON file per language. The
 * message files share a single job, because their keys must be unique across them and land in one
 * output; any other document gets its own job. Both routes put a text through checkText before
 * writing, and a failure names the source's path and line through Source::refuse.
 */
#include "Text/TextStep.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "Core/BakeError.h"
#include "Core/Syntax.h"

namespace bake {
namespace {

const std::string kSourceFolder = "Text";
const std::string kMessageFolder = kSourceFolder + "/Messages";
const std::string kJsonEnding = ".json";
constexpr std::array kLanguages{"en", "ko"};

struct Source {
    Source(Inputs& inputs, std::string file)
        : path(std::move(file)), text(inputs.read(path)), root(parseJson(path, text)) {}

    [[noreturn]] void refuse(const Json::Value& value, const std::string& message) const {
        // The value's byte offset becomes a line number by counting the newlines before it, so
        // `text` must be the very string that was parsed.
        const auto linesBefore = std::count(text.begin(), text.begin() + value.getOffsetStart(), '\n');
        throw BakeError(path, static_cast<int>(linesBefore) + 1, message);
    }

    // The order of these fields matters: members are initialised in it, and reading needs the
    // path, as parsing needs the text.
    std::string path;
    std::string text;
    Json::Value root;
};

/// The letters of a text's printf conversions, in order. A percent sign that stands before anything else is just one.
std::string conversionsOf(std::string_view text) {
    constexpr std::string_view kLetters = "diuxXfegs";
    std::string letters;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        at = text.find_first_not_of("+-.0123456789", at + 1);
        // Nothing follows the percent sign, so there is no character to look at. As for pairs, the
        // search resumes after the character found, so "%5.1f%%" gives just "f".
        if (at == text.npos) break;
        if (kLetters.find(text[at]) != kLetters.npos) letters += text[at];
    }
    return letters;
}

bool isText(const Json::Value& value) {
    // One language is enough to count as a text, so that one lacking its translation is refused by
    // checkText instead of passing as an ordinary object.
    return value.isObject() && std::ranges::any_of(kLanguages, [&](const char* code) { return value.isMember(code); });
}

void checkText(const Source& source, const Json::Value& text) {
    for (const std::string code : kLanguages) {
        if (!text.isObject() || !text[code].isString()) source.refuse(text, "the text has no \"" + code + "\"");
        // Order counts, since printf arguments go by position: "%s: %d" against "%d: %s" is "sd"
        // against "ds", and is refused.
        if (conversionsOf(text[code].asString()) != conversionsOf(text[kLanguages.front()].asString())) {
            source.refuse(text, "the languages differ in their printf conversions");
        }
    }
    // Each language is known to be there by now, so a different size means an extra member.
    if (text.size() != kLanguages.size()) source.refuse(text, "a text holds nothing but its languages");
}

Json::Value inLanguage(const Source& source, const Json::Value& value, const char* code) {
    if (isText(value)) {
        checkText(source, value);
        return value[code];
    }
    // The copy keeps the shape, and both iterators walk the same members in the same order. A
    // number or a string has no children and comes back as it is, while {"a": [{"en": "Hi", "ko":
    // "..."}]} becomes {"a": ["Hi"]} in English.
    Json::Value result = value;
    auto from = value.begin();
    for (Json::Value& child : result) child = inLanguage(source, *from++, code);
    return result;
}

void write(JobFiles& files, const std::string& stem, const char* code, const Json::Value& value) {
    Json::StreamWriterBuilder style;
    style["emitUTF8"] = true;
    // With 17 digits, 0.1 would come out as 0.10000000000000001.
    style["precision"] = 15;
    files.write("package/" + stem + "_" + code + kJsonEnding, Json::writeString(style, value) + "\n");
}

void bakeMessages(JobFiles& files) {
    Json::Value messages(Json::objectValue);
    std::map<std::string, std::string> fileOfKey;
    for (const std::string& path : files.list(kMessageFolder, kJsonEnding)) {
        const Source source(files, path);
        if (!source.root.isObject()) source.refuse(source.root, "expected an object of message keys");
        for (const std::string& key : source.root.getMemberNames()) {
            const Json::Value& text = source.root[key];
            checkText(source, text);
            // For a known key, emplace leaves the first entry alone, so `known` still names the
            // earlier file.
            const auto [known, isNew] = fileOfKey.emplace(key, path);
            if (!isNew) source.refuse(text, "\"" + key + "\" is already in " + known->second);
            for (const char* code : kLanguages) messages[code][key] = text[code];
        }
    }
    for (const char* code : kLanguages) write(files, "data/SystemMessages", code, messages[code]);
}

Job documentJob(const std::string& path) {
    // "Text/Tip/Tip.json" becomes "Tip/Tip.json", and its stem "Tip/Tip" leads to
    // "package/Tip/Tip_en.json".
    const std::string name = path.substr(kSourceFolder.size() + 1);
    return {name, [=](JobFiles& files) {
                const Source source(files, path);
                const std::string stem = name.substr(0, name.size() - kJsonEnding.size());
                for (const char* code : kLanguages) write(files, stem, code, inLanguage(source, source.root, code));
            }};
}

}  // namespace

std::vector<Job> planText(Inputs& inputs) {
    std::vector<Job> jobs{{"messages", bakeMessages}};
    for (const std::string& path : inputs.list(kSourceFolder, kJsonEnding)) {
        // The slash matters: a document named "Text/Messages.json" is not taken for a message
        // file.
        if (!path.starts_with(kMessageFolder + "/")) jobs.push_back(documentJob(path));
    }
    return jobs;
}

}  // namespace bake
