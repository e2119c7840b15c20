// Menus: layout from the manifest's settings and from stacking, the click
// and hover queries, input refused during a fade, disabled game buttons.
#include <gtest/gtest.h>

#include <climits>

#include "TestArt.h"
#include "UiFixture.h"
#include "core/Game.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"
#include "platform/headless/TestHooks.h"
#include "ui/MenuNew.h"

namespace {

// Menu tests share the base fixture's pointer, keys, ticks and sound counts. `Drive` hands a menu
// to the screen so that each tick runs its `Manage`.
class MenuTest : public uitest::UiTest {
 protected:
  // The hover and click sounds named here are the ones the tests count as BUTTONMO and
  // BUTTONCLICK.
  TMenuNewPtr GameMenu() { return TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 10); }
  void Drive(const TMenuPtr& menu) {
    screen.logic = [menu] { menu->Manage(); };
  }
};

TEST_F(MenuTest, TheTitleButtonsAreLaidOutByTheirSettings) {
  auto menu = GameMenu();
  const char* keys[] = {"main_start_button_nobuy", "main_options_button_nobuy", "main_highscore_button_nobuy",
                        "main_help_button_nobuy", "main_quit_button_nobuy", "main_changeplayer_button"};
  // Each manifest value carries a button's name, label and placement, so the layout checked below
  // comes from those settings and not from stacking.
  for (const char* key : keys) menu->AddNewLocalized(ManifestValue(key, -1), GameFont(38));
  ASSERT_EQ(menu->Items.size(), 6u);
  struct Expect {
    const char* name;
    const char* label;
    int px, py, width;
  } expect[] = {
      // Centred ones: (800 - 28 - 200 - 28) / 2.
      {"MAIN_START_BUTTON", "Play", 272, 172, 256},
      {"MAIN_OPTIONS_BUTTON", "Options", 272, 238, 256},
      {"MAIN_HIGHSCORE_BUTTON", "Best Scores", 272, 304, 256},
      {"MAIN_HELP_BUTTON", "Help", 272, 370, 256},
      {"MAIN_QUIT_BUTTON", "Quit", 272, 436, 256},
      {"MAIN_CHANGEPLAYER_BUTTON", "Change Player", 14, 470, 236},
  };
  // The five centred buttons step down by 66 pixels (172, 238, 304, 370, 436) and share a
  // highlight width of 256. Change Player sits at the lower left with its own width.
  for (size_t i = 0; i < 6; ++i) {
    auto b = std::dynamic_pointer_cast<TLocalizedButton>(menu->Items[i]);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, expect[i].name);
    EXPECT_EQ(b->sLabel, expect[i].label);
    EXPECT_EQ(b->Px, expect[i].px) << expect[i].name;
    EXPECT_EQ(b->Py, expect[i].py) << expect[i].name;
    EXPECT_EQ(b->HighlightWidth(), expect[i].width) << expect[i].name;
    // Every added button takes the menu's click sound, so one click plays one sound whichever
    // button it hits.
    EXPECT_EQ(b->SoundClick, menu->SoundClick);
  }
  // Layout moves leave localised buttons where their settings put them.
  menu->SetX(500);
  menu->SetY(10);
  EXPECT_EQ(std::dynamic_pointer_cast<TLocalizedButton>(menu->Items[0])->Px, 272);

  Drive(menu);
  // Point (400, 250) is inside Options, which starts at y 238, and above Best Scores, which starts
  // at 304.
  ClickAt(400, 250);   // Options
  EXPECT_EQ(menu->MouseOverName, "MAIN_OPTIONS_BUTTON");
  // A query that matches returns 1 and clears the clicked name, so the identical query right after
  // returns 0.
  EXPECT_EQ(menu->Clicked("main_options_button"), 1);
  EXPECT_EQ(menu->Clicked("main_options_button"), 0);   // consumed
  EXPECT_EQ(menu->Clicked("main_start_button"), 0);
}

