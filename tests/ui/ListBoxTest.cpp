// List boxes: selection by click and by the arrow keys, double clicks,
// scrolling to the selection, rows cut to whole lines, guarded sizes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "gfx/Color.h"
#include "platform/Display.h"
#include "ui/ListBox.h"
#include "ui/WidgetSupport.h"

namespace {

constexpr int kUp = 38, kDown = 40;

class ListBoxTest : public uitest::UiTest {
 protected:
  // The player manager's list: gap 5, double clicks within 500 ms (100 ticks).
  TListBoxPtr Make(std::vector<std::string> rows, int limit = 0) {
    auto box = TListBox::Create(10, 5, 0, 1, 500);
    box->SetCoords(100, 100, 300, 400);
    box->SetupFont(GameFont(40), TColor::Create(255, 255, 255, 1.0f), nullptr, nullptr);
    box->Strings = std::move(rows);
    box->Limit = limit;
    box->ClickSound = LoadWidgetSound("buttonclick");
    screen.logic = [box] { box->Manage(); };
    return box;
  }
  // A point well inside shown row r.
  int RowY(const TListBox& box, int r) const { return 100 + r * box.LineHeight + box.LineHeight / 2; }
};

TEST_F(ListBoxTest, AClickSelectsTheRowUnderThePointer) {
  auto box = Make({"Ann", "Bob", "Cy"});
  ASSERT_GT(box->LineHeight, 10);
  ClickAt(200, RowY(*box, 1));
  EXPECT_EQ(box->Index, 1);
  EXPECT_EQ(box->Value, "Bob");
  EXPECT_EQ(SoundCount("BUTTONCLICK"), 1);
  ClickAt(200, 100 + 2 * box->LineHeight);   // the top pixel line of row 2 belongs to no row
  EXPECT_EQ(box->Index, 1);
  ClickAt(200, 100 + 3 * box->LineHeight - 1);   // its last line does
  EXPECT_EQ(box->Index, 2);
  ClickAt(200, RowY(*box, 5));   // below the rows
  EXPECT_EQ(box->Index, 2);
  ClickAt(99, RowY(*box, 0));    // left of the box
  EXPECT_EQ(box->Index, 2);
  EXPECT_EQ(box->DoubleClicked, -1);
}

TEST_F(ListBoxTest, ASecondClickOnTheSameRowWithinTheWindowIsADoubleClick) {
  auto box = Make({"Ann", "Bob", "Cy", "Di"}, 2);
  ClickAt(200, RowY(*box, 1));
  Tick(50);
  ClickAt(200, RowY(*box, 0));   // another row: a new first click
  EXPECT_EQ(box->DoubleClicked, -1);
  Tick(98);
  ClickAt(200, RowY(*box, 0));   // 99 ticks after the first: within 100
  EXPECT_EQ(box->DoubleClicked, 0);
  EXPECT_EQ(SoundCount("BUTTONCLICK"), 2);   // the second click of a pair is silent
  box->DoubleClicked = -1;

  ClickAt(200, RowY(*box, 1));
  Tick(100);
  ClickAt(200, RowY(*box, 1));   // the window has run out
  EXPECT_EQ(box->DoubleClicked, -1);

  // Scrolled: the double click names the row's place in the whole list.
  for (int i = 0; i < 2; ++i) {
    Key(kDown);
    Tick();
  }
  ASSERT_EQ(box->Index, 3);
  Tick(100);
  ASSERT_EQ(box->TopIndex, 2);
  ClickAt(200, RowY(*box, 1));
  ClickAt(200, RowY(*box, 1));
  EXPECT_EQ(box->DoubleClicked, 3);
}

TEST_F(ListBoxTest, ArrowKeysMoveTheSelectionWithinTheList) {
  auto box = Make({"Ann", "Bob", "Cy"});
  struct Step {
    int key, index;
  } steps[] = {{kUp, -1}, {kDown, 0}, {kUp, 0}, {kDown, 1}, {kDown, 2}, {kDown, 2}, {kUp, 1}};
  for (const auto& s : steps) {
    Key(s.key);
    Tick();
    EXPECT_EQ(box->Index, s.index) << s.key;
  }
  EXPECT_EQ(box->Value, "Bob");
}

TEST_F(ListBoxTest, TheSelectionIsKeptInViewOfALimitedList) {
  auto box = Make({"a", "b", "c", "d", "e"}, 2);
  EXPECT_EQ(box->GetTempLimit(), 2);
  box->SetIndex(4);
  EXPECT_EQ(box->TopIndex, 3);
  EXPECT_EQ(box->GetTempLimit(), 5);
  box->SetIndex(1);
  EXPECT_EQ(box->TopIndex, 1);
  box->SetIndex(-1);
  EXPECT_EQ(box->Value, "");
  box->Limit = 0;
  EXPECT_EQ(box->GetTempLimit(), 5);
}

TEST_F(ListBoxTest, TheBoxIsCutToWholeRowsAndNeverDividesByZero) {
  auto box = Make({"a"});
  box->SetCoords(0, 0, 100, 100);
  box->Gap = 0;
  box->Font->H = 30;
  box->CalcLineHeight();
  EXPECT_EQ(box->LineHeight, 30);
  EXPECT_FLOAT_EQ(box->Box->H, 90);
  EXPECT_EQ(box->DisplayLines, 3);
  box->Font->H = 0;   // a font of no height
  box->CalcLineHeight();
  EXPECT_EQ(box->LineHeight, 1);
  EXPECT_EQ(box->DisplayLines, 90);
}

TEST_F(ListBoxTest, LockedRowsBeyondTheirMarksDrawPlainly) {
  auto box = Make({"Ann", "Bob", "Cy"});
  box->LockedArray = {1};   // shorter than the list
  box->LockedColor = TColor::Create(100, 100, 100, 1.0f);
  box->SetIndex(2);
  platform::BeginFrame();
  box->Draw();   // rows 1 and 2 have no mark
  SUCCEED();
}

}  // namespace
