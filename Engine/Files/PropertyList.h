#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Files/Files.h"

namespace engine {

/// A value of an XML property list. Reading is forgiving: what is absent is a null value, and a value that cannot be
/// read as the type asked for gives the fallback, as in `list["metadata"]["scale"].asFloat(1)`.
class PropertyList {
public:
    enum class Type { Null, Dictionary, Array, String, Number, Bool };

    /// Empty when the bytes are no property list, or nest unreasonably deep.
    static std::optional<PropertyList> parse(ByteView bytes);
    /// Reports a file that is missing or damaged.
    static std::optional<PropertyList> load(std::string_view path);
    /// Reads and parses the file on a thread of its own, for a load that will soon be asked for: that load then takes
    /// the result, waiting for it if need be, and reports as it would have.
    static void loadAhead(std::string_view path);
    /// Drops the loads ahead that nobody asked for, once they are done.
    static void forgetLoadsAhead();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }

    /// Numbers, strings of digits and truth values are all read as one another.
    std::string asString(std::string_view fallback = {}) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    /// The values of an array or a dictionary, in the order of the file.
    const std::vector<PropertyList>& getItems() const { return items_; }
    /// What this value is called in the dictionary that holds it.
    const std::string& getKey() const { return key_; }
    const PropertyList& operator[](std::string_view key) const;
    bool contains(std::string_view key) const { return !(*this)[key].isNull(); }

private:
    class Builder;

    Type type_ = Type::Null;
    std::string key_;
    std::string text_;
    std::vector<PropertyList> items_;
};

}  // namespace engine