TEST_F(MenuTest, APlainButtonFromItsFiveFieldSetting) {
  auto menu = GameMenu();
  // The setting's fields are name, picture, hover picture, x and y, as in the literal strings
  // below. The width of 80 is not one of them.
  auto b = menu->AddNewWithSettings(ManifestValue("menuplaybuttonsettings", -1));
  EXPECT_EQ(b->name, "MENUPLAYBUTTONSETTINGS");
  EXPECT_EQ(b->x, 6);
  EXPECT_EQ(b->y, 510);
  EXPECT_EQ(b->w, 80);
  EXPECT_TRUE(b->ImageMouseOver);
  Drive(menu);
  // The click lands in the middle of the 80-pixel button. Moving there also counts one hover,
  // which gives the single BUTTONMO below.
  ClickAt(6 + 40, 510 + 40);
  EXPECT_EQ(menu->Clicked("menuplaybuttonsettings"), 1);
  EXPECT_EQ(SoundCount("BUTTONCLICK"), 1);
  EXPECT_EQ(SoundCount("BUTTONMO"), 1);
}

TEST_F(MenuTest, StackedButtonsAddTheirHeightsAndTheGapsBetween) {
  // The block pictures go into the test's own folder, and MenuPath is pointed at it so the
  // quick-add calls find "a", "b" and their "MO" faces.
  const std::string menus = dir.File("menus/");
  uitest::WriteBlock(menus, "a", 100, 40, 255, 0, 0);
  uitest::WriteBlock(menus, "aMO", 100, 40, 255, 0, 0);
  uitest::WriteBlock(menus, "b", 60, 50, 0, 255, 0);
  uitest::WriteBlock(menus, "bMO", 60, 50, 0, 255, 0);
  game->MenuPath = menus;
  // The menu starts at y 100 with a gap of 10. "a" sits at 100 and "b" at 100 + 40 + 10 = 150. h
  // is 40 + 10 + 50 = 100, and NextY adds one more gap: 210.
  auto menu = TMenu::Create("", "", 0, 100, 10);
  auto a = menu->AddQuick("a", "first");
  auto b = menu->AddQuickAuto("b", "");
  EXPECT_EQ(menu->h, 100);
  EXPECT_EQ(menu->NextY, 100 + 110);
  EXPECT_EQ(a->name, "FIRST");
  EXPECT_EQ(b->name, "B");
  EXPECT_FALSE(b->ImageDisabled);
  EXPECT_FALSE(b->ImageMouseClick);
  // Each button is centred on its own width: (800 - 100) / 2 = 350 and (800 - 60) / 2 = 370.
  EXPECT_EQ(a->x, 350);   // centred on the screen
  EXPECT_EQ(b->x, 370);
  EXPECT_EQ(b->y, 150);
  // The lookup ignores case: "First" finds the button named FIRST.
  EXPECT_EQ(menu->FindButton("First"), a);
  EXPECT_EQ(menu->FindButton("nothing"), nullptr);

  // The row is centred as a whole: x = (800 - 170) / 2 = 315, "b" at 315 + 100 + 10 = 425, and
  // both at y = (600 - 50) / 2 = 275.
  menu->MakeRow(10);   // 100 + 10 + 60 = 170 wide, 50 high
  EXPECT_EQ(menu->w, 170);
  EXPECT_EQ(a->x, 315);
  EXPECT_EQ(b->x, 425);
  EXPECT_EQ(a->y, 275);
  EXPECT_EQ(b->y, 275);

  auto pair = TMenu::Create("", "", 0, 0, 0);
  // The prefix is joined to each picture name and upper-cased. The second button sits 100 + 20 to
  // the right of the first, and h is the taller height, 50.
  auto second = pair->AddPair("a", "b", 20, "p_");
  EXPECT_EQ(pair->Items[0]->name, "P_A");
  EXPECT_EQ(second->name, "P_B");
  EXPECT_EQ(second->x, pair->Items[0]->x + 120);
  EXPECT_EQ(pair->h, 50);
}

// With no items, the starting minimum and maximum are never replaced, so the measures come out as
// -20000 and the left edge as 10000.
TEST_F(MenuTest, AnEmptyMenuMeasuresAsItsStartingExtremes) {
  auto menu = TMenu::Create("", "", 5, 5, 0);
  EXPECT_EQ(menu->CalcWidth(), -20000);
  EXPECT_EQ(menu->CalcHeight(), -20000);
  menu->CalcLeft();
  EXPECT_FLOAT_EQ(menu->x, 10000.0f);
}

