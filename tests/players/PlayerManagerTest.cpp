// The player manager as the title screen opens it, driven like a player
// drives it: clicks on its rows and buttons, keys and typed names.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "PlayersFixture.h"
#include "players/GlimmerProfile.h"
#include "players/LevelState.h"
#include "players/PlayerManagerNew.h"
#include "players/SelectProfile.h"
#include "readers/Localization.h"
#include "ui/GameDialogs.h"
#include "ui/LocalizedButton.h"

namespace {

// These are the ASCII codes of Enter, Escape and upper-case Y; the yes/no dialog treats Y as Yes.
constexpr int kEnter = 13, kEscape = 27, kKeyY = 89;
using Names = std::vector<std::string>;

// Tests call Open, which sets `manager`; TearDown kills and drops it before the base fixture's
// teardown runs.
class PlayerManagerTest : public playerstest::PlayersTest {
 protected:
  void TearDown() override {
    if (manager) manager->Kill();
    manager.reset();
    PlayersTest::TearDown();
  }
  // Players with a file each; `current` is loaded.
  void Players(const Names& names, const std::string& current = "") {
    // Every file holds character 1 and the states "1,0", with CRLF line ends.
    for (const auto& n : names) WriteProfile(n, "1\r\n1,0\r\n");
    // With an empty `current` no player is loaded, which the tests that expect no selection rely
    // on.
    if (!current.empty()) {
      ASSERT_TRUE(SelectProfile(current));
    }
  }
  void Open() {
    manager = OpenPlayerManager();
    results.clear();
    // The screen's logic hook calls Manage once per frame and records every result, zeros
    // included, so Answers can filter them afterwards.
    screen.logic = [this] {
      if (manager) results.push_back(manager->Manage());
    };
    screen.draw = [this] {
      if (manager) manager->Draw();
    };
    // The pointer is moved to a corner first, and two frames run before any input reaches the
    // manager.
    MoveTo(5, 5);
    Tick(2);
  }
  // The manager's answers other than 0, in order.
  std::vector<int> Answers() const {
    std::vector<int> out;
    std::copy_if(results.begin(), results.end(), std::back_inserter(out), [](int r) { return r != 0; });
    return out;
  }
  void ClickButton(TMenu& menu, const std::string& name) {
    auto b = std::dynamic_pointer_cast<TLocalizedButton>(menu.FindButton(name));
    ASSERT_TRUE(b) << name;
    // Clicks the centre of the button's hit area, then runs two frames so the click is handled.
    ClickAt(b->Px + b->HighlightWidth() / 2, b->Py + b->HitHeight() / 2);
    Tick(2);
  }
  void Click(const std::string& button) { ClickButton(*manager->NewMenu, button); }
  void ClickRow(int row) {
    // Rows are counted from TopIndex: with Box->Y 150, LineHeight 20 and TopIndex 0, row 2 is
    // clicked at y 150 + 40 + 10 = 200. No frame is run here, so callers tick afterwards.
    const TListBox& box = *manager->ListBox;
    ClickAt(static_cast<int>(box.Box->X + box.Box->W / 2),
            static_cast<int>(box.Box->Y) + box.LineHeight * (row - box.TopIndex) + box.LineHeight / 2);
  }
  // As a keyboard gives it: the key, and Enter and Escape also as typed
  // characters.
  void Press(int key) {
    // Other keys, such as Y, go in only as key presses.
    if (key == kEnter || key == kEscape) TypeCode(static_cast<uint32_t>(key));
    Key(key);
    Tick(2);
  }
  std::string Selected() const { return manager->SelectedName(); }

