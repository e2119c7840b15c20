// Language files: encoding detection, decoding, line splitting, look-ups.
#include <cstdint>
#include <string>

#include "FuzzSink.h"
#include "readers/Localization.h"
#include "readers/TextFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsBytes(data, size);

  static LocalizationTable table;
  table = LocalizationTable{};
  ReadResult r = ReadLocalization(std::string(bytes), "menus.txt", table);
  Sink(r.ok + r.warnings.size());
  for (int i = 0; i < 4; ++i) Sink(Localize(table, table.keys[i]).size());
  Sink(Localize(table, "mainmenu").size() + Localize(table, "").size());

  // Every decoder on the same bytes, whatever their mark says.
  for (int encoding = kEncodingNone; encoding <= kEncodingUtf16LE; ++encoding) {
    TextStream stream{std::string(bytes), encoding};
    int lines = 0;
    while (!stream.Eof() && lines < 4096) {
      Sink(stream.ReadLine().size());
      ++lines;
    }
  }
  return 0;
}
