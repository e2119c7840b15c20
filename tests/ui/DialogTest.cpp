// The framework dialogs and their result protocol: 0 while open, then 1 or
// -1 exactly once; keys, transitions, slides, caption wrapping, text entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestArt.h"
#include "UiFixture.h"
#include "core/Game.h"
#include "core/Input.h"
#include "ui/Dialog.h"

namespace {

// ASCII codes for the keys the dialogs react to, and Backspace as a typed character.
constexpr int kEnter = 13, kEscape = 27, kSpace = 32, kBackspaceCode = 8;

class DialogTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    game->MenuPath = dir.File("menus/");
    uitest::WriteDialogButtons(game->MenuPath);
  }
  // Manages the dialog every tick and keeps what Manage returned.
  void Drive(const TDialogPtr& d) {
    // Each Drive starts a fresh record, so results[i] is what Manage returned on the i-th tick
    // since.
    results.clear();
    screen.logic = [this, d] { results.push_back(d->Manage()); };
  }
  // The non-zero results, in order.
  std::vector<int> Answers() const {
    std::vector<int> out;
    // Zero means still open, so only these entries count as answers.
    std::copy_if(results.begin(), results.end(), std::back_inserter(out), [](int r) { return r != 0; });
    return out;
  }
  // Middle of a named button of the dialog's menu.
  std::pair<int, int> Centre(const TMenu& menu, const std::string& name) {
    auto b = menu.FindButton(name);
    // The button's float position is cut to whole pixels before half its size is added.
    return {static_cast<int>(b->x) + b->w / 2, static_cast<int>(b->y) + b->h / 2};
  }
  std::vector<int> results;
};

TEST_F(DialogTest, AnOKDialogAnswersOnceByClickEnterSpaceOrEscape) {
  enum How { Click, Enter, Space, Escape };
  for (How how : {Click, Enter, Space, Escape}) {
    auto d = TDialogOK::Create("Hello there", nullptr, 0, 0, 0);
    d->Start();
    // Starting the dialog makes the game ignore Escape; answering gives it back, as checked below.
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    Drive(d);
    MoveTo(10, 10);
    Tick(3);
    auto [bx, by] = Centre(*d->Menu, "OK");
    if (how == Click) {
      MoveTo(bx, by);
      Press();
    }
    if (how == Enter) Key(kEnter);
    if (how == Space) Key(kSpace);
    if (how == Escape) Key(kEscape);
    Tick(4);
    EXPECT_EQ(Answers(), std::vector<int>{1}) << how;
    // Tick(3) filled entries 0 to 2, so entry 3 is the tick on which the press was handled.
    EXPECT_EQ(results[3], 1) << how;   // on the tick of the press
    EXPECT_EQ(d->Active, 0);
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    d->Kill();
  }
}

TEST_F(DialogTest, ADialogWithoutAFacePicturePlacesItsCaptionAndButton) {
  auto d = TDialogOK::Create("Hello", nullptr, 0, 0, 0);
  d->SetupCaption(GameFont(30), TColor::Create(255, 255, 255, 1.0f), nullptr);
  d->Start();
  const int captionW = platform::TextWidth(GameFont(30), "Hello");
  const int captionH = platform::FontHeight(GameFont(30));
  // The width is the caption's plus 40, and the dialog is centred on the 800 x 600 screen.
  EXPECT_EQ(d->w, captionW + 40);
  EXPECT_EQ(d->h, 30 + captionH + 50 + 40);   // menu, caption, gap, borders
  EXPECT_EQ(d->x, (800 - d->w) / 2);
  EXPECT_EQ(d->y, (600 - d->h) / 2);
  EXPECT_FLOAT_EQ(d->Caption->X, static_cast<float>(d->x + d->w / 2));
  EXPECT_FLOAT_EQ(d->Caption->Y, static_cast<float>(d->y + 20));
  auto ok = d->Menu->FindButton("OK");
  // The expectation implies a 60-pixel button centred across the dialog, 30 plus 20 above its
  // bottom edge.
  EXPECT_EQ(ok->x, d->x + (d->w - 60) / 2);
  EXPECT_EQ(ok->y, d->y + d->h - 30 - 20);
}

TEST_F(DialogTest, ACaptionWiderThanAGivenWidthWraps) {
  auto d = TDialogOK::Create("one two three four five six seven eight", nullptr, 200, 0, 0);
  d->SetupCaption(GameFont(30), TColor::Create(255, 255, 255, 1.0f), nullptr);
  d->Start();
  EXPECT_EQ(d->w, 200);
  // The given width of 200 minus the same 40 leaves 160 to wrap the caption in.
  EXPECT_EQ(d->Caption->WordWrap, 160);
  EXPECT_GT(d->Caption->TotalLines, 1);
  // A wrapped caption is centred vertically.
  EXPECT_FLOAT_EQ(d->Caption->Y, static_cast<float>(d->y + d->h / 2) - d->Caption->H / 2);
}

