// Buttons driven by the pointer and the keyboard: clicks by mouse and key,
// hover sounds, disabled buttons, one press for one button, the pressed face.
#include <gtest/gtest.h>

#include "TestArt.h"
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/LocalizedButton.h"
#include "ui/WidgetSupport.h"

namespace {

// Codes as the tests hand them to Key; 13 and 32 are ASCII Enter and Space.
constexpr int kEnter = 13, kSpace = 32;

class ButtonTest : public uitest::UiTest {
 protected:
  // The in-game menu button (80 x 80) with the menu sounds, top-left at (100, 100).
  TButtonPtr MakeButton(float x = 100, float y = 100) {
    auto b = std::make_shared<TButton>();
    b->UseMenuPath = 1;
    b->Load("menubutton", "menubuttonMO", "buttonMO", "buttonclick", 0, 0, 1);
    b->x = x;
    b->y = y;
    return b;
  }
  // Runs the buttons' Manage in every tick, in this order.
  void Drive(std::vector<TButtonPtr> buttons) {
    // The vector is captured by value, so the buttons live as long as the screen's logic does; the
    // order decides which button takes a shared press.
    screen.logic = [buttons] {
      for (auto& b : buttons) b->Manage();
    };
  }
};

TEST_F(ButtonTest, AClickByMouseHoldsForItsTickOnly) {
  auto b = MakeButton();
  Drive({b});
  // The expectations right after ClickAt show the click is reported within ClickAt's own ticks.
  ClickAt(120, 130);
  EXPECT_EQ(b->Clicked, 1);
  EXPECT_EQ(b->MouseOver, 1);
  EXPECT_EQ(SoundCount("BUTTONCLICK"), 1);
  // One tick later the click is over while the hover remains, and the click sound has played once.
  Tick();
  EXPECT_EQ(b->Clicked, 0);
  EXPECT_EQ(b->MouseOver, 1);
  EXPECT_EQ(SoundCount("BUTTONCLICK"), 1);
}

TEST_F(ButtonTest, HitAreaIncludesTheTopLeftAndExcludesTheRightAndBottomEdges) {
  auto b = MakeButton();
  Drive({b});
  struct Case {
    int x, y;
    int inside;
  } cases[] = {{100, 100, 1}, {179, 179, 1}, {180, 120, 0}, {120, 180, 0}, {99, 120, 0}, {120, 99, 0}};
  for (const auto& c : cases) {
    ClickAt(c.x, c.y);
    EXPECT_EQ(b->Clicked, c.inside) << c.x << "," << c.y;
    EXPECT_EQ(b->MouseOver, c.inside) << c.x << "," << c.y;
  }
}

TEST_F(ButtonTest, TheHoverSoundPlaysOncePerEntry) {
  auto b = MakeButton();
  Drive({b});
  MoveTo(120, 120);
  Tick(5);
  // Moving within the button plays nothing new; only leaving and re-entering plays the sound
  // again.
  MoveTo(150, 150);   // still inside
  Tick(5);
  EXPECT_EQ(SoundCount("BUTTONMO"), 1);
  MoveTo(10, 10);
  Tick();
  EXPECT_EQ(b->MouseOver, 0);
  MoveTo(120, 120);
  Tick(3);
  EXPECT_EQ(SoundCount("BUTTONMO"), 2);
}

TEST_F(ButtonTest, EnterAndSpaceClickAnOKButtonWhereverThePointerIs) {
  struct Case {
    int okButton, useSpace, key;
    int clicked;
  } cases[] = {{1, 1, kEnter, 1}, {1, 1, kSpace, 1}, {1, 0, kSpace, 0}, {1, 0, kEnter, 1}, {0, 1, kEnter, 0}};
  for (const auto& c : cases) {
    auto b = MakeButton();
    b->OKButton = c.okButton;
    b->OKButtonUseSpace = c.useSpace;
    Drive({b});
    MoveTo(600, 500);
    Key(c.key);
    Tick();
    EXPECT_EQ(b->Clicked, c.clicked) << "ok " << c.okButton << " space " << c.useSpace << " key " << c.key;
    EXPECT_EQ(b->MouseOver, c.clicked);
    Tick();
    EXPECT_EQ(b->Clicked, 0);
  }
}

TEST_F(ButtonTest, ADisabledButtonRefusesClicksOnlyWhenToldTo) {
  struct Case {
    int clickDisabled;
    int reacts;
  } cases[] = {{1, 1}, {0, 0}};
  for (const auto& c : cases) {
    // Cleared per case because SoundCount is checked against each case alone.
    sounds.clear();
    auto b = MakeButton();
    b->Disabled = 1;
    b->ClickDisabled = c.clickDisabled;
    b->OKButton = 1;
    Drive({b});
    ClickAt(120, 120);
    EXPECT_EQ(b->Clicked, c.reacts) << c.clickDisabled;
    EXPECT_EQ(b->MouseOver, c.reacts);
    EXPECT_EQ(SoundCount("BUTTONMO"), c.reacts);
    EXPECT_EQ(SoundCount("BUTTONCLICK"), c.reacts);
    Key(kEnter);
    Tick();
    EXPECT_EQ(b->Clicked, c.reacts) << "Enter, clickDisabled " << c.clickDisabled;
  }
}

TEST_F(ButtonTest, OnePressClicksOnlyTheFirstOfTwoOverlappingButtons) {
  auto first = MakeButton(100, 100), second = MakeButton(140, 140);
  Drive({first, second});
  // (150, 150) lies in both [100, 180) and [140, 220); the button managed first takes the press,
  // and the second is hovered but not clicked.
  ClickAt(150, 150);   // inside both
  EXPECT_EQ(first->Clicked, 1);
  EXPECT_EQ(second->Clicked, 0);
  EXPECT_EQ(second->MouseOver, 1);
  EXPECT_EQ(SoundCount("BUTTONCLICK"), 1);
}

TEST_F(ButtonTest, ARightOrMiddlePressClicksToo) {
  auto b = MakeButton();
  Drive({b});
  // Mouse buttons 2 and 3, beside the ordinary click of the other tests.
  for (int button : {2, 3}) {
    ClickAt(120, 120, button);
    EXPECT_EQ(b->Clicked, 1) << button;
  }
}

TEST_F(ButtonTest, PressesWhileThePressedFaceShowsAreIgnoredUnlessAllowed) {
  const std::string menus = dir.File("menus/");
  uitest::WriteBlock(menus, "knob", 40, 40, 200, 0, 0);
  uitest::WriteBlock(menus, "knobMO", 40, 40, 250, 50, 50);
  uitest::WriteBlock(menus, "knob_down", 40, 40, 100, 0, 0);
  game->MenuPath = menus;
  for (int clickWhenDown : {0, 1}) {
    sounds.clear();
    auto b = std::make_shared<TButton>();
    b->UseMenuPath = 1;
    b->Load("knob", "knobMO", "", "buttonclick", 0, 0, 1);
    b->LoadMouseClick("knob_down", 100);   // 20 ticks
    b->ClickWhenDown = clickWhenDown;
    ASSERT_FLOAT_EQ(b->MouseClickDuration, 20);
    Drive({b});
    ClickAt(10, 10);
    ASSERT_EQ(b->Clicked, 1);
    // Nine ticks after the click's own, the next ClickAt falls on tick 11 of the 20-tick pressed
    // face.
    Tick(9);
    ClickAt(10, 10);   // tick 11 of 20
    EXPECT_EQ(b->Clicked, clickWhenDown);
    // A button allowed to click while down has nothing more to show.
    if (clickWhenDown) continue;
    EXPECT_EQ(SoundCount("BUTTONCLICK"), 1);
    // Tick 19 still shows the pressed face; tick 20 brings the counter to 0 and clicks work again.
    Tick(8);
    EXPECT_GT(b->MouseClickCounter, 0);
    Tick();
    EXPECT_EQ(b->MouseClickCounter, 0);
    ClickAt(10, 10);
    EXPECT_EQ(b->Clicked, 1);
  }
}

TEST_F(ButtonTest, AVetoMakesThePointerCountAsElsewhere) {
  auto b = MakeButton();
  int veto = 1;
  // Captured by reference, so changing veto takes effect on the next click; a non-zero return
  // hides the pointer from the button, with no hover, click or sound.
  b->MouseOverUserFunction = [&veto](TButton&) { return veto; };
  Drive({b});
  ClickAt(120, 120);
  EXPECT_EQ(b->MouseOver, 0);
  EXPECT_EQ(b->Clicked, 0);
  EXPECT_TRUE(sounds.empty());
  veto = 0;
  ClickAt(120, 120);
  EXPECT_EQ(b->Clicked, 1);
}

TEST_F(ButtonTest, GrowOnHoverRisesToItsMaximumAndShrinksBack) {
  auto b = MakeButton();
  b->ScaleOnMOMax = 1.3f;
  Drive({b});
  MoveTo(120, 120);
  Tick(5);
  // Five ticks reaching 1.15 means growth of 0.03 per tick, stopped at the 1.3 maximum.
  EXPECT_NEAR(b->ScaleOnMO, 1.15f, 1e-4);
  Tick(20);
  EXPECT_FLOAT_EQ(b->ScaleOnMO, 1.3f);
  MoveTo(10, 10);
  Tick(10);
  // Ten ticks away bringing 1.3 to 1.2 means shrinking by 0.01 per tick, stopped at 1.0.
  EXPECT_NEAR(b->ScaleOnMO, 1.2f, 1e-4);
  Tick(100);
  EXPECT_FLOAT_EQ(b->ScaleOnMO, 1.0f);
}

TEST_F(ButtonTest, LoadTakesOnlyTheSoundsItIsGiven) {
  struct Case {
    const char* over;
    const char* click;
    bool hasOver, hasClick;
  } cases[] = {{"buttonMO", "", true, false}, {"", "buttonclick", false, true}};
  for (const auto& c : cases) {
    TButton b;
    b.UseMenuPath = 1;
    // Empty names leave the matching sound null and load no hover image; the name comes back
    // upper-cased.
    b.Load("menubutton", "", c.over, c.click, 0, 0, 1);
    EXPECT_EQ(b.SoundMouseOver != nullptr, c.hasOver);
    EXPECT_EQ(b.SoundClick != nullptr, c.hasClick);
    EXPECT_EQ(b.name, "MENUBUTTON");
    EXPECT_EQ(b.w, 80);
    EXPECT_FALSE(b.ImageMouseOver);
  }
}

// The game's three-piece button: hit area from the normal look, keys like any button.
TEST_F(ButtonTest, ALocalisedButtonHitsOnItsPiecesAndTakesItsLabelFromTheTexts) {
  auto b = std::make_shared<TLocalizedButton>();
  b->LoadLocalizedButton("ok_button", "btn_ok", "b_hi_l.png", "b_hi_m.png", "b_hi_r.png", "b_lo_l.png", "b_lo_m.png",
                         "b_lo_r.png", 300, 200, 100, 0, -1, -1);
  b->SoundMouseOver = LoadWidgetSound("buttonMO");
  b->SoundClick = LoadWidgetSound("buttonclick");
  EXPECT_EQ(b->name, "OK_BUTTON");
  EXPECT_EQ(b->sLabel, "OK");
  ASSERT_EQ(b->NormalWidth(), 28 + 100 + 28);
  ASSERT_EQ(b->HitHeight(), 64);
  EXPECT_EQ(b->Image_Middle_Highlight->h, 64);
  Drive({b});
  struct Case {
    int x, y, inside;
  } cases[] = {{300, 200, 1}, {455, 263, 1}, {456, 230, 0}, {350, 264, 0}, {299, 230, 0}};
  for (const auto& c : cases) {
    ClickAt(c.x, c.y);
    EXPECT_EQ(b->Clicked, c.inside) << c.x << "," << c.y;
  }
  b->OKButton = 1;
  MoveTo(10, 10);
  Key(kSpace);
  Tick();
  EXPECT_EQ(b->Clicked, 1);
  EXPECT_EQ(b->MouseOver, 1);
  b->Active = 0;   // hidden on the tick of its click: the click is not reported again
  Tick();
  EXPECT_EQ(b->Clicked, 0);
  EXPECT_EQ(b->MouseOver, 0);

  TLocalizedButton unnamed;
  unnamed.LoadLocalizedButton("x", "no_such_key", "b_hi_l.png", "b_hi_m.png", "b_hi_r.png", "b_lo_l.png",
                              "b_lo_m.png", "b_lo_r.png", 0, 0, 0, 0, -1, -1);
  // A text key with no entry leaves the label empty.
  EXPECT_EQ(unnamed.sLabel, "");
  EXPECT_EQ(unnamed.NormalWidth(), 28 + 1 + 28);   // a middle of no width still loads
}

}  // namespace
