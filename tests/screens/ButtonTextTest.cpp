// Every language's texts on the title, options and character select
// screens, measured against the boxes they must stay in: each button label
// inside its button, no two buttons on one another, the heading, the
// welcome name and the waving character clear of the buttons. Also draws
// the title in each language side by side (docs/screens/title_languages.png
// when GLIMMER_SHOTS_DIR is set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "FrontFixture.h"
#include "core/Globals.h"
#include "gfx/Text.h"
#include "platform/Display.h"
#include "players/LevelState.h"
#include "players/PlayerManagerNew.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "screens/CharacterSelect.h"
#include "screens/GameScreens.h"
#include "screens/Options.h"
#include "screens/TitleScreen.h"
#include "screens/TitleState.h"
#include "ui/GameDialogs.h"
#include "ui/MenuNew.h"

using namespace fronttest;

namespace {

struct Box {
  int x, y, w, h;
  bool Inside(const Box& outer) const {
    return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
  }
  bool Meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x << "," << b.y << " " << b.w << "x" << b.h << ")";
}

const Box kScreen{0, 0, 800, 600};

// The face of a localised button, and the box its label may use: the middle
// piece and 16 pixels into each rounded end, where the end is still tall
// enough for a line of text.
constexpr int kIntoEnd = 16;
Box Face(const TLocalizedButton& b) { return {b.Px, b.Py, b.HighlightWidth(), b.HitHeight()}; }
Box LabelRoom(const TLocalizedButton& b) {
  const int end = b.Image_Left_Highlight ? b.Image_Left_Highlight->w : 0;
  return {b.Px + end - kIntoEnd, b.Py, b.Image_Middle_Highlight->w + 2 * kIntoEnd, b.HitHeight()};
}
// Where the label is drawn (as TLocalizedButton::Draw places it).
Box Label(const TLocalizedButton& b) {
  const int textW = platform::TextWidth(b.Font, b.sLabel), textH = platform::FontHeight(b.Font);
  const int cx = b.Px + b.Image_Left_Highlight->w + b.Image_Middle_Highlight->w / 2;
  return {cx - textW / 2, b.Py + (b.Image_Middle_Highlight->h - textH) / 2, textW, textH};
}

std::vector<std::shared_ptr<TLocalizedButton>> LocalizedButtons(const TMenu& menu) {
  std::vector<std::shared_ptr<TLocalizedButton>> out;
  for (const auto& item : menu.Items)
    if (auto b = std::dynamic_pointer_cast<TLocalizedButton>(item)) out.push_back(b);
  return out;
}

// Every label inside its button and no two buttons on one another; returns the faces.
std::vector<Box> CheckMenu(const TMenu& menu, const std::string& where) {
  std::vector<Box> faces;
  for (const auto& b : LocalizedButtons(menu)) {
    SCOPED_TRACE(where + " " + b->name + " \"" + b->sLabel + "\"");
    EXPECT_FALSE(b->sLabel.empty());
    EXPECT_TRUE(Face(*b).Inside(kScreen)) << Face(*b);
    EXPECT_TRUE(Label(*b).Inside(LabelRoom(*b))) << "label " << Label(*b) << " in " << LabelRoom(*b);
    for (const Box& other : faces) EXPECT_FALSE(Face(*b).Meets(other)) << Face(*b) << " on " << other;
    faces.push_back(Face(*b));
  }
  return faces;
}

Box TextBox(const platform::FontPtr& font, const std::string& text, int x, int y, bool centred) {
  const int w = platform::TextWidth(font, text);
  return {centred ? x - w / 2 : x, y, w, platform::FontHeight(font)};
}

// The whole last frame as a picture.
platform::TexturePtr GrabScreen() {
  std::vector<uint8_t> rgba(800 * 600 * 4);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const uint32_t p = platform::ReadPixel(x, y);
      uint8_t* o = &rgba[(y * 800 + x) * 4];
      o[0] = static_cast<uint8_t>(p >> 16);
      o[1] = static_cast<uint8_t>(p >> 8);
      o[2] = static_cast<uint8_t>(p);
      o[3] = 255;
    }
  return platform::CreateTexture(800, 600, rgba.data());
}

using EveryLanguage = FrontTest;

}  // namespace

