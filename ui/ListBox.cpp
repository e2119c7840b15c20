/*
 * Keeps a selectable column of text rows inside a box. Create gives it default white text, a black
 * box of no size and a blue highlight; SetCoords and SetupFont then fix the box and the row height
 * through CalcLineHeight. Each tick Manage turns clicks and the Up and Down keys into SetIndex
 * calls, and SetIndex keeps Index, Value and the scroll position TopIndex together. Draw paints
 * the visible rows from TopIndex up to GetTempLimit, and DrawHighlight marks the selected row
 * under or over them. The owner reads Index, Value and DoubleClicked after Manage.
 */
#include "ui/ListBox.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gfx/Text.h"
#include "ui/WidgetSupport.h"

namespace {
constexpr int kUp = 38, kDown = 40;
}

std::shared_ptr<TListBox> TListBox::Create(int ignored, int gap, int centred, int drawBox, float doubleClickMs) {
  auto box = std::make_shared<TListBox>();
  box->Init(ignored, gap, centred, drawBox);
  box->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, nullptr);
  box->Box = TBox::Create(0, 0, 0, 0, TColor::Create(0, 0, 0, 1.0f));
  box->HighlightCol = TColor::Create(0, 0, 150, 1.0f);
  // Without a game the double-click time is ms / 5 ticks, so 500 ms gives 100 ticks.
  box->DoubleClickTime = Game ? Game->CalcAnimLength(doubleClickMs) : doubleClickMs / 5.0f;
  // A channel of the list's own is taken only when there is no game or the game has no channels.
  if (!Game || !Game->Channels) box->ClickChannel = platform::AllocChannel();
  return box;
}

void TListBox::Init(int ignored, int gap, int centred, int drawBox) {
  Gap = gap;
  Centred = centred;
  DrawBox = drawBox;
}

void TListBox::SetupFont(const platform::FontPtr& font, const TColorPtr& colour, const TShadowPtr& shadow,
                         const TColorPtr& inverse) {
  if (!Font) Font = std::make_shared<TFont>();
  Font->Init(font, colour, shadow, 0, inverse);
  CalcLineHeight();
}

void TListBox::SetCoords(float x, float y, float w, float h) {
  if (!Box) Box = TBox::Create(0, 0, 0, 0, nullptr);
  Box->X = x;
  Box->Y = y;
  Box->W = w;
  Box->H = h;
}

void TListBox::SetupBox(const TColorPtr& colour) {
  if (Box) Box->Color = colour;
}

// A row is the font height plus Gap above and below it. With font height 20 and Gap 5 a row is 30;
// with RoundHeight a box 100 high shrinks to 90, and DisplayLines becomes 3.
void TListBox::CalcLineHeight() {
  const float fontH = Font ? Font->H : 0.0f;
  // A row of no height would divide by zero below: at least one pixel.
  LineHeight = std::max(static_cast<int>(fontH + 2.0f * static_cast<float>(Gap)), 1);
  if (!Box) return;
  if (RoundHeight) Box->H = std::floor(Box->H / static_cast<float>(LineHeight)) * static_cast<float>(LineHeight);
  DisplayLines = static_cast<int>(Box->H / static_cast<float>(LineHeight));
}

void TListBox::ClearIndex() {
  Index = -1;
  Clicked = -1;
  Value.clear();
}

// One past the last visible row. With 10 rows, TopIndex 4 and Limit 3 this is 7; with Limit 0
// every row from TopIndex is shown.
int TListBox::GetTempLimit() const {
  const int rows = static_cast<int>(Strings.size());
  if (Limit == 0) return rows;
  return std::min(TopIndex + Limit, rows);
}

// Any index outside the rows clears Value. A negative one returns before scrolling, while one past
// the end still scrolls. With Limit 3 and TopIndex 0, SetIndex(5) moves TopIndex to 3 so that rows
// 3 to 5 show.
void TListBox::SetIndex(int i) {
  Index = i;
  if (i < 0 || i >= static_cast<int>(Strings.size())) {
    Value.clear();
    if (i < 0) return;
  } else {
    Value = Strings[static_cast<size_t>(i)];
  }
  if (Index < TopIndex) TopIndex = Index;
  if (Limit > 0 && TopIndex < Index - Limit + 1) TopIndex = Index - Limit + 1;
}

