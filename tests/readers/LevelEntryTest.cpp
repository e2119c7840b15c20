#include <gtest/gtest.h>

#include "readers/LevelEntry.h"

TEST(LevelEntry, FieldsAndMapFileOfALevelLine) {
  const std::string line = "First \"Steps\":lvl1:level01:2:1:112:430";
  EXPECT_EQ(LevelFieldOf(line, kLevelName), "First Steps");
  EXPECT_EQ(LevelFieldOf(line, kLevelSeason), "2");
  EXPECT_EQ(LevelFieldOf(line, kLevelY), "430");
  EXPECT_EQ(LevelFieldOf("Short:x", kLevelX), "");
  EXPECT_EQ(LevelMapFile(line), "level01.map");

  const char* refused[] = {"A:b:../../etc/passwd:0", "A:b:maps/level01:0", "A:b:maps\\level01:0",
                           "A:b::0", "A:b", ""};
  for (const char* l : refused) EXPECT_EQ(LevelMapFile(l), std::nullopt) << l;
  // A leading ":" stays inside the name field, so the map is field 3 here.
  EXPECT_EQ(LevelMapFile(":x:y:z"), "z.map");
  // From a fuzz run: a name ending in "." is a plain name; the ".." that
  // appears with ".map" is inside one file name and climbs nowhere.
  EXPECT_EQ(LevelMapFile("Name:path:<File Path.:0"), "<File Path..map");
  // Quotes are removed before the check, as for every field.
  EXPECT_EQ(LevelMapFile("A:b:\"level02\":0"), "level02.map");
}
