// The title menu and the game's dialogs as a player sees them, drawn on the
// headless canvas and compared with committed pictures. Set
// GLIMMER_UPDATE_GOLDEN=1 to write new pictures (then look at them).
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiFixture.h"
#include "core/ErrorReport.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "ui/GameDialogs.h"
#include "ui/MenuNew.h"
#include "ui/WidgetSupport.h"

namespace {

// Each test builds one screen over the title picture, drives it with the fixture's pointer and
// keys, then draws it and compares it with a committed picture; `background` is loaded once per
// test.
class GoldenTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    background = LoadImageOrFail(ui::ImageFile("mainmenu.png"), -1);
  }
  // Draws the title picture and whatever `draw` adds, then compares.
  void Expect(const std::string& name, const std::function<void()>& draw) {
    platform::BeginFrame();
    // The state is reset and the frame is cleared to black so nothing drawn by an earlier test or
    // frame leaks into the comparison.
    platform::ResetState();
    platform::SetClearColor(0, 0, 0);
    platform::Clear();
    // The title picture is drawn without blending so none of its alpha mixes with the black clear;
    // alpha blending is then switched back on for the widgets that `draw` adds.
    platform::SetBlend(platform::Blend::Solid);
    platform::DrawImage(background, 0, 0);
    platform::SetBlend(platform::Blend::Alpha);
    draw();
    const std::string golden = std::string(GLIMMER_UI_GOLDEN_DIR) + "/" + name;
    const std::string actual = "ui_golden_actual_" + name;
    // The screenshot is saved before the branch, so the same file serves both as the source of a
    // new golden picture and as the picture named in a failure message.
    ASSERT_TRUE(platform::SaveScreenshot(actual));
    // When the golden picture is missing, it is written from this run and the test still fails, so
    // a new picture is looked at before it is trusted. With GLIMMER_UPDATE_GOLDEN set, the picture
    // is rewritten and the test passes.
    if (std::getenv("GLIMMER_UPDATE_GOLDEN") || !platform::FileExists(golden)) {
      auto bytes = platform::ReadFile(actual);
      ASSERT_TRUE(bytes && platform::WriteFileAtomic(golden, *bytes));
      if (!std::getenv("GLIMMER_UPDATE_GOLDEN")) ADD_FAILURE() << "no " << golden << ": written, look at it";
      return;
    }
    auto expected = platform::LoadTexture(golden, 0);
    ASSERT_TRUE(expected) << golden;
    int differing = 0;
    // The loops assume an 800 x 600 screen. A pixel counts once, as soon as any of its three
    // colour bytes (bits 16, 8 and 0) differs by more than 24. The top byte is never compared.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const uint32_t a = platform::ReadPixel(x, y), e = platform::TexturePixel(expected, x, y);
        for (int shift : {16, 8, 0})
          if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((e >> shift) & 0xFF)) > 24) {
            ++differing;
            break;
          }
      }
    // 800 * 600 / 500 = 960 pixels, a fifth of one percent, may differ before the test fails.
    EXPECT_LE(differing, 800 * 600 / 500) << name << " differs from its golden picture; see " << actual;
  }
  platform::TexturePtr background;
};

TEST_F(GoldenTest, TheTitleMenuWithThePointerOnOptions) {
  auto menu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 10);
  for (const char* key : {"main_start_button_nobuy", "main_options_button_nobuy", "main_highscore_button_nobuy",
                          "main_help_button_nobuy", "main_quit_button_nobuy"})
    menu->AddNewLocalized(ManifestValue(key, -1), GameFont(38));
  menu->AddNewLocalized(ManifestValue("main_changeplayer_button", -1), GameFont(30));
  screen.logic = [menu] { menu->Manage(); };
  MoveTo(400, 260);
  Tick(2);
  // Hovering is checked before the picture is taken, so the golden picture shows Options
  // highlighted and not some other state.
  ASSERT_EQ(menu->MouseOverName, "MAIN_OPTIONS_BUTTON");
  Expect("title_menu.png", [&] { menu->Draw(0, 0); });
}

TEST_F(GoldenTest, TheNamePromptWithANameTyped) {
  auto d = CreateNamePrompt(1);
  d->Start();
  screen.logic = [d] { d->Manage(); };
  Type("ann");
  MoveTo(700, 560);
  Tick(3);
  // The picture is taken only while the blinking cursor is on, so it always includes the cursor.
  ASSERT_EQ(d->TextInput->CursorOn, 1);
  Expect("name_prompt.png", [&] { d->Draw(); });
}

TEST_F(GoldenTest, AQuestionWithThePointerOnNo) {
  auto d = AskYesNo("Do you really want to delete Ann?");
  screen.logic = [d] { d->Manage(); };
  MoveTo(480, 360);
  Tick(2);
  Expect("question.png", [&] { d->Draw(); });
}

TEST_F(GoldenTest, TheTakenNameMessage) {
  // Nothing manages this dialog. It is drawn exactly as created.
  auto d = ShowErrorDialog(Localize("profiletaken"));
  Expect("name_taken.png", [&] { d->Draw(); });
}

}  // namespace