TEST_F(MenuTest, ClickedNamesAreConsumedUnlessTheMenuKeepsThem) {
  // The same click is checked with ClearClickedName switched on and switched off.
  for (int clear : {1, 0}) {
    auto menu = GameMenu();
    menu->AddNewWithSettings("play,menubutton,menubuttonMO,100,100");
    menu->ClearClickedName = clear;
    Drive(menu);
    ClickAt(120, 120);
    EXPECT_EQ(menu->Clicked("PLAY"), 1);
    // With ClearClickedName at 0, the clicked name survives the first query.
    EXPECT_EQ(menu->Clicked("play"), clear ? 0 : 1);
    EXPECT_EQ(menu->MouseOver("play"), 1);
    EXPECT_EQ(menu->MouseOver("play"), 1);   // hovers are kept by default
    Tick();
    // Each tick recomputes the clicked name, so even a kept name lasts only until the next tick.
    EXPECT_EQ(menu->Clicked("play"), 0);     // the next tick has no click
  }
}

TEST_F(MenuTest, NoButtonReactsDuringAFadeOrWhileInputIsRefused) {
  auto menu = GameMenu();
  auto b = menu->AddNewWithSettings("play,menubutton,menubuttonMO,100,100");
  // The glow is full while the pointer is over the button and drops 0.1 per tick afterwards: 1.0,
  // then 0.9, then 0.8.
  b->SetFixedGlowOnMO(1.0f, 0.1f, 0);
  Drive(menu);
  MoveTo(120, 120);
  Tick();
  ASSERT_FLOAT_EQ(b->Glow, 1.0f);   // full while hovered
  MoveTo(300, 300);
  Tick();
  ASSERT_NEAR(b->Glow, 0.9f, 1e-5);
  // The logic is detached so that `press` alone calls `Manage` and can return its result.
  screen.logic = nullptr;
  // A press as the pointer reports it (a real one would end the fade itself).
  auto press = [&] {
    game->Mouse->x = game->Mouse->y = 120;
    game->Mouse->h1 = 1;
    // The button totals are recomputed from the held flag, so the menu sees a press as it would
    // from real input.
    game->Mouse->CalcButtonTotals();
    return menu->Manage();
  };
  // An active fade makes `Manage` refuse input: no click, no hover, while the glow keeps falling.
  game->GameFade.Init(500, 1, TGameFade::NoChannel, 1, 0);
  EXPECT_EQ(press(), 0);
  EXPECT_EQ(menu->Clicked("play"), 0);
  EXPECT_EQ(b->MouseOver, 0);
  EXPECT_NEAR(b->Glow, 0.8f, 1e-5);   // the glow kept fading
  game->GameFade.Active = 0;
  menu->AcceptInput = 0;
  EXPECT_EQ(press(), 0);
  EXPECT_EQ(menu->Clicked("play"), 0);
  menu->AcceptInput = 1;
  // With the fade over and input accepted, the same press is reported and its name can be queried.
  EXPECT_EQ(press(), 1);
  EXPECT_EQ(menu->Clicked("play"), 1);
}

// A disabled button still records the click, and the menu still sets ClickedName. The query
// refuses it and leaves the name in place.
TEST_F(MenuTest, TheGameMenuReportsNoClickOnADisabledButton) {
  auto menu = GameMenu();
  auto b = menu->AddNewLocalized(ManifestValue("player_delete_button", -1), GameFont(40));
  b->Disabled = 1;
  Drive(menu);
  ClickAt(b->Px + 10, b->Py + 10);
  EXPECT_EQ(b->Clicked, 1);                          // the button saw it...
  EXPECT_EQ(menu->ClickedName, "PLAYER_DELETE_BUTTON");
  EXPECT_EQ(menu->Clicked("player_delete_button"), 0);   // ...the screen does not
  EXPECT_EQ(menu->ClickedName, "PLAYER_DELETE_BUTTON");  // and nothing was consumed
}

