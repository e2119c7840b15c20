// The resource manifest: the XML reader, the table filling, the value and
// field look-ups.
#include <cstdint>
#include <memory>

#include "FuzzSink.h"
#include "readers/Manifest.h"

namespace {

void Walk(const sdXMLnode& node, int& budget) {
  if (--budget < 0) return;
  Sink(node.path().size() + node.Tag.size() + node.Value.size() + node.endtag.size());
  for (const sdXMLattr& a : node.attrs) Sink(a.name.size() + a.Value.size() + (a.parent == &node));
  for (const auto& child : node.children) Walk(*child, budget);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsBytes(data, size);

  XmlParseResult parsed = XmlParse(bytes, "settings.xml");
  if (parsed.top) {
    int budget = 200;
    Walk(*parsed.top, budget);
    Sink(parsed.top->Attribute("value", "none").size());
  }

  static ManifestTable table;
  ReadResult r = ReadResourceManifest(bytes, "settings.xml", table);
  Sink(r.ok + r.message.size() + r.warnings.size());
  if (r.ok) {
    // A look-up scans the whole table, so only a few of them per input; the
    // field walk is fuzzed on the stored values directly.
    Sink(ManifestValue(table, table.entries[0].key, -1).size() + ManifestValue(table, "PlayerDelay", 2).size());
    for (int i = 0; i < 6; ++i)
      for (int field = 0; field < 16; ++field) Sink(FieldOf(table.entries[i].value, ',', field).size());
  }

  // The splitter on the raw bytes, with the separator and the field number
  // taken from the input.
  if (size >= 2) {
    const char separator = static_cast<char>(data[0]);
    const int index = static_cast<std::int8_t>(data[1]);
    Sink(FieldOf(bytes.substr(2), separator, index).size());
  }
  return 0;
}