void TListBox::Manage() {
  TMouseState& m = ui::Pointer();
  // Hit rows use the same scaled height as DrawHighlight, so a click lands on the row that the
  // highlight marks.
  if (m.GetMh(1) && Box) {
    const auto px = static_cast<float>(m.x), py = static_cast<float>(m.y);
    const float rowH = static_cast<float>(LineHeight) * Scale;
    for (int i = TopIndex; i < GetTempLimit(); ++i) {
      const auto r = static_cast<float>(i - TopIndex);
      if (px >= Box->X && px < Box->X + Box->W * Scale && py > Box->Y + r * rowH && py < Box->Y + (r + 1) * rowH) {
        // A second click on the row that is already selected, made before the counter runs out, is
        // a double click and plays no sound.
        if (DoubleClickCounter > 0 && Index == i)
          DoubleClicked = i;
        else
          PlayClick();
        SetIndex(i);
        // A double click zeroes the counter, so a third quick click counts as a single click
        // again.
        DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0;
        break;
      }
    }
  }
  if (ArrowKeysMoveHighlight) {
    // Up does nothing at row 0 or with no selection. Down from no selection goes to row 0, and on
    // an empty list neither key acts.
    if (GameKeyHit(kUp) && Index > 0) {
      PlayClick();
      SetIndex(Index - 1);
    }
    if (GameKeyHit(kDown) && Index < static_cast<int>(Strings.size()) - 1) {
      PlayClick();
      SetIndex(Index + 1);
    }
  }
  // The counter runs down by the tick's Delta, in the same ticks as DoubleClickTime.
  if (DoubleClickCounter > 0) DoubleClickCounter -= Delta;
}

void TListBox::PlayClick() { PlayWidgetSound(ClickSound, ClickChannel); }

bool TListBox::Locked(int row) const {
  return row >= 0 && static_cast<size_t>(row) < LockedArray.size() && LockedArray[static_cast<size_t>(row)] != 0;
}

void TListBox::Draw() {
  if (!Box || !Font) return;
  if (DrawBox) Box->Draw();
  // Centred text is anchored at the middle of the scaled box; otherwise it starts TextBorder in
  // from the left edge.
  const float textX = Centred ? Box->X + Box->W / 2 * Scale : Box->X + static_cast<float>(TextBorder) * Scale;
  float textY = Box->Y + static_cast<float>(Gap + LineYOffset) * Scale;
  // HighlightUnder chooses whether the bar is painted before the text (under it) or after it, at
  // the end of Draw.
  if (HighlightUnder) DrawHighlight();
  Font->Apply();
  platform::SetScale(Scale, Scale);
  for (int i = TopIndex; i < GetTempLimit(); ++i) {
    const bool selected = i == Index;
    bool special = false;
    float alpha = Font->Color ? Font->Color->Alpha : 1.0f;
    // The selected row takes the inverse colour and a locked row takes LockedColor; a locked row
    // keeps that colour's alpha for its shadow.
    if (selected && Font->InverseColor) {
      Font->InverseColor->Apply();
      special = true;
    } else if (Locked(i) && LockedColor) {
      LockedColor->Apply();
      alpha = LockedColor->Alpha;
      special = true;
    }
    // With NoShadowOnHighlighted set to 1, the selected row is drawn without its shadow.
    const int shadow = Font->Shadow && !(NoShadowOnHighlighted == 1 && selected) ? 1 : 0;
    if (shadow) {
      Font->Shadow->ApplyToText();
      TextAlpha = alpha;
    }
    DrawTextAligned(Strings[static_cast<size_t>(i)], std::round(textX), std::round(textY), shadow, Centred ? 1 : 0,
                    1);
    textY += (Font->H + 2.0f * static_cast<float>(Gap)) * Scale;
    // After a row in a special colour, the font's own colour is applied again for the next row.
    if (special) Font->Apply();
  }
  platform::SetScale(1, 1);
  TColor().Restore();
  if (!HighlightUnder) DrawHighlight();
}

void TListBox::DrawHighlight() {
  // The bar is drawn only while the selected row lies in the visible range TopIndex to
  // GetTempLimit.
  if (!Box || !HighlightCol || Index == -1 || Index < TopIndex || Index >= GetTempLimit()) return;
  HighlightCol->Apply();
  const float rowH = static_cast<float>(LineHeight) * Scale;
  platform::DrawRect(Box->X, Box->Y + static_cast<float>(Index - TopIndex) * rowH, Box->W * Scale, rowH);
  HighlightCol->Restore();
}

void TListBox::Kill() {
  if (Font) Font->Kill();
  Font.reset();
  Box.reset();
  Strings.clear();
  HighlightCol.reset();
  LockedColor.reset();
  ClickSound.reset();
  // The channel is stopped before it is dropped, so a click sound does not keep playing.
  if (ClickChannel) ClickChannel->Stop();
  ClickChannel.reset();
}