  TPlayerManagerNewPtr manager;
  std::vector<int> results;
};

TEST_F(PlayerManagerTest, ListsPlayersFromPlainDatFilesWithValidNames) {
  Players({"bob", "Ann"}, "bob");
  // None of these may be listed: an upper-case extension, another extension, a temporary suffix, a
  // ';' in the name, a 200-character name, a link and a directory.
  WriteText(Profiles() + "Cat.DAT", "0\r\n1\r\n");
  WriteText(Profiles() + "notes.txt", "");
  WriteText(Profiles() + "Dan.dat.tmpAB12cd", "");
  WriteText(Profiles() + "Bad;name.dat", "0\r\n1\r\n");
  WriteText(Profiles() + std::string(200, 'l') + ".dat", "0\r\n1\r\n");
  WriteText(Shared() + "x.dat", "0\r\n1\r\n");
  // The link points at a real file, so it is refused for being a link and not for being broken.
  ASSERT_EQ(::symlink((Shared() + "x.dat").c_str(), (Profiles() + "Link.dat").c_str()), 0);
  ASSERT_EQ(::mkdir((Profiles() + "Dir.dat").c_str(), 0700), 0);
  Open();
  EXPECT_EQ(manager->Names(), (Names{"Ann", "bob"}));   // sorted without regard to case
  EXPECT_EQ(Selected(), "bob");                          // the current player
  EXPECT_EQ(manager->x, 100);                            // the large face, centred
  EXPECT_EQ(manager->ListBox->Box->Y, 150);
}

TEST_F(PlayerManagerTest, SixNamesFitBetweenTheCaptionAndTheButtons) {
  Players({"A1", "A2", "A3", "A4", "A5", "A6"}, "A6");
  Open();
  const TBox& box = *manager->ListBox->Box;
  // With six players the list must show every name without scrolling, sit below the caption and
  // above every button, and stay inside the manager's width.
  EXPECT_GE(manager->ListBox->DisplayLines, kGamePlayerLimit);
  EXPECT_EQ(manager->ListBox->TopIndex, 0);
  EXPECT_GE(box.Y, manager->Caption->Y + manager->Caption->CalcHeight());
  for (const auto& item : manager->NewMenu->Items) {
    const auto& button = dynamic_cast<const TLocalizedButton&>(*item);
    EXPECT_LE(box.Y + box.H, static_cast<float>(button.Py)) << button.name;
  }
  EXPECT_GE(box.X, static_cast<float>(manager->x));
  EXPECT_LE(box.X + box.W, static_cast<float>(manager->x + manager->w));
}

TEST_F(PlayerManagerTest, DeletingMovesTheSelectionAsThePlayerExpects) {
  const struct {
    int row;
    std::string deleted;
    std::string selectedAfter;
  } cases[] = {{3, "Dee", "Cid"},    // the last entry: the new last one
               {1, "Bob", "Cid"},    // another: the same index, the entry that moved up
               {0, "Ann", "Bob"}};
  // Each case starts from the same four files and a fresh manager.
  for (const auto& c : cases) {
    Players({"Ann", "Bob", "Cid", "Dee"});
    Open();
    ClickRow(c.row);
    // The frame after the click lets the manager take the new selection.
    Tick();
    ASSERT_EQ(Selected(), c.deleted);
    Click(kPlayerDeleteButton);
    ASSERT_TRUE(manager->DialogYesNo);
    EXPECT_EQ(manager->DialogYesNo->Caption->Text, Localize("areyousure"));
    Press(kKeyY);
    EXPECT_FALSE(manager->DialogYesNo);
    EXPECT_FALSE(Exists(ProfileFile(c.deleted))) << c.deleted;
    EXPECT_EQ(manager->Names().size(), 3u);
    EXPECT_EQ(Selected(), c.selectedAfter) << c.deleted;
    // Deleting does not close the manager.
    EXPECT_TRUE(Answers().empty());
    manager->Kill();
    manager.reset();
    // The folder is emptied so the next case writes its four files again.
    for (const auto& f : std::filesystem::directory_iterator(Profiles())) std::filesystem::remove(f.path());
  }
}

TEST_F(PlayerManagerTest, NoKeepsThePlayerAndTheLastPlayerCannotBeDeleted) {
  Players({"Ann", "Bob"}, "Ann");
  Open();
  Click(kPlayerDeleteButton);
  ASSERT_TRUE(manager->DialogYesNo);
  Press(kEscape);   // No; the manager stays open
  EXPECT_FALSE(manager->DialogYesNo);
  EXPECT_TRUE(Exists(ProfileFile("Ann")));
  EXPECT_TRUE(Answers().empty());

  // Removing Bob's file and calling FillList leaves one player, so Delete shows the
  // "listmustcontain" message instead of asking.
  std::filesystem::remove(ProfileFile("Bob"));
  manager->FillList();
  Click(kPlayerDeleteButton);
  EXPECT_FALSE(manager->DialogYesNo);
  ASSERT_TRUE(manager->DialogOK);
  auto* message = dynamic_cast<TDialogOKNew*>(manager->DialogOK.get());
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->txtCaption, Localize("listmustcontain"));
  Press(kEnter);
  EXPECT_FALSE(manager->DialogOK);
  EXPECT_TRUE(Exists(ProfileFile("Ann")));
  EXPECT_TRUE(Answers().empty());   // Enter closed the message only
}

TEST_F(PlayerManagerTest, DeleteIsDisabledWithoutASelection) {
  Players({"Ann", "Bob"});
  Open();
  // No current player was given, so nothing is selected and Delete is disabled; clicking it opens
  // no dialog.
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(manager->NewMenu->FindButton(kPlayerDeleteButton)->Disabled, 1);
  Click(kPlayerDeleteButton);
  EXPECT_FALSE(manager->DialogYesNo);
  EXPECT_FALSE(manager->DialogOK);
  ClickRow(1);
  Tick();
  EXPECT_EQ(manager->NewMenu->FindButton(kPlayerDeleteButton)->Disabled, 0);
}

TEST_F(PlayerManagerTest, WithSixPlayersCreateShowsTheLimitMessage) {
  Players({"A1", "A2", "A3", "A4", "A5", "A6"}, "A1");
  Open();
  Click(kPlayerCreateButton);
  // At six players, Create shows the limit message instead of the name entry.
  EXPECT_FALSE(manager->EnterName);
  ASSERT_TRUE(manager->DialogOK);
  EXPECT_EQ(dynamic_cast<TDialogOKNew&>(*manager->DialogOK).txtCaption, Localize("cannotcreatemoreplayers"));
  EXPECT_EQ(manager->Names().size(), 6u);
}

