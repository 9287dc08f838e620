/*
 * Turns an XML property list into a tree of values that can be queried without checking each step.
 * The builder receives the XML events, keeps a stack of the values still open, and hangs each
 * finished value on the one below it in the stack. Files are read either on the spot or ahead of
 * time on another thread; results read ahead wait in one table, guarded by a mutex, until a load
 * claims them or they are forgotten. A value keeps its scalar content as text, and the number or
 * truth value is worked out anew at each query.
 */
#include "Files/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <future>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "Core/BackgroundWork.h"
#include "Core/Report.h"
#include "Files/XmlReader.h"

namespace engine {
namespace {

/// Copying and destroying a value recurse, so a hostile file could otherwise overflow the stack.
constexpr std::size_t kMaxDepth = 64;

using Type = PropertyList::Type;

constexpr std::pair<std::string_view, Type> kElements[] = {
    {"dict", Type::Dictionary}, {"array", Type::Array}, {"string", Type::String},
    {"date", Type::String},     {"data", Type::String}, {"integer", Type::Number},
    {"real", Type::Number},     {"true", Type::Bool},   {"false", Type::Bool},
};

Type getTypeOfElement(std::string_view name) {
    for (const auto& [element, type] : kElements) {
        if (element == name) return type;
    }
    return Type::Null;
}

bool isContainer(Type type) {
    return type == Type::Dictionary || type == Type::Array;
}

/// Unlike strtod, this does not depend on the locale that the shell happens to set.
std::optional<double> parseNumber(std::string_view text) {
    // std::from_chars accepts neither leading white space nor a plus sign, so both go first. For
    // blank text the search gives npos, which min turns into the full length; the empty rest then
    // fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with infinity. The float limit keeps the cast in asFloat within range. Characters after the
    // number are ignored: "12px" reads as 12.
    if (result.ec != std::errc() || !(std::abs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    return value;
}

}  // namespace

class PropertyList::Builder : public XmlDelegate {
public:
    std::optional<PropertyList> takeRoot() { return failed_ ? std::nullopt : std::move(root_); }

    void startElement(std::string_view name, const XmlAttributes&) override {
        // Clearing here keeps an empty element from inheriting the white space or text that came
        // before it.
        text_.clear();
        if (failed_ || name == "plist" || name == "key") return;
        const Type type = getTypeOfElement(name);
        // Refused are unknown elements, a 65th level of nesting, and a value inside a scalar, such
        // as a dict in a string. Once set, the flag makes later start and end events do nothing,
        // so the stack no longer has to match the tags.
        failed_ =
            type == Type::Null || open_.size() >= kMaxDepth || (!open_.empty() && !isContainer(open_.back().type_));
        PropertyList& value = open_.emplace_back();
        value.type_ = type;
        // Taking the key at the start tag frees key_ for the keys nested inside this value. It
        // also leaves it empty, so the items of an array get no key.
        value.key_ = std::exchange(key_, {});
    }

    void text(std::string_view text) override { text_ = text; }

    void endElement(std::string_view name) override {
        if (failed_ || name == "plist") return;
        if (name == "key") {
            key_ = text_;
            return;
        }
        PropertyList value = std::move(open_.back());
        open_.pop_back();
        // For true and false the element's name is the content, which is why asString gives "true"
        // and asDouble compares text.
        if (!isContainer(value.type_)) value.text_ = value.type_ == Type::Bool ? name : text_;
        if (open_.empty()) {
            root_ = std::move(value);
        } else {
            open_.back().items_.push_back(std::move(value));
        }
    }

private:
    std::vector<PropertyList> open_;
    std::optional<PropertyList> root_;
    std::string key_;
    std::string text_;
    bool failed_ = false;
};

std::optional<PropertyList> PropertyList::parse(ByteView bytes) {
    Builder builder;
    return readXml(bytes, builder) ? builder.takeRoot() : std::nullopt;
}

namespace {

std::optional<PropertyList> readAndParse(std::string_view path) {
    const auto bytes = readFile(path);
    return bytes ? PropertyList::parse(*bytes) : std::nullopt;
}

using LoadAhead = std::future<std::optional<PropertyList>>;

// Guards the table only. Waiting for a load taken from it happens after the lock is released.
std::mutex loadsAheadMutex;
std::unordered_map<std::string, LoadAhead> loadsAhead;

// Removes the entry it returns, because a future gives its result only once; a second load of the
// same path reads the file again. Both this and loadAhead use fullPath for the key, so they must
// keep doing so together.
std::optional<LoadAhead> takeLoadAhead(std::string_view path) {
    const std::lock_guard lock(loadsAheadMutex);
    const auto found = loadsAhead.find(fullPath(path));
    if (found == loadsAhead.end()) return std::nullopt;
    LoadAhead ahead = std::move(found->second);
    loadsAhead.erase(found);
    return ahead;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(std::string_view path) {
    auto ahead = takeLoadAhead(path);
    auto list = ahead ? ahead->get() : readAndParse(path);
    if (!list) reportMissing("property list", path);
    return list;
}

void PropertyList::loadAhead(std::string_view path) {
    std::string file = fullPath(path);
    // The lambda has its own copy of the path, since the original is moved into the table below.
    // The BackgroundWork is made on the calling thread, before the new one runs, and finished once
    // parsing is over.
    LoadAhead ahead = std::async(std::launch::async, [file, work = BackgroundWork()]() mutable {
        auto list = readAndParse(file);
        work.finish();
        return list;
    });
    const std::lock_guard lock(loadsAheadMutex);
    // A second load ahead of the same file replaces the first, and giving up a future from
    // std::async waits for its thread to end.
    loadsAhead.insert_or_assign(std::move(file), std::move(ahead));
}

void PropertyList::forgetLoadsAhead() {
    std::unordered_map<std::string, LoadAhead> forgotten;
    {
        const std::lock_guard lock(loadsAheadMutex);
        // The swap empties the table under the lock, but the futures are destroyed only at the end
        // of the function, after the lock is gone. Their destructors wait for loads still running.
        forgotten.swap(loadsAhead);
    }
}

std::string PropertyList::asString(std::string_view fallback) const {
    return isNull() || isContainer(type_) ? std::string(fallback) : text_;
}

double PropertyList::asDouble(double fallback) const {
    if (text_ == "true") return 1;
    if (text_ == "false") return 0;
    return parseNumber(text_).value_or(fallback);
}

int PropertyList::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, which would be undefined for a double beyond int: 1e10 gives
    // 2147483647, and 3.9 gives 3.
    return static_cast<int>(std::clamp<double>(asDouble(fallback), Limits::min(), Limits::max()));
}

bool PropertyList::asBool(bool fallback) const {
    return asDouble(fallback ? 1 : 0) != 0;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // One shared null value stands for whatever is missing, so lookups can be chained through
    // absent keys and still return a valid reference.
    static const PropertyList kAbsent;
    if (type_ != Type::Dictionary) return kAbsent;
    // A linear search in file order, so the first of two equal keys wins.
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found == items_.end() ? kAbsent : *found;
}

}  // namespace engine