TEST_F(DialogTest, AYesNoDialogAnswersByKeyAndByClick) {
  struct Case {
    int key;
    const char* click;
    int answer;
  } cases[] = {{'Y', nullptr, 1}, {'N', nullptr, -1}, {kEscape, nullptr, -1}, {kEnter, nullptr, 1},
               {0, "Yes", 1},     {0, "No", -1}};
  for (const auto& c : cases) {
    auto d = TDialogYesNo::Create("Delete Ann?", nullptr, 0, 0, 0, 1);
    d->Start();
    Drive(d);
    MoveTo(10, 10);
    Tick();
    if (c.key) Key(c.key);
    if (c.click) {
      auto [bx, by] = Centre(*d->Menu, c.click);
      MoveTo(bx, by);
      Press();
    }
    Tick(3);
    EXPECT_EQ(Answers(), std::vector<int>{c.answer}) << c.key << (c.click ? c.click : "");
    d->Kill();
  }
}

TEST_F(DialogTest, AClosingTransitionDelaysTheAnswerToItsEnd) {
  auto d = TDialogOK::Create("Hello", nullptr, 0, 0, 0);
  d->SetTransitions(100, 200, 0.5f, 1);   // 20 ticks in, 40 ticks out
  d->Slide = 1;
  d->Start();
  Drive(d);
  auto [bx, by] = Centre(*d->Menu, "OK");
  MoveTo(bx, by);
  Press();   // while opening: the menu is not updated, and input is flushed at the end
  // Twenty ticks are the opening; the press made during it leaves no answer behind.
  Tick(10);
  EXPECT_LT(d->OffsetY, 0);   // sliding in from the top
  Tick(10);
  EXPECT_EQ(d->Transitioning, TDialog::None);
  EXPECT_FLOAT_EQ(d->OffsetY, 0);
  EXPECT_TRUE(Answers().empty());
  Press();
  Tick();
  EXPECT_EQ(d->Transitioning, TDialog::Closing);
  EXPECT_TRUE(Answers().empty());
  Tick(39);   // 40 ticks of closing after the click's own
  EXPECT_TRUE(Answers().empty());
  EXPECT_EQ(d->Active, 1);
  Tick();
  // The answer comes on the 40th tick after the click's own and is not repeated afterwards.
  EXPECT_EQ(Answers(), std::vector<int>{1});
  EXPECT_EQ(results.back(), 1);
  EXPECT_EQ(d->Active, 0);
  Tick(5);
  EXPECT_EQ(Answers(), std::vector<int>{1});
}

TEST_F(DialogTest, ARandomSlideSideIsChosenAtStartAndKept) {
  for (int i = 0; i < 8; ++i) {
    auto d = TDialogOK::Create("Hello", nullptr, 0, 0, 0);
    d->SetTransitions(50, 50, 0, 0);
    // Slide 5 asks for a random side; Start replaces it with one of 1 to 4, which stays through
    // closing.
    d->Slide = 5;
    d->Start();
    const int side = d->Slide;
    EXPECT_GE(side, 1);
    EXPECT_LE(side, 4);
    Drive(d);
    // Enough ticks for Enter to land after the opening, so closing starts with a non-zero offset.
    Tick(12);
    Key(kEnter);
    Tick(3);
    EXPECT_EQ(d->Slide, side);
    EXPECT_EQ(d->Transitioning, TDialog::Closing);
    EXPECT_TRUE(d->OffsetX != 0 || d->OffsetY != 0);
  }
}

class TextDialogTest : public DialogTest {
 protected:
  TDialogTextInputPtr Make(int withCancel) {
    auto d = TDialogTextInput::Create("Your name?", "", 10, nullptr, 300, 0, 0, 0);
    // The cancel flag decides whether Escape and a Cancel button can answer -1.
    d->MenuCreate(withCancel, 20);
    d->SetupCaption(GameFont(30), TColor::Create(255, 255, 255, 1.0f), nullptr);
    d->SetupText(GameFont(30), TColor::Create(255, 255, 255, 1.0f), nullptr, 0);
    d->Start();
    Drive(d);
    return d;
  }
  void TypeAll(const std::string& text) {
    Type(text);
    // One tick per typed character.
    Tick(static_cast<int>(text.size()));
  }
};

