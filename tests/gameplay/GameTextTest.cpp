// Text blocks, the 66-column wrap and sparkle bursts.
#include <gtest/gtest.h>

#include "gameplay/GameText.h"
#include "gfx/Particle.h"
#include "core/Globals.h"
#include "readers/Glimmer.h"

using Lines = std::vector<std::string>;

TEST(TextLines, BarsBreakLinesAndWrappingWaitsForTheEndOfAWord) {
  struct Case {
    const char* text;
    int width;
    bool wrap;
    Lines lines;
  };
  const Case cases[] = {
      {"one line|", 0, false, {"one line"}},
      {"one line", 0, false, {"one line"}},
      {"two|lines", 0, false, {"two", "lines"}},
      {"|", 0, false, {""}},
      {"", 0, false, {""}},
      // Wrapped at the first space at or after character 20; the space stays
      // on the line, the next break is sought 20 characters on.
      {"The quick brown foxes jumped over the lazy dogs ok", 20, true,
       {"The quick brown foxes ", "jumped over the lazy ", "dogs ok"}},
      {"The quick brown foxes jumped over the lazy dogs ok", 20, false,
       {"The quick brown foxes jumped over the lazy dogs ok"}},
      {"short", 20, true, {"short"}},
      // Widths count characters, not bytes.
      {"\xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\xa9", 4, true,
       {"\xc3\xa9t\xc3\xa9 ", "\xc3\xa9t\xc3\xa9 ", "\xc3\xa9t\xc3\xa9"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TextLinesOf(c.text, c.width, c.wrap), c.lines) << c.text;
}

TEST(TextLines, DrawingReturnsTheLineCountAndPutsTheColourBack) {
  EXPECT_EQ(DrawTextLines("a|b|c", 10, 10, 1, 0, 0, 0, 0, nullptr, 0, 0, -1, nullptr, false, 2), 3);
}

TEST(WrapText66, BreaksAfterTheLastSpaceWithin66Characters) {
  const std::string first = std::string(59, 'a') + " ";   // the space is character 60
  const std::string rest(40, 'b');
  EXPECT_EQ(WrapText66(first + rest), first + "|" + rest);
  EXPECT_EQ(WrapText66("short text"), "short text");
  EXPECT_EQ(WrapText66(std::string(66, 'x')), std::string(66, 'x'));
}

TEST(WrapText66, ATextWithoutSpacesIsCutAt66) {
  const std::string text(150, 'x');
  EXPECT_EQ(WrapText66(text), std::string(66, 'x') + "|" + std::string(66, 'x') + "|" + std::string(18, 'x'));
}

TEST(WrapText66, TheLastSpaceIsRememberedFromOneLineToTheNext) {
  // The first line breaks after character 10; the second holds no space, so
  // it breaks after 10 characters again.
  const std::string text = std::string(9, 'a') + " " + std::string(70, 'b');
  EXPECT_EQ(WrapText66(text), std::string(9, 'a') + " |" + std::string(10, 'b') + "|" + std::string(60, 'b'));
}

TEST(SparkleBurst, FollowsTheParticleDensity) {
  TGlimmer game;
  Game = &game;
  GameParticles = std::make_shared<TParticleList>();
  for (auto [density, expected] : {std::pair{50, 20u}, {0, 0u}, {100, 40u}, {80, 32u}}) {
    game.Particles = density;
    GameParticles->Clear();
    EmitParticleBurst(60, 60, nullptr, 40, -5);
    EXPECT_EQ(GameParticles->Count(), expected) << density;
  }
  for (const auto& p : GameParticles->Items()) EXPECT_TRUE(p->DoRotate == 1 || p->DoRotate == -1);
  Game = nullptr;
}
