// Level map files: tag search, validation, reading into the tile map, and
// the tile accessors.
#include <cstdint>

#include "FuzzSink.h"
#include "readers/LevelMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsBytes(data, size);
  // Each layer tag is searched for in the raw bytes; a tag that is not found contributes the
  // fallback 7 instead.
  for (const char* layer : {"FRINGE", "OBJECT", "BASE", "SKY"}) Sink(FindMapTag(bytes, layer).value_or(7));

  LevelMapInfo info;
  // The bytes are read into aMap and info; only a successful read must satisfy the checks below.
  ReadResult r = ReadLevelMap(bytes, "fuzz.map", aMap, info);
  Sink(r.ok + r.message.size());
  if (r.ok) {
    // On success the size must be within 1..kMapSize each way, the glimmer count cannot exceed the
    // cell count, and any gate that is set must lie inside the map; otherwise the run traps.
    const bool sane = info.width >= 1 && info.width <= kMapSize && info.height >= 1 && info.height <= kMapSize &&
                      info.glimmerTotal <= info.width * info.height &&
                      (!info.gateTop.IsSet() || (info.gateTop.x < info.width && info.gateTop.y < info.height)) &&
                      (!info.gateEntrance.IsSet() ||
                       (info.gateEntrance.x < info.width && info.gateEntrance.y < info.height));
    if (!sane) __builtin_trap();
  }
  // Tile accessors at pixel positions taken from the input.
  for (std::size_t i = 0; i + 9 <= size && i < 90; i += 9) {
    // Up to ten 9-byte records: bytes 0-3 and 4-7 are copied as native ints for the pixel
    // position, and byte 8 is read as a signed layer, so negative and huge values reach the
    // accessors.
    int px, py;
    __builtin_memcpy(&px, data + i, 4);
    __builtin_memcpy(&py, data + i + 4, 4);
    const int layer = static_cast<std::int8_t>(data[i + 8]);
    // px ^ py is written and then read back at the same position and layer.
    SetMapTile(px, py, layer, px ^ py);
    Sink(static_cast<std::size_t>(GetMapTile(px, py, layer)));
  }
  return 0;
}