TEST_F(TextDialogTest, EnterAcceptsTheNameWithItsFirstLetterRaised) {
  auto d = Make(1);
  // Keys stay blocked while the text dialog is open and are released once it answers.
  EXPECT_EQ(game->BlockKeys, 1);
  Key(kSpace);
  TypeAll("ann lee");   // Space types a space and does not press OK
  // Enter goes in both as a typed character and as a key press.
  TypeCode(kEnter);
  Key(kEnter);
  Tick(3);
  EXPECT_EQ(Answers(), std::vector<int>{1});
  // Accepting raises only the first letter: "ann lee" becomes "Ann lee".
  EXPECT_EQ(d->TextInput->Text, "Ann lee");
  EXPECT_EQ(game->BlockKeys, 0);
  EXPECT_EQ(game->IgnoreEscapeKey, 0);
}

TEST_F(TextDialogTest, ClickingOKAcceptsAndAnEmptyEntryIsIgnored) {
  auto d = Make(0);
  auto [bx, by] = Centre(*d->Menu, "OK");
  // OK and Enter on an empty entry give no answer, and the dialog stays open.
  ClickAt(bx, by);
  TypeCode(kEnter);
  Tick(3);
  EXPECT_TRUE(Answers().empty());
  EXPECT_EQ(d->Active, 1);
  TypeAll("bo");
  ClickAt(bx, by);
  // The answer arrives within ClickAt itself, with no further tick.
  EXPECT_EQ(Answers(), std::vector<int>{1});
  EXPECT_EQ(d->TextInput->Text, "Bo");
}

TEST_F(TextDialogTest, EscapeCancelsOnlyWithACancelButton) {
  for (int withCancel : {0, 1}) {
    auto d = Make(withCancel);
    TypeAll("bo");
    TypeCode(kEscape);
    Key(kEscape);
    Tick(3);
    EXPECT_EQ(Answers(), withCancel ? std::vector<int>{-1} : std::vector<int>{}) << withCancel;
    // Cancelling empties the text; without a Cancel button Escape changes nothing and "bo" stays.
    EXPECT_EQ(d->TextInput->Text, withCancel ? "" : "bo");
    d->Kill();
    EXPECT_EQ(game->BlockKeys, 0);   // a killed dialog leaves no keys blocked
  }
  auto d = Make(1);
  auto [cx, cy] = Centre(*d->Menu, "Cancel");
  ClickAt(cx, cy);
  EXPECT_EQ(Answers(), std::vector<int>{-1});
}

TEST_F(TextDialogTest, ARejectedEntryShowsAMessageAndTheNameStaysForEditing) {
  auto d = Make(1);
  std::string checked;
  // The check sees the text after its first letter is raised, and -1 rejects it with the message
  // it fills in.
  d->ErrorCheckFunc = [&](const std::string& text, std::string& message) {
    checked = text;
    message = "Taken";
    return text == "Ann" ? -1 : 1;
  };
  std::shared_ptr<TDialogOK> shown;
  // The returned dialog becomes the input dialog's DialogOK until it closes.
  d->ErrorDialogFunc = [&](const std::string& message) -> TDialogPtr {
    shown = TDialogOK::Create(message, nullptr, 0, 0, 0);
    shown->Start();
    return shown;
  };
  TypeAll("ann");
  TypeCode(kEnter);
  Tick(3);
  EXPECT_EQ(checked, "Ann");
  ASSERT_TRUE(shown);
  EXPECT_EQ(d->DialogOK, shown);
  EXPECT_EQ(shown->Caption->Text, "Taken");
  EXPECT_TRUE(Answers().empty());
  Key(kEscape);   // closes the message only
  Tick(2);
  EXPECT_FALSE(d->DialogOK);
  EXPECT_EQ(d->Active, 1);
  // Escape stays ignored by the game because the input dialog is still open.
  EXPECT_EQ(game->IgnoreEscapeKey, 1);
  EXPECT_EQ(d->TextInput->Active, 1);
  EXPECT_EQ(d->TextInput->Text, "Ann");
  // Backspace removes the "n" and "e" is added, so "Ane" passes the check.
  TypeCode(kBackspaceCode);
  TypeAll("e");
  Tick();
  TypeCode(kEnter);
  Tick(2);
  EXPECT_EQ(Answers(), std::vector<int>{1});
  EXPECT_EQ(d->TextInput->Text, "Ane");
}

TEST_F(TextDialogTest, AnOKFunctionCanKeepTheDialogOpen) {
  auto d = Make(0);
  int calls = 0;
  // The first call returns 0 and keeps the dialog open; the second returns 7, which becomes the
  // answer.
  d->OKClickedFunc = [&](TDialogTextInput&) { return ++calls == 1 ? 0 : 7; };
  TypeAll("bo");
  TypeCode(kEnter);
  Tick(2);
  EXPECT_TRUE(Answers().empty());
  EXPECT_EQ(d->Active, 1);
  d->TextInput->Reset();
  TypeCode(kEnter);
  Tick(2);
  EXPECT_EQ(Answers(), std::vector<int>{7});
}

}  // namespace
