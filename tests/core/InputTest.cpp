/*
 * Tests the global key and character tables that feed GameKeyHit, GameKeyDown, FirstKeyHit and
 * GameGetChar. SetUp flushes them because every test shares the same state.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Input.h"

class InputTables : public ::testing::Test {
 protected:
  void SetUp() override { GameFlushKeys(); }
};

TEST_F(InputTables, SeveralPressesBetweenTicksCountAsOneHit) {
  for (int i = 0; i < 3; ++i) input::KeyPressed('A');
  // FirstKeyHit reports only a counter of exactly 1. GameKeyHit reports once and clears the hit,
  // while the key stays down until it is released.
  EXPECT_EQ(FirstKeyHit(), -1) << "a counter of 3 is not a first hit";
  EXPECT_EQ(GameKeyHit('A'), 1);
  EXPECT_EQ(GameKeyHit('A'), 0);
  EXPECT_EQ(GameKeyDown('A'), 1);
  input::KeyReleased('A');
  EXPECT_EQ(GameKeyDown('A'), 0);
}

TEST_F(InputTables, FirstKeyHitIsTheLowestSinglePressAndClearsNothing) {
  input::KeyPressed(40);
  input::KeyPressed(13);
  EXPECT_EQ(FirstKeyHit(), 13);
  EXPECT_EQ(FirstKeyHit(), 13);
  EXPECT_EQ(AnyKeyHit(), 1);
  // AnyKeyHit used up the hit of 13, so 40 is now the lowest.
  EXPECT_EQ(FirstKeyHit(), 40);
}

TEST_F(InputTables, KeyCodesOutsideTheTableAreIgnored) {
  for (int code : {-1, 256, 100000}) {
    input::KeyPressed(code);
    EXPECT_EQ(GameKeyHit(code), 0);
    EXPECT_EQ(GameKeyDown(code), 0);
  }
  EXPECT_EQ(FirstKeyHit(), -1);
}

TEST_F(InputTables, CharacterQueueKeepsTheFirst256AndDropsTheRest) {
  // 300 characters are typed into a 256-slot queue; the last 44 are dropped, not the first.
  for (int i = 0; i < 300; ++i) input::CharTyped(32 + i % 90);
  EXPECT_EQ(input::CharsWaiting(), 256u);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(GameGetChar(), 32 + i % 90) << i;
  EXPECT_EQ(GameGetChar(), 0);
}

TEST_F(InputTables, CharacterQueueSurvivesCounterWrapAround) {
  auto& t = input::T();
  // Both counters start three below the unsigned maximum, so five writes wrap past zero and must
  // still read back in order.
  t.CharRead = t.CharWrite = std::numeric_limits<uint32_t>::max() - 2;
  for (int c : {'a', 'b', 'c', 'd', 'e'}) input::CharTyped(c);
  EXPECT_EQ(input::CharsWaiting(), 5u);
  for (int c : {'a', 'b', 'c', 'd', 'e'}) EXPECT_EQ(GameGetChar(), c);
  EXPECT_EQ(GameGetChar(), 0);
}

TEST_F(InputTables, FlushEmptiesEverything) {
  input::KeyPressed('Q');
  input::CharTyped('q');
  GameFlushKeys();
  EXPECT_EQ(GameKeyHit('Q'), 0);
  EXPECT_EQ(GameKeyDown('Q'), 0);
  EXPECT_EQ(GameGetChar(), 0);
  EXPECT_EQ(input::T().CharRead, 0u);
}
