#include "readers/Manifest.h"

#include "readers/DataFile.h"
#include "readers/TextCase.h"

ManifestTable Manifest;

std::string FieldOf(std::string_view text, char separator, int index) {
  if (index < 0) return "";
  // Positions count from 1 as in the original walk: field 0 is 1..b-1,
  // field j > 0 is a+1..b-1, where b is the next separator found from a+1.
  const std::size_t len = text.size();
  std::size_t a = 1;
  for (int j = 0;; ++j) {
    if (a > len) return "";  // past the last field: every further field is empty
    std::size_t found = text.find(separator, a);  // 0-based index a is 1-based a+1
    const std::size_t b = found == std::string_view::npos ? len + 1 : found + 1;
    if (j == index) {
      const std::size_t from = j == 0 ? 0 : a;  // 0-based start
      std::string field;
      for (std::size_t i = from; i + 1 < b; ++i)
        if (text[i] != '"') field += text[i];
      return field;
    }
    a = b;
  }
}

ReadResult FillManifest(const sdXMLnode& top, const std::string& name, ManifestTable& table) {
  ReadResult result;
  table = ManifestTable{};
  bool anyResources = false;
  for (const auto& child : top.children) {
    if (AsciiLower(child->Tag) != "resources") continue;
    anyResources = true;
    int index = 0;
    for (const auto& entry : child->children) {
      if (index == kManifestEntries) {
        result.warnings.push_back(name + ": more than " + std::to_string(kManifestEntries) +
                                  " entries in one Resources element; the rest are ignored");
        break;
      }
      table.entries[index].key = AsciiLower(entry->Tag);
      table.entries[index].value = entry->Attribute("value", "");
      ++index;
    }
  }
  static uint64_t filled = 0;
  table.generation = ++filled;
  // The last entry of a key counts: the entry with the highest index.
  for (int i = 0; i < kManifestEntries; ++i) {
    const std::string& key = table.entries[static_cast<std::size_t>(i)].key;
    if (!key.empty()) table.last[key] = i;
  }
  if (!anyResources) result.warnings.push_back(name + ": no Resources element; the manifest is empty");
  return result;
}

ReadResult ReadResourceManifest(std::string_view bytes, const std::string& name, ManifestTable& table) {
  XmlParseResult parsed = XmlParse(bytes, name);
  if (!parsed.status.ok) return parsed.status;
  if (!parsed.top) return ReadResult::Fail("Error loading file " + name + ": it holds no XML element");
  return FillManifest(*parsed.top, name, table);
}

ReadResult LoadResourceManifest(const std::string& programFolder) {
  std::string bytes, path;
  ReadResult r = ReadDataFile(programFolder, kManifestFile, bytes, path);
  if (!r.ok) return r;
  return ReadResourceManifest(bytes, path, Manifest);
}

namespace {
// `stored` is a key as the table holds it (lower case).
bool SameKey(const std::string& stored, std::string_view key) {
  if (stored.size() != key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (stored[i] != AsciiLower(key[i])) return false;
  return true;
}
}  // namespace

std::size_t ManifestKeyHash::operator()(std::string_view key) const {
  std::size_t h = 14695981039346656037ull;
  for (char c : key) h = (h ^ static_cast<unsigned char>(AsciiLower(c))) * 1099511628211ull;
  return h;
}

bool ManifestKeyEqual::operator()(std::string_view a, std::string_view b) const { return EqualNoCase(a, b); }

std::string ManifestValue(const ManifestTable& table, std::string_view key, int field) {
  // The last entry of a key counts. Some keys are read on every frame, so
  // the look-up allocates nothing.
  const ManifestEntry* found = nullptr;
  if (!table.last.empty()) {
    if (auto at = table.last.find(key); at != table.last.end()) found = &table.entries[static_cast<std::size_t>(at->second)];
  } else {
    for (auto e = table.entries.rbegin(); e != table.entries.rend() && !found; ++e)
      if (SameKey(e->key, key)) found = &*e;
  }
  if (!found) return {};
  if (field == -1) return found->value;
  if (field >= 0) return FieldOf(found->value, ',', field);
  return {};
}

std::string ManifestValue(std::string_view key, int field) { return ManifestValue(Manifest, key, field); }
