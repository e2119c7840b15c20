// The game's dialogs with their localised buttons where the manifest puts
// them: messages, hints, questions and the player-name entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "core/Game.h"
#include "platform/Files.h"
#include "readers/Localization.h"
#include "core/ErrorReport.h"
#include "ui/GameDialogs.h"
#include "core/PlayerName.h"
#include "ui/WidgetSupport.h"

namespace {

constexpr int kEnter = 13, kEscape = 27, kSpace = 32;

class GameDialogTest : public uitest::UiTest {
 protected:
  // Cleared so an action that captured a test's locals does not outlive that test.
  void TearDown() override {
    NewPlayerNamedAction() = nullptr;
    UiTest::TearDown();
  }
  void Drive(const TDialogPtr& d) {
    results.clear();
    screen.logic = [this, d] { results.push_back(d->Manage()); };
  }
  std::vector<int> Answers() const {
    std::vector<int> out;
    std::copy_if(results.begin(), results.end(), std::back_inserter(out), [](int r) { return r != 0; });
    return out;
  }
  void TypeAll(const std::string& text) {
    Type(text);
    Tick(static_cast<int>(text.size()));
  }
  std::shared_ptr<TDialogTextInputNew> NamePrompt(int withCancel) {
    auto d = CreateNamePrompt(withCancel);
    d->Start();
    Drive(d);
    return d;
  }
  std::vector<int> results;
};

TEST_F(GameDialogTest, AMessageAnswersOnceByItsButtonOrAKey) {
  struct Case {
    int key;
    bool click;
  } cases[] = {{0, true}, {kEnter, false}, {kSpace, false}, {kEscape, false}};
  for (const auto& c : cases) {
    auto d = ShowErrorDialog("Something went wrong");
    EXPECT_EQ(d->Active, 1);
    EXPECT_EQ(d->w, 520);   // the small face, centred
    // 140 is (800 - 520) / 2.
    EXPECT_EQ(d->x, 140);
    EXPECT_EQ(d->y, 150);
    Drive(d);
    MoveTo(10, 10);
    Tick(2);
    // 53 is half the 106-pixel width given in the comment.
    if (c.click) ClickAt(540 + 53, 386 + 32);   // "dialogOK_ok_button": 540, 386, 28 + 50 + 28 wide
    if (c.key) {
      Key(c.key);
      Tick();
    }
    Tick(2);
    EXPECT_EQ(Answers(), std::vector<int>{1}) << c.key;
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    d->Kill();
  }
}

TEST_F(GameDialogTest, AHintClosesOnEnterOrEscape) {
  for (int key : {kEnter, kEscape}) {
    auto d = TDialogOKHint::Create("Collect every glimmer", nullptr, 0, 0, 0);
    // The background is set before Start.
    d->Background = LoadImageOrFail(ui::ImageFile("dialog_small.png"), -1);
    d->Start();
    Drive(d);
    Tick();
    Key(key);
    Tick(2);
    EXPECT_EQ(Answers(), std::vector<int>{1}) << key;
    EXPECT_EQ(d->DialogColor->R, 150);
  }
}

TEST_F(GameDialogTest, AQuestionAnswersYesOrNo) {
  struct Case {
    int key;
    int clickX;
    int answer;
  } cases[] = {{'Y', 0, 1}, {'N', 0, -1}, {kEscape, 0, -1}, {kEnter, 0, 1}, {0, 236 + 73, 1}, {0, 418 + 73, -1}};
  for (const auto& c : cases) {
    auto d = AskYesNo("Delete the player Ann?");
    Drive(d);
    MoveTo(10, 10);
    Tick();
    if (c.key) Key(c.key);
    if (c.clickX) {
      MoveTo(c.clickX, 335 + 32);
      Press();
    }
    Tick(3);
    EXPECT_EQ(Answers(), std::vector<int>{c.answer}) << c.key << " " << c.clickX;
    d->Kill();
  }
}

TEST_F(GameDialogTest, TheNamePromptAcceptsANameAndGoesOnToTheCharacters) {
  int named = 0;
  // The action sends the game to the fixture's screen, and the expectations show a fade out
  // starting.
  NewPlayerNamedAction() = [&] {
    ++named;
    game->DestinationTScreen = &screen;
  };
  auto d = NamePrompt(1);
  EXPECT_EQ(d->Caption->Text, "Please enter your name");
  EXPECT_EQ(d->TextInput->BannedChars.size(), 15u);
  Key(kSpace);
  TypeAll("ann b");
  TypeCode(kEnter);
  Tick();
  EXPECT_EQ(Answers(), std::vector<int>{1});
  EXPECT_EQ(d->TextInput->Text, "Ann b");
  EXPECT_EQ(named, 1);
  EXPECT_EQ(game->GameFade.Active, 1);
  EXPECT_EQ(game->GameFade.Out, 1);
  EXPECT_EQ(game->BlockKeys, 0);
}

TEST_F(GameDialogTest, TheNamePromptTakesTenSafeCharactersAtMost) {
  auto d = NamePrompt(1);
  // The banned / : * ? < > | are dropped and the rest cut to ten, "abcdefghij"; the first letter
  // is not raised before Enter.
  TypeAll("a/b:c*d?e<f>g|hijklmnop");
  EXPECT_EQ(d->TextInput->Text, "abcdefghij");
  TypeCode(kEnter);
  Tick();
  EXPECT_EQ(Answers(), std::vector<int>{1});
  EXPECT_TRUE(IsValidPlayerName(d->TextInput->Text));
}

TEST_F(GameDialogTest, AnEmptyNameIsNotAccepted) {
  auto d = NamePrompt(1);
  TypeCode(kEnter);
  Tick(2);
  // Neither Enter nor the OK button accepts an empty name, and no message dialog opens.
  ClickAt(426 + 84, 372 + 32);   // "dialogTextInput_ok_button"
  Tick();
  EXPECT_TRUE(Answers().empty());
  EXPECT_FALSE(d->DialogOK);
  EXPECT_EQ(d->Active, 1);
}

TEST_F(GameDialogTest, EscapeCancelsOnlyWhenThePromptHasACancelButton) {
  auto withCancel = NamePrompt(1);
  TypeAll("bo");
  TypeCode(kEscape);
  Key(kEscape);
  Tick(2);
  EXPECT_EQ(Answers(), std::vector<int>{-1});
  withCancel->Kill();

  auto first = NamePrompt(0);   // the first start: no way round naming a player
  ASSERT_EQ(first->NewMenu->Items.size(), 1u);
  auto ok = std::dynamic_pointer_cast<TLocalizedButton>(first->NewMenu->Items[0]);
  // With no Cancel button the single OK button is centred: (800 - 168) / 2 = 316.
  EXPECT_EQ(ok->Px, (800 - (28 + 112 + 28)) / 2);
  TypeAll("bo");
  TypeCode(kEscape);
  Key(kEscape);
  Tick(2);
  EXPECT_TRUE(Answers().empty());
  ClickAt(ok->Px + 20, ok->Py + 20);
  EXPECT_EQ(Answers(), std::vector<int>{1});
  first->Kill();

  auto clicked = NamePrompt(1);
  ClickAt(206 + 20, 372 + 20);   // "dialogTextInput_cancel_button"
  EXPECT_EQ(Answers(), std::vector<int>{-1});
}

TEST_F(GameDialogTest, ATakenNameShowsTheMessageAndStaysForEditing) {
  // Both spellings of the file make "ann" taken, so the check ignores case.
  for (const char* existing : {"Ann.dat", "ANN.dat"}) {
    ASSERT_TRUE(platform::WriteFileAtomic(game->ProfilePath + existing, "1\n0\n"));
    auto d = NamePrompt(1);
    TypeAll("ann");
    TypeCode(kEnter);
    Tick(2);
    EXPECT_TRUE(Answers().empty()) << existing;
    auto message = std::dynamic_pointer_cast<TDialogOKNew>(d->DialogOK);
    ASSERT_TRUE(message) << existing;
    EXPECT_EQ(message->txtCaption, Localize("profiletaken"));
    // The message is shown in red.
    EXPECT_EQ(message->TextColour->R, 255);
    EXPECT_EQ(message->TextColour->G, 0);
    Key(kEscape);
    Tick(2);
    EXPECT_FALSE(d->DialogOK);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    // After the message closes, the prompt still ignores Escape and blocks keys.
    EXPECT_EQ(game->BlockKeys, 1);
    EXPECT_EQ(d->TextInput->Active, 1);
    EXPECT_EQ(d->TextInput->Text, "Ann");
    TypeAll("e");
    TypeCode(kEnter);
    Tick();
    EXPECT_EQ(Answers(), std::vector<int>{1});
    EXPECT_EQ(d->TextInput->Text, "Anne");
    d->Kill();
    // Removed so the next case finds only its own file.
    platform::DeleteFile(game->ProfilePath + existing);
  }
}

// "Ann " and "Ann" are one player: the spaces at the ends go before the
// name is checked, so the taken name is found and a new one is stored bare.
TEST_F(GameDialogTest, SpacesAtTheEndsOfANameAreDropped) {
  ASSERT_TRUE(platform::WriteFileAtomic(game->ProfilePath + "Ann.dat", "1\n0\n"));
  auto taken = NamePrompt(1);
  TypeAll("ann ");
  TypeCode(kEnter);
  Tick(2);
  EXPECT_TRUE(Answers().empty());
  EXPECT_TRUE(taken->DialogOK) << "the taken name was found";
  taken->Kill();

  auto fresh = NamePrompt(1);
  TypeAll(" zoe  ");
  TypeCode(kEnter);
  Tick();
  EXPECT_EQ(Answers(), std::vector<int>{1});
  EXPECT_EQ(fresh->TextInput->Text, "Zoe");
  EXPECT_TRUE(IsValidPlayerName(fresh->TextInput->Text));
  EXPECT_FALSE(IsValidPlayerName("Zoe "));
  EXPECT_FALSE(IsValidPlayerName(" Zoe"));
  fresh->Kill();
}

TEST_F(GameDialogTest, CheckNameFreeAcceptsOnlyANameNoPlayerHas) {
  ASSERT_TRUE(platform::WriteFileAtomic(game->ProfilePath + "Ann.dat", "1\n0\n"));
  // A folder with the profile extension counts as a taken name too.
  ASSERT_TRUE(platform::CreateFolder(game->ProfilePath + "Dir.dat"));
  struct Case {
    const char* name;
    int result;
  } cases[] = {{"Bob", 1}, {"Ann", -1}, {"aNN", -1}, {"Dir", -1}, {"..", -1}, {"a/b", -1}, {"", -1}};
  for (const auto& c : cases) {
    // Starting from "stale" shows the message is written every time: empty when the name is free.
    std::string message = "stale";
    EXPECT_EQ(CheckNameFree(c.name, message), c.result) << c.name;
    EXPECT_EQ(message, c.result == 1 ? "" : Localize("profiletaken")) << c.name;
  }
}

}  // namespace