TEST_F(EveryLanguage, TextsStayInsideTheirButtonsAndNothingOverlaps) {
  WriteProfile("Wendy", 0, FreshLevelStatus(57));
  StartGame([&] { game->ProfileName = "Wendy"; });
  ToTitle();
  MoveTo(799, 599);   // the pointer out of the way: no button lit
  TTitleScreen& title = TitleScreen();
  std::vector<platform::TexturePtr> titles;
  std::vector<std::string> names;
  for (const char* code : {"0", "1", "2", "3", "4", "5"}) {
    ASSERT_TRUE(SetLanguage(code, game->ProgramFolder, [&](const LanguageRow& row) {
      game->Language = row.index;
      game->LanguagePath = row.path;
    }));
    const std::string language = game->LanguagePath;
    SCOPED_TRACE(language);

    // The title: main menu, heading, welcome name and character.
    title.Kill();
    title.Load();
    title.Start();
    SettleFade();
    Frames(2);
    const auto faces = CheckMenu(*title.NewMenu, "title");
    EXPECT_EQ(faces.size(), 6u);
    const std::string heading = Localize("mainmenu");
    const Box headingBox =
        TextBox(GameFont(HeadingFontSize(heading)), heading, static_cast<int>(kHeadingX), static_cast<int>(kHeadingY),
                false);
    EXPECT_TRUE(headingBox.Inside(kScreen)) << heading << " " << headingBox;
    // The widest name a player can have, where the welcome goes.
    const Box welcome = TextBox(GameFont(28), "WWWWWWWWWW", SettingInt(ManifestValue("titlecharacterwelcome", 0)),
                                SettingInt(ManifestValue("titlecharacterwelcome", 1)), true);
    const Box character{SettingInt(ManifestValue("titlecharactersprite", 0)) - 24,
                        SettingInt(ManifestValue("titlecharactersprite", 1)) - 24, 48, 48};
    EXPECT_TRUE(welcome.Inside(kScreen)) << welcome;
    EXPECT_FALSE(welcome.Meets(character));
    for (const Box& face : faces) {
      EXPECT_FALSE(headingBox.Meets(face)) << "heading " << headingBox << " on " << face;
      EXPECT_FALSE(welcome.Meets(face)) << "welcome " << welcome << " on " << face;
      EXPECT_FALSE(character.Meets(face)) << "character " << character << " on " << face;
    }
    game->ScreenDraw();
    titles.push_back(GrabScreen());
    names.push_back(language);

    // The dialogs the title opens.
    auto prompt = CreateNamePrompt(0);
    prompt->Start();
    CheckMenu(*prompt->NewMenu, "name prompt");
    prompt->Kill();
    auto manager = OpenPlayerManager();
    CheckMenu(*manager->NewMenu, "player manager");
    manager->Kill();

    // Options: its two buttons clear of the sliders and the check box.
    TOptions& options = OptionsScreen();
    options.Load();
    const auto optionFaces = CheckMenu(*options.NewMenu, "options");
    EXPECT_EQ(optionFaces.size(), 2u);
    auto box = options.NewMenu->FindButton("fullscreen");
    ASSERT_TRUE(box);
    const Box boxFace{static_cast<int>(box->x), static_cast<int>(box->y), box->w, box->h};
    const Box music{static_cast<int>(options.MusicSlider->x), static_cast<int>(options.MusicSlider->y) - 24,
                    options.MusicSlider->w, options.MusicSlider->h + 24};
    const Box sound{static_cast<int>(options.SoundSlider->x), static_cast<int>(options.SoundSlider->y) - 24,
                    options.SoundSlider->w, options.SoundSlider->h + 24};
    for (const Box& face : optionFaces)
      for (const Box& other : {boxFace, music, sound}) EXPECT_FALSE(face.Meets(other)) << face << " on " << other;
    EXPECT_FALSE(music.Meets(sound));
    EXPECT_FALSE(boxFace.Meets(music));
    EXPECT_FALSE(boxFace.Meets(sound));
    options.Kill();

    // Character select: the OK button below the characters and the instruction.
    TCharacterSelect& select = CharacterSelectScreen();
    select.Load();
    const auto selectFaces = CheckMenu(*select.NewMenu, "character select");
    ASSERT_EQ(selectFaces.size(), 1u);
    const Box pictures{kCharactersX, kCharactersY, platform::Info(select.imgCharacters).width,
                       platform::Info(select.imgCharacters).height};
    const Box frames{kSelectionX[0], kSelectionY, kSelectionX[5] + platform::Info(select.imgSelectionBox).width -
                                                      kSelectionX[0],
                     platform::Info(select.imgSelectionBox).height};
    EXPECT_FALSE(selectFaces[0].Meets(pictures));
    EXPECT_FALSE(selectFaces[0].Meets(frames));
    EXPECT_TRUE(frames.Inside(kScreen));
    select.Kill();
  }

  // The title in the six languages, side by side: no two alike.
  platform::BeginFrame();
  platform::SetClearColor(40, 40, 40);
  platform::Clear();
  platform::SetFont(GameFont(16));
  for (size_t i = 0; i < titles.size(); ++i) {
    const float x = static_cast<float>(i % 3) * 800.0f / 3.0f, y = 60.0f + static_cast<float>(i / 3) * 240.0f;
    platform::SetScale(1.0f / 3.0f, 1.0f / 3.0f);
    platform::DrawImage(titles[i], x, y + 20);
    platform::SetScale(1, 1);
    platform::DrawText(names[i], x + 4, y + 2);
  }
  const char* shots = std::getenv("GLIMMER_SHOTS_DIR");
  const std::string sheet = (shots && *shots) ? std::string(shots) + "/title_languages.png" : dir.File("sheet.png");
  platform::Present(0);
  EXPECT_TRUE(platform::SaveScreenshot(sheet));
  // Tiles differ where the labels are (the main menu's column).
  auto column = [](int tile) {
    std::vector<uint32_t> pixels;
    const int x0 = (tile % 3) * 800 / 3 + 90, y0 = 60 + (tile / 3) * 240 + 20 + 57;
    for (int y = y0; y < y0 + 110; ++y)
      for (int x = x0; x < x0 + 85; ++x) pixels.push_back(platform::ReadPixel(x, y));
    return pixels;
  };
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b) EXPECT_NE(column(a), column(b)) << names[a] << " and " << names[b];
}
