// The story, intro, help and ending texts of all six languages, wrapped and
// measured with the game's own font exactly as the pages draw them, stay
// inside their paper and clear of every button.
#include <string>
#include <vector>

#include "JourneyFixture.h"
#include "readers/Localization.h"
#include "screens/FinishedGame.h"
#include "screens/Help.h"
#include "screens/Help2.h"
#include "screens/Intro1.h"
#include "screens/Intro2.h"
#include "screens/Journal.h"
#include "screens/JourneyScreens.h"
#include "screens/PageText.h"
#include "ui/LocalizedButton.h"

using namespace journeytest;

namespace {

// The paper of each page picture, a few pixels inside its drawn edge.
const TextBox kIntro1Top{50, 40, 410, 250};
// Boxes are given as left, top, right, bottom, which is the order Describe prints them in. For
// example, kIntro1Bottom spans 410 to 760 across and 340 to 560 down.
const TextBox kIntro1Bottom{410, 340, 760, 560};
const TextBox kIntro2Left{60, 350, 370, 560};
const TextBox kIntro2Right{410, 350, 760, 560};
const TextBox kHelpPanel{40, 40, 760, 560};
// The two pages of the book, clear of the spine and above the page numbers.
const TextBox kJournalLeft{30, 90, 388, 514};
const TextBox kJournalRight{416, 90, 772, 514};
// The ending: the sky above the characters.
const TextBox kEndingSky{20, 240, 780, 425};

// The six codes are passed to SetLanguage, one for each language the tests loop over.
const char* const kLanguageCodes[] = {"0", "1", "2", "3", "4", "5"};

// Uses the same hit area as ButtonCentre, returned here as box edges.
TextBox ButtonBox(const TButtonPtr& b) {
  if (auto l = std::dynamic_pointer_cast<TLocalizedButton>(b))
    return {l->Px, l->Py, l->Px + l->HighlightWidth(), l->Py + l->HitHeight()};
  return {static_cast<int>(b->x), static_cast<int>(b->y), static_cast<int>(b->x) + b->w,
          static_cast<int>(b->y) + b->h};
}

std::string Describe(const TextBox& b) {
  return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) + "," +
         std::to_string(b.bottom) + ")";
}

class PageTextFit : public JourneyTest {
 protected:
  void Language(const char* code) {
    // The callback stores the chosen row's index and path on the game, so later lookups use that
    // language. The path also labels each failure message.
    ASSERT_TRUE(SetLanguage(code, game->ProgramFolder, [&](const LanguageRow& row) {
      game->Language = row.index;
      game->LanguagePath = row.path;
    }));
  }
  // Each text inside its paper and clear of the page's buttons.
  void Check(TPageScreen& page, const std::vector<TextBox>& paper) {
    // Load builds the page's texts and menu without starting the screen. Kill at the end clears it
    // before the next page or language.
    page.Load();
    const auto texts = page.Texts();
    // Texts and paper boxes are paired by index, so their counts must match.
    ASSERT_EQ(texts.size(), paper.size()) << page.name;
    std::vector<TextBox> boxes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Each text is measured with the font size its own style names.
      const TextBox box = MeasurePageText(texts[i].text, texts[i].style, GameFont(texts[i].style.fontSize));
      EXPECT_FALSE(texts[i].text.empty()) << game->LanguagePath << " " << page.name << " text " << i + 1 << " is missing";
      EXPECT_TRUE(box.Inside(paper[i])) << game->LanguagePath << " " << page.name << " text " << i + 1 << " covers "
                                        << Describe(box) << ", outside " << Describe(paper[i]);
      for (const auto& button : page.NewMenu->Items)
        EXPECT_FALSE(box.Overlaps(ButtonBox(button)))
            << game->LanguagePath << " " << page.name << " text " << i + 1 << " runs under " << button->name;
      // Each text is checked only against the texts measured before it, so every pair is tested
      // once.
      for (const TextBox& other : boxes)
        EXPECT_FALSE(box.Overlaps(other)) << game->LanguagePath << " " << page.name << " text " << i + 1
                                          << " runs into the text above it";
      boxes.push_back(box);
    }
    page.Kill();
  }
};

}  // namespace

TEST_F(PageTextFit, IntroPagesInEveryLanguage) {
  for (const char* code : kLanguageCodes) {
    Language(code);
    Check(Intro1Screen(), {kIntro1Top, kIntro1Bottom});
    Check(Intro2Screen(), {kIntro2Left, kIntro2Right});
  }
}

TEST_F(PageTextFit, HelpPagesInEveryLanguage) {
  for (const char* code : kLanguageCodes) {
    Language(code);
    Check(HelpScreen(), std::vector<TextBox>(3, kHelpPanel));
    Check(Help2Screen(), std::vector<TextBox>(11, kHelpPanel));
  }
}

TEST_F(PageTextFit, TheEndingInEveryLanguage) {
  for (const char* code : kLanguageCodes) {
    Language(code);
    Check(FinishedGameScreen(), {kEndingSky});
  }
}

// Odd pages sit on the left and even pages on the right. For example, page 5 must fit kJournalLeft
// and page 6 kJournalRight, each with its "- n -" number measured separately.
TEST_F(PageTextFit, EveryStoryPageInEveryLanguage) {
  TJournal& journal = JournalScreen();
  for (const char* code : kLanguageCodes) {
    Language(code);
    // Loaded once per language so that its menu buttons exist for the overlap checks below.
    journal.Load();
    for (int n = 1; n <= 57; ++n) {
      const bool right = n % 2 == 0;
      const std::string text = Localize("storypage" + std::to_string(n));
      EXPECT_FALSE(text.empty()) << game->LanguagePath << " page " << n << " is missing";
      const TextBox box = MeasurePageText(text, JournalPageStyle(right), GameFont(16));
      const TextBox number =
          MeasurePageText("- " + std::to_string(n) + " -", JournalNumberStyle(right), GameFont(18));
      const TextBox& paper = right ? kJournalRight : kJournalLeft;
      EXPECT_TRUE(box.Inside(paper)) << game->LanguagePath << " page " << n << " covers " << Describe(box)
                                     << ", outside " << Describe(paper);
      EXPECT_FALSE(box.Overlaps(number)) << game->LanguagePath << " page " << n << " runs into its number";
      for (const auto& button : journal.NewMenu->Items) {
        EXPECT_FALSE(box.Overlaps(ButtonBox(button))) << game->LanguagePath << " page " << n << " under "
                                                      << button->name;
        EXPECT_FALSE(number.Overlaps(ButtonBox(button))) << "page number " << n << " under " << button->name;
      }
    }
    // Cleared before the next language loads the journal again.
    journal.Kill();
  }
}