// Keyboard focus over the title menu's six buttons: Tab and the arrows move
// it in list order, skipping switched-off and disabled buttons, wrapping at
// the ends; Enter presses the focused button; the mouse takes over.
TEST_F(MenuTest, TabAndTheArrowsMoveAFocusThatEnterPresses) {
  auto menu = GameMenu();
  const char* keys[] = {"main_start_button_nobuy", "main_options_button_nobuy", "main_highscore_button_nobuy",
                        "main_help_button_nobuy", "main_quit_button_nobuy", "main_changeplayer_button"};
  for (const char* key : keys) menu->AddNewLocalized(ManifestValue(key, -1), GameFont(38));
  // Both the disabled button and the switched-off one are skipped by the focus.
  menu->Items[2]->Disabled = 1;   // best scores
  menu->Items[3]->Active = 0;     // help
  Drive(menu);
  // The pointer is parked away from every button so that hovering cannot set the focus.
  MoveTo(790, 590);   // the pointer rests away from every button
  Tick();
  EXPECT_EQ(menu->Focus, -1);
  struct Step {
    int key;
    int focus;
  };
  // Key codes are 9 Tab, 37 left, 38 up, 39 right and 40 down. Going forward: 0, 1, then 4
  // (skipping 2 and 3), 5, and wrapping to 0. Going back: wrapping to 5, then 4, then 1.
  const Step steps[] = {{9, 0},  {40, 1}, {39, 4}, {9, 5},  {40, 0},   // on, skipping 2 and 3, round
                        {38, 5}, {37, 4}, {38, 1}};                    // back
  for (const Step& st : steps) {
    Key(st.key);
    Tick();
    EXPECT_EQ(menu->Focus, st.focus) << "after key " << st.key;
    for (std::size_t i = 0; i < menu->Items.size(); ++i)
      EXPECT_EQ(menu->Items[i]->MouseOver, static_cast<int>(i) == st.focus ? 1 : 0) << i;
  }
  // One hover sound plays for each of the eight focus moves.
  EXPECT_EQ(SoundCount("BUTTONMO"), 8);
  // Enter (13) presses the focused button, Options at index 1.
  Key(13);
  Tick();
  EXPECT_EQ(menu->Clicked("main_options_button"), 1);
  EXPECT_EQ(SoundCount("BUTTONCLICK"), 1);
  // Shift+Tab goes back.
  platform::Event shift;
  shift.kind = platform::EventKind::KeyDown;
  // Key 160 is held as Shift, so the next Tab moves back from 1 to 0.
  shift.key = 160;
  platform::headless::InjectEvent(shift);
  Key(9);
  Tick();
  EXPECT_EQ(menu->Focus, 0);
  shift.kind = platform::EventKind::KeyUp;
  // Shift is released so that it does not change the keys that follow.
  platform::headless::InjectEvent(shift);
  // The pointer moves: the focus goes, hovering works as before.
  MoveTo(400, 450);
  Tick();
  EXPECT_EQ(menu->Focus, -1);
  EXPECT_EQ(menu->MouseOverName, "MAIN_QUIT_BUTTON");
  Key(13);
  Tick();
  EXPECT_EQ(menu->ClickedName, "");   // Enter with no focus presses nothing here
}

TEST_F(MenuTest, AMenuWhoseArrowsBelongElsewhereTakesTabOnlyOrNothing) {
  // In both modes the arrow keys leave the focus at -1. Only kFocusTabOnly lets Tab focus the
  // first button.
  for (int mode : {TMenu::kFocusTabOnly, TMenu::kFocusOff}) {
    SCOPED_TRACE(mode);
    auto menu = GameMenu();
    menu->AddNewWithSettings("a,menubutton,menubuttonMO,100,100");
    menu->AddNewWithSettings("b,menubutton,menubuttonMO,300,100");
    menu->KeyFocus = mode;
    Drive(menu);
    for (int arrow : {37, 38, 39, 40}) {
      Key(arrow);
      Tick();
      EXPECT_EQ(menu->Focus, -1);
    }
    Key(9);
    Tick();
    EXPECT_EQ(menu->Focus, mode == TMenu::kFocusTabOnly ? 0 : -1);
  }
}

// Leading spaces and a sign are accepted, and reading stops at the first non-digit. Empty text and
// non-numeric text give 0, and values out of range are held at INT_MAX or INT_MIN.
TEST(SettingInt, WholeNumbersFromSettingsFields) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"172", 172}, {" -1", -1}, {"+5", 5}, {"", 0}, {"abc", 0}, {"12px", 12}, {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(SettingInt(c.text), c.value) << c.text;
}

}  // namespace