TEST_F(PlayerManagerTest, CreatingAPlayerMakesItCurrentAndCloses) {
  Players({"Ann", "Bob"}, "Ann");
  Open();
  int created = 0;
  manager->PlayerCreatedFunc = [&] { ++created; };
  Click(kPlayerCreateButton);
  ASSERT_TRUE(manager->EnterName);
  Type("zed/");   // the slash is refused by the editor
  Tick(5);
  Press(kEnter);
  // An answer of 1 means the manager closed with a player chosen; the typed "zed" is stored as
  // "Zed".
  EXPECT_EQ(Answers(), std::vector<int>{1});
  EXPECT_TRUE(Exists(ProfileFile("Zed")));
  // The new file starts with character 0 and an open first level.
  EXPECT_EQ(ReadText(ProfileFile("Zed")).substr(0, 5), "0\r\n1,");
  EXPECT_EQ(game->ProfileName, "Zed");
  EXPECT_EQ(CurrentGlimmerProfile()->Name, "Zed");
  EXPECT_EQ(created, 1);
  EXPECT_EQ(manager->Names(), (Names{"Ann", "Bob", "Zed"}));
}

TEST_F(PlayerManagerTest, ANameTakenInAnotherCaseIsRefused) {
  Players({"Ann"}, "Ann");
  Open();
  Click(kPlayerCreateButton);
  Type("ANN");
  Tick(4);
  Press(kEnter);
  // A name that differs only in case keeps the entry open with its own message, and no file is
  // written.
  ASSERT_TRUE(manager->EnterName);
  EXPECT_TRUE(manager->EnterName->DialogOK);   // "profiletaken"
  EXPECT_TRUE(Answers().empty());
  EXPECT_FALSE(Exists(ProfileFile("ANN")));
}

TEST_F(PlayerManagerTest, EscapeInTheNameEntryClosesOnlyTheEntry) {
  Players({"Ann"}, "Ann");
  Open();
  Click(kPlayerCreateButton);
  ASSERT_TRUE(manager->EnterName);
  Press(kEscape);
  EXPECT_FALSE(manager->EnterName);
  // Three more frames show that the closed entry produced no answer from the manager.
  Tick(3);
  EXPECT_TRUE(Answers().empty());
  Press(kEscape);   // now the manager's
  EXPECT_EQ(Answers(), std::vector<int>{-1});
  EXPECT_EQ(game->ProfileName, "Ann");
}

TEST_F(PlayerManagerTest, CancellingAfterDeletingTheCurrentPlayerMakesTheFirstCurrent) {
  Players({"Ann", "Bob", "Cid"}, "Bob");
  // Ann is rewritten with character 3 and three finished levels, so the test can tell that her
  // file was loaded.
  WriteProfile("Ann", "3\r\n1,1,1\r\n");
  Open();
  Click(kPlayerDeleteButton);   // Bob is selected
  Press(kKeyY);
  ASSERT_FALSE(Exists(ProfileFile("Bob")));
  // The current player was deleted, so Cancel makes the first remaining name current and writes it
  // to the settings.
  Click(kPlayerCancelButton);
  EXPECT_EQ(Answers(), std::vector<int>{-1});
  EXPECT_EQ(game->ProfileName, "Ann");
  EXPECT_EQ(CurrentGlimmerProfile()->Name, "Ann");
  EXPECT_EQ(CurrentGlimmerProfile()->ChosenCharacter, 3);
  EXPECT_TRUE(IsLevelOpen(3));
  EXPECT_NE(ReadText(game->SettingsFilePath()).find("=Ann"), std::string::npos);
}

TEST_F(PlayerManagerTest, DoubleClickingANameChoosesThatPlayer) {
  Players({"Ann", "Bob", "Cid"}, "Ann");
  // In Cid's states level 3 is not finished but level 4 is, so level 4 is open and level 3 is not.
  WriteProfile("Cid", "2\r\n1,1,0,1\r\n");
  Open();
  ClickRow(2);
  Tick(3);
  // The second click on the same row, three frames later, counts as a double click.
  ClickRow(2);
  Tick();
  EXPECT_EQ(Answers(), std::vector<int>{1});
  EXPECT_EQ(game->ProfileName, "Cid");
  EXPECT_EQ(CurrentGlimmerProfile()->ChosenCharacter, 2);
  EXPECT_TRUE(IsLevelOpen(4));
  EXPECT_FALSE(IsLevelOpen(3));
}

TEST_F(PlayerManagerTest, OKNeedsASelectionAndEscapeKeepsThePlayer) {
  Players({"Ann", "Bob"});
  Open();
  Click(kPlayerOKButton);
  EXPECT_TRUE(Answers().empty());
  // Selecting a row loads no player, so after Escape there is still none.
  ClickRow(1);
  Tick();
  Press(kEscape);
  EXPECT_EQ(Answers(), std::vector<int>{-1});
  EXPECT_EQ(CurrentGlimmerProfile(), nullptr);
  EXPECT_EQ(game->ProfileName, "");
}

}  // namespace
