#pragma once
// The resource manifest "settings.xml" and its key/value table.
//
// The file holds one top-level element with one or more "Resources"
// elements (any letter case); every direct child of a Resources element is
// one entry: its element name (lower-cased) is the key, its "value"
// attribute (name in any case, the first one wins) the value, "" when it has
// none. Each Resources element fills the table from entry 0 again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "readers/ReadResult.h"
#include "readers/XmlReader.h"

inline constexpr int kManifestEntries = 400;
inline constexpr const char* kManifestFile = "settings.xml";

struct ManifestEntry {
  std::string key;  // lower case
  std::string value;
};

// Keys compared and hashed in any letter case, looked up without a copy.
struct ManifestKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const;
};
struct ManifestKeyEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

struct ManifestTable {
  std::array<ManifestEntry, kManifestEntries> entries;
  // Where each key's last entry is, so that the keys read on every frame are
  // found at once; FillManifest builds it with the entries (a table without it
  // is searched entry by entry).
  std::unordered_map<std::string, int, ManifestKeyHash, ManifestKeyEqual> last;
  // A number of its own for every table FillManifest fills (0: filled by
  // hand), so that a value read on every tick can be kept until it changes.
  uint64_t generation = 0;
};

// The game's table, filled once at start-up and only read afterwards.
extern ManifestTable Manifest;

// Fills `table` (cleared first) from a parsed manifest whose top element is
// `top`. Entries past the 400th of a Resources element are ignored with a
// warning.
ReadResult FillManifest(const sdXMLnode& top, const std::string& name, ManifestTable& table);

// Parses a manifest held in memory into `table`. A file without any element
// is refused; a refused file leaves `table` as it was.
ReadResult ReadResourceManifest(std::string_view bytes, const std::string& name, ManifestTable& table);

// Reads programFolder + "settings.xml" into Manifest. The game cannot run
// without it, so every failure here is meant to be fatal.
ReadResult LoadResourceManifest(const std::string& programFolder);

// The value stored for `key` (any letter case): field -1 gives the whole
// value, field n >= 0 the n-th comma-separated field counted from 0 with
// every double quote removed. "" when the key or the field is absent. With
// a key given twice the later entry wins.
std::string ManifestValue(std::string_view key, int field);
std::string ManifestValue(const ManifestTable& table, std::string_view key, int field);

// The field splitter on any text and any one-character separator. Field 0
// ends at the first separator found from the SECOND character on, so a text
// that starts with the separator has it inside field 0 (",5" has field 0
// ",5" and field 1 ""). Fields may be empty ("1,,2" has field 1 "").
// Double quotes are removed from the result; "" past the last field.
std::string FieldOf(std::string_view text, char separator, int index);
