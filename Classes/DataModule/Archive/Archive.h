// Reading, writing and converting keyed archives in memory. ZipHeader.h describes the layout.
#pragma once

#include <optional>
#include <span>

#include "DataModule/Archive/ZipHeader.h"

namespace nubbo::archive {

struct Entry {
    std::string name;
    std::string content;
};

/// The digest that guards an entry, in lowercase hexadecimal. It covers the text up to its first zero byte only.
std::string md5(std::string_view text);

/// Empty when the entry does not inflate to at most its claimed size, or does not match its digest.
std::optional<std::string> readEntry(std::string_view file, const Directory& directory, const ZipHeader& header);

/// Whether the archive's headers read under the key, and every entry that they name reads.
bool isWhole(std::string_view file, std::string_view key);

/// The first half of `filler` goes before the entries and the second after the headers.
/// Empty when the entries or the filler are beyond the format's limits, or the filler is too short to mask with.
std::optional<std::string> write(std::span<const Entry> entries, std::string_view filler, std::string_view key);

/// Masks the headers that `directory` found anew for another key. Every other byte stays.
void changeKey(std::string& file, const Directory& directory, std::string_view key);

}  // namespace nubbo::archive
