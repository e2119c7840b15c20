/*
 * Shows the best-scores table. Load builds one slide line per entry of BestScores(), each carrying
 * its own copy of the entry. Logic advances the menu and the lines, and an OK click starts a
 * fade-out toward Next(). Draw reads each line's position and attached entry to print level, score
 * and name, lighting rows in their hold phase. Kill releases the lines and the menu.
 */
#include "players/HighScoresScreen.h"

#include <string>

#include "core/Game.h"
#include "core/GameFade.h"
#include "core/Globals.h"
#include "gfx/Text.h"
#include "platform/Draw.h"
#include "players/HighScore.h"
#include "players/NewHighScoreList.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"

namespace {
constexpr float kRowGap = 19;
constexpr float kLastRowY = 500;
constexpr float kColumnStep = 235;
constexpr float kRowDelayMs = 30;
constexpr float kSlideMs = 500;
constexpr float kHoldMs = 500;
constexpr int kHoldPhase = 2;
constexpr int kTextSize = 18;
constexpr int kColumnGap = 6;

// The game font size a name is drawn in: 18, or smaller when a long name
// would run into the moves column.
int NameFontSize(const std::string& name, int room) {
  // Tries 18, 16 and 14 in turn; a name too wide even at 14 is still drawn at 14.
  for (int size : {kTextSize, 16, 14})
    if (platform::TextWidth(GameFont(size), name) <= room) return size;
  return 14;
}
}  // namespace

THighScoresScreen& HighScoresScreen() {
  static THighScoresScreen screen;
  return screen;
}

void THighScoresScreen::Load() {
  name = "highscores";
  ImageLoad("bestscore.png", 0);
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
  NewMenu->AddNewLocalized(ManifestValue(kHighScoreOKButton, -1), GameFont(40));
  Game->FadeMusic = 0;
  SetSlideLines();
}

void THighScoresScreen::SetSlideLines() {
  w = col3 - col1;
  height = 0;
  SlideLines = std::make_unique<TSlideLineList>();
  float y = static_cast<float>(StartY);
  float x = static_cast<float>(col1);
  const auto fw = static_cast<float>(w);
  const TNewHighScoreList* table = BestScores();
  int row = 0;
  // Without a table the loop runs over an empty vector, so no lines are built and height stays 0.
  for (const THighScore& entry : table ? table->Items : std::vector<THighScore>{}) {
    // Even rows start left of the screen at -(w + 50), which is -202 with w = 152; odd rows start
    // at the right screen edge.
    const float from = row % 2 == 0 ? -(fw + 50) : static_cast<float>(ScreenWidth);
    // The last argument grows by kRowDelayMs per row (0, 30, 60, …), so the rows start one after
    // another.
    auto line = SlideLines->Add("", -(fw + 50), y, -fw, y, kRowDelayMs * static_cast<float>(row));
    line->AddPhaseSpecial(from, y, x, y, kSlideMs);
    // This third phase is kHoldPhase (index 2), the only one in which Draw lights a row.
    line->AddPhaseSpecial(x, y, x, y, kHoldMs);
    line->AttachObject(std::make_shared<THighScore>(entry));
    y += kRowGap;
    height += static_cast<int>(kRowGap);
    // Rows sit at y 120 to 500: after row index 20, y becomes 519 and wraps, so each column holds
    // 21 rows, the next one 235 further right.
    if (y > kLastRowY) {
      y = static_cast<float>(StartY);
      x += kColumnStep;
    }
    ++row;
  }
  SlideLines->Start();
}

void THighScoresScreen::Start() {
  TScreen::Start();
  Game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
}

TScreen* THighScoresScreen::Next() const { return Destination ? Destination : Game->ExitScreen.get(); }

void THighScoresScreen::Logic() {
  TScreen::Logic();
  NewMenu->Manage();
  // The Active check keeps a fade already running from being started again on each frame.
  if (NewMenu->Clicked(kHighScoreOKButton) && !Game->GameFade.Active) {
    Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0);
    Game->DestinationTScreen = Next();
  }
  SlideLines->Manage();
}

void THighScoresScreen::Draw() {
  TScreen::Draw();
  if (NewMenu) NewMenu->Draw(0, 0);
  platform::SetBlend(platform::Blend::Alpha);
  const float nameOffset = static_cast<float>(col2 - col1);
  const float scoreOffset = static_cast<float>(col3 - col1);
  for (const auto& line : SlideLines->Lines) {
    if (line->Active && line->CurrentPhase == kHoldPhase) {
      // A ratio of 0 gives 100 and a ratio of 1 gives 255 for red and blue, with green held at
      // 255.
      const float light = 100.0f + 155.0f * line->GetRatio();
      platform::SetColor(static_cast<int>(light), 255, static_cast<int>(light));
    } else {
      platform::SetColor(0, 0, 0);
    }
    // Every line has an entry attached in SetSlideLines.
    const auto* entry = static_cast<const THighScore*>(line->AttachedObject.get());
    const float lx = line->GetX(), ly = line->GetY();
    platform::SetFont(GameFont(kTextSize));
    DrawTextShadowed(lx, ly, std::to_string(entry->level), 0);
    DrawTextShadowed(lx + scoreOffset, ly, std::to_string(entry->score), 0);
    // Room is col3 - col2 - 6 = 74 with the default columns.
    const int nameSize = NameFontSize(entry->name, col3 - col2 - kColumnGap);
    platform::SetFont(GameFont(nameSize));
    // A smaller name sits on the same baseline as its row.
    const float lower = static_cast<float>(platform::FontHeight(GameFont(kTextSize)) -
                                           platform::FontHeight(GameFont(nameSize)));
    DrawTextShadowed(lx + nameOffset, ly + lower * 0.75f, entry->name, 0);
  }
  // Back to white so later drawing is not tinted by the last row's colour.
  platform::SetColor(255, 255, 255);
}

// Escape sets the destination at once, without the fade the OK button starts.
int THighScoresScreen::SetEscDestination() {
  Game->DestinationTScreen = Next();
  return 0;
}

void THighScoresScreen::Kill() {
  TScreen::Kill();
  SlideLines.reset();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
  Question.reset();
}
