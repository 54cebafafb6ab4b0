#pragma once

// The preference store's file format: a header line, one record per entry
// with the byte lengths of key and value, and a CRC-32 trailer over
// everything before it:
//
//     TWPREFS 1
//     2
//     i 4 2
//     GOLD25
//     s 4 5
//     NAMEHello
//     CRC 1a2b3c4d
//
// Keys and strings are stored as raw bytes, so any value survives unchanged.
// Integers are decimal and floats the shortest text that reads back exactly.
// A torn, truncated or otherwise damaged file fails the checksum or the
// structure check and is rejected as a whole.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One stored value: its alternative is its kind.
using PrefValue = std::variant<int, float, std::string>;
using PrefEntries = std::map<std::string, PrefValue, std::less<>>;

namespace PrefFile {

std::string encode(const PrefEntries& entries);

/// Bytes one entry takes in the file, and the bytes the file takes beside
/// its entries when it holds `count` of them: encode() writes exactly
/// fileOverhead(count) plus the entries' sizes.
std::size_t entrySize(std::string_view key, const PrefValue& value);
std::size_t fileOverhead(std::size_t count);

/// The entries of a complete, undamaged file; none otherwise.
std::optional<PrefEntries> decode(std::string_view text);

/// A value as text: an int in decimal, a float in its shortest exact form,
/// a string as it is.
std::string format(const PrefValue& value);

}  // namespace PrefFile
}  // namespace engine
