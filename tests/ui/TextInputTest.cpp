// The line editor: typing, Backspace, refused characters, the length limit,
// Enter and Escape, and the hot keys it blocks; the player-name rule.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/Input.h"
#include "core/PlayerName.h"
#include "ui/TextInput.h"

namespace {

// These are the key codes for Backspace, Enter and Escape.
constexpr int kBackspace = 8, kEnter = 13, kEscape = 27;

class TextInputTest : public uitest::UiTest {
 protected:
  TTextInputPtr Make(const std::string& start = "") {
    auto input = std::make_shared<TTextInput>();
    input->Init(GameFont(30), start, 100, 100);
    // Every `Manage` result is recorded, so a test can read exactly what one tick returned.
    screen.logic = [this, input] { results.push_back(input->Manage()); };
    return input;
  }
  // Types the text and runs one tick per character (one is taken per tick).
  void TypeAll(const std::string& text) {
    Type(text);
    Tick(static_cast<int>(text.size()));
  }
  std::vector<int> results;
};

TEST_F(TextInputTest, TypedTextWithBackspaceAndTheLengthLimit) {
  auto input = Make();
  TypeAll("Ann Lee");
  EXPECT_EQ(input->Text, "Ann Lee");
  // CurrentChar stays one past the text: 8 after 7 characters, and 1 when the text is empty.
  EXPECT_EQ(input->CurrentChar, 8);
  TypeCode(kBackspace);
  Tick();
  EXPECT_EQ(input->Text, "Ann Le");
  // The limit is 10 characters. "Ann Le" has 6, so only "abcd" fits and the rest is refused.
  TypeAll("abcdefg");   // room for four more
  EXPECT_EQ(input->Text, "Ann Leabcd");
  TypeCode(kBackspace);
  // The Backspace and the "Z" are both queued, but `TypeAll` ticks only once. The extra tick takes
  // the second of the two.
  TypeAll("Z");
  Tick();
  EXPECT_EQ(input->Text, "Ann LeabcZ");
  // Twelve Backspaces against ten characters: the extra ones on empty text change nothing.
  for (int i = 0; i < 12; ++i) TypeCode(kBackspace);
  Tick(12);
  EXPECT_EQ(input->Text, "");
  EXPECT_EQ(input->CurrentChar, 1);
}

TEST_F(TextInputTest, OneCharacterIsTakenPerTick) {
  auto input = Make();
  Type("abc");
  Tick();
  EXPECT_EQ(input->Text, "a");
  Tick(2);
  EXPECT_EQ(input->Text, "abc");
}

TEST_F(TextInputTest, RefusedCharactersChangeNothing) {
  struct Case {
    uint32_t ch;
    bool fileSafe, extended;
    bool taken;
  } cases[] = {
      {'a', true, false, true},   {'7', true, false, true},   {' ', true, false, true},  {'/', true, false, false},
      {':', true, false, false},  {'"', true, false, false},  {'%', true, false, false}, {'/', false, false, true},
      {9, true, false, false},    {127, false, false, false}, {233, false, false, false}, {233, false, true, true},
      {0x263A, false, true, false},
  };
  // Each case starts from "x", so a taken character gives 2 characters and a refused one leaves 1.
  for (const auto& c : cases) {
    auto input = Make("x");
    // The file-name rule refuses / : " % that are otherwise taken. A tab and code 127 are refused
    // either way. Code 233 needs extended characters, and 0x263A is refused even with them.
    if (c.fileSafe) input->MakeCharsFileNameSafe();
    input->AllowExtendedChars = c.extended ? 1 : 0;
    TypeCode(c.ch);
    Tick();
    EXPECT_EQ(input->Text.size(), c.taken ? 2u : 1u) << "code " << c.ch;
  }
  auto input = Make();
  input->MakeCharsFileNameSafe();
  // Every banned character is refused, and there are 15 of them.
  TypeAll(std::string(kNameBannedChars));
  EXPECT_EQ(input->Text, "");
  EXPECT_EQ(kNameBannedChars.size(), 15u);
}

TEST_F(TextInputTest, EnterFinishesAndEscapeAborts) {
  struct Case {
    std::string typed;
    int allowNull, escAborts;
    uint32_t key;
    int result;
    std::string text;
  } cases[] = {
      {"", 1, 1, kEnter, 1, ""},  {"", 0, 1, kEnter, 0, ""},       {"Bo", 0, 1, kEnter, 1, "Bo"},
      {"Bo", 1, 1, kEscape, -1, ""}, {"Bo", 1, 0, kEscape, 0, "Bo"},
  };
  for (const auto& c : cases) {
    auto input = Make();
    input->AllowNull = c.allowNull;
    input->AllowEscToAbort = c.escAborts;
    TypeAll(c.typed);
    // Results from the typing ticks are dropped, so the one left comes from the key's tick.
    results.clear();
    TypeCode(c.key);
    Tick();
    ASSERT_EQ(results.size(), 1u);
    // Enter on empty text returns 0 unless AllowNull is set. Escape returns -1 and clears the text
    // only when AllowEscToAbort is set. Otherwise it returns 0.
    EXPECT_EQ(results[0], c.result) << c.typed << " " << c.key;
    EXPECT_EQ(input->Text, c.text);
    // The field stays active, and not done, exactly when `Manage` returned 0.
    EXPECT_EQ(input->Active, c.result == 0 ? 1 : 0);
    EXPECT_EQ(input->Done, c.result == 0 ? 0 : 1);
  }
}

TEST_F(TextInputTest, TheFrameworkHotKeysWaitUntilTheFieldIsFinished) {
  auto input = Make();
  // An active field blocks the framework's hot keys, so a typed P goes into the text and does not
  // pause the game.
  EXPECT_EQ(game->BlockKeys, 1);
  Key('P');   // the pause key
  Type("P");
  Tick();
  EXPECT_EQ(game->Paused, 0);
  EXPECT_EQ(input->Text, "P");
  TypeCode(kEnter);
  Key('P');   // typed in the same tick as Enter: flushed with it
  Tick();
  EXPECT_EQ(game->BlockKeys, 0);
  EXPECT_EQ(game->Paused, 0);
  Tick();
  // The tick after Enter still does not pause. Only a fresh P press does.
  EXPECT_EQ(game->Paused, 0);
  Key('P');
  Tick();
  EXPECT_EQ(game->Paused, 1);
}

TEST_F(TextInputTest, TheCursorBlinksEveryQuarterSecond) {
  auto input = Make();
  ASSERT_EQ(input->CursorFlashSpeed, 50);
  // The cursor is on for 49 ticks, goes off on the 50th and comes back on 50 ticks later.
  Tick(49);
  EXPECT_EQ(input->CursorOn, 1);
  Tick();
  EXPECT_EQ(input->CursorOn, 0);
  Tick(50);
  EXPECT_EQ(input->CursorOn, 1);
}

TEST_F(TextInputTest, APixelWidthLimitRefusesWhatWouldNotFit) {
  auto input = Make();
  // The limit is the width of "WW", so a third W would not fit and is refused.
  input->MaxPixelWidth = platform::TextWidth(GameFont(30), "WW");
  TypeAll("WWW");
  EXPECT_EQ(input->Text, "WW");
}

// A valid name has 1 to 10 characters with no leading or trailing space. It is not "." or "..",
// though "..." is allowed. It has no tab, NUL, non-ASCII byte or banned character.
TEST(PlayerName, OneRuleForEveryName) {
  struct Case {
    std::string name;
    bool valid;
  } cases[] = {
      {"Ann", true},        {"A", true},          {"Ann Lee 12", true}, {" x ", false},    {"", false},
      {"Abcdefghijk", false}, {".", false},       {"..", false},        {"...", true},     {"a/b", false},
      {"..\\x", false},     {"a:b", false},       {"50%", false},       {"tab\tx", false}, {"caf\xc3\xa9", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.name;
  for (char banned : kNameBannedChars) EXPECT_FALSE(IsValidPlayerName(std::string("a") + banned)) << banned;
}

}  // namespace
