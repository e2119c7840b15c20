// The map file writer and its reader: round trip, the tag search, refusals.
#include <gtest/gtest.h>

#include "MapFile.h"

using namespace levels;

namespace {

// Values are below 400 and layers are offset by 101. The first cell of each layer gets 16000 added
// so that its high byte is not zero: layer 1 starts with 16101.
MapData Sample(int w, int h) {
  MapData m;
  m.width = w;
  m.height = h;
  for (int layer = 0; layer < kLayers; ++layer)
    for (int i = 0; i < w * h; ++i) m.cells[layer].push_back((i * 37 + layer * 101) % 400 + (i == 0 ? 16000 : 0));
  return m;
}

}  // namespace

TEST(MapFile, RoundTripKeepsEveryValueAndTheSize) {
  for (auto [w, h] : {std::pair{17, 13}, {100, 100}, {1, 1}, {70, 79}}) {
    const MapData m = Sample(w, h);
    const std::string bytes = WriteMap(m);
    // Four chunks, each a 42-byte header plus two bytes per cell: 17 x 13 gives 4 * (42 + 442) =
    // 1936 bytes.
    EXPECT_EQ(bytes.size(), static_cast<std::size_t>(4 * (42 + 2 * w * h)));
    std::string error;
    auto back = ReadMap(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, m) << w << " x " << h;
  }
}

TEST(MapFile, LayoutFollowsTheChunkHeaders) {
  const std::string bytes = WriteMap(Sample(17, 13));
  const std::size_t f = *FindTag(bytes, "FRINGE");
  EXPECT_EQ(f, 0u);
  // FRINGE is written first, its name padded with zero bytes to eight. The width is at byte 22 and
  // the height at byte 26.
  EXPECT_EQ(bytes.substr(0, 8), std::string("FRINGE\0\0", 8));
  EXPECT_EQ(static_cast<unsigned char>(bytes[f + 22]), 17);
  EXPECT_EQ(static_cast<unsigned char>(bytes[f + 26]), 13);
  // The first tile is stored low byte first.
  const std::size_t o = *FindTag(bytes, "OBJECT");
  // 16101 splits into low byte 229 and high byte 62, which come right after the 42-byte header.
  EXPECT_EQ(static_cast<unsigned char>(bytes[o + 42]), (16000 + 101) % 256);
  EXPECT_EQ(static_cast<unsigned char>(bytes[o + 43]), (16000 + 101) / 256);
}

TEST(MapFile, TagSearchNeverReexaminesAFailedByte) {
  // In "FRFRI", F and R match and the second F fails against I. The search resumes after that
  // byte, so no match starts at it. In "FRxFRI" the expected result is 3, where FRI begins.
  EXPECT_FALSE(FindTag("FFRI", "FRINGE"));
  EXPECT_FALSE(FindTag("FRFRI", "FRINGE"));    // the F that failed as a third letter is not a first letter
  EXPECT_EQ(FindTag("FRxFRI", "FRINGE"), 3u);
  EXPECT_EQ(FindTag("..SKY", "SKY"), 2u);
  EXPECT_FALSE(FindTag("SK", "SKY"));
}

TEST(MapFile, BrokenFilesAreRefused) {
  const std::string good = WriteMap(Sample(17, 13));
  std::string error;
  // Dropping the last byte, renaming the SKY tag, or writing 101 into FRINGE's width byte each
  // make ReadMap refuse with its own message.
  EXPECT_FALSE(ReadMap(good.substr(0, good.size() - 1), error));
  EXPECT_NE(error.find("run past the end"), std::string::npos) << error;
  std::string noSky = good;
  noSky.replace(noSky.find("SKY"), 3, "SKX");
  EXPECT_FALSE(ReadMap(noSky, error));
  EXPECT_NE(error.find("SKY layer is missing"), std::string::npos) << error;
  std::string wide = good;
  wide[22] = static_cast<char>(101);
  EXPECT_FALSE(ReadMap(wide, error));
  EXPECT_NE(error.find("outside 1..100"), std::string::npos) << error;
}
