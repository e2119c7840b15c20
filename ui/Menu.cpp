/*
 * Groups buttons into one menu. Init resets the layout and loads the two sounds, and Adopt hands
 * them and the shadow to each button added. The Add functions stack buttons down the screen from
 * NextY, and the Calc, Set, Centre and MakeRow functions move the group as a whole. Each tick
 * Manage first reads the focus keys, then updates every button, then records the names of the
 * button under the pointer and the clicked one, which Clicked and MouseOver compare without regard
 * to case. Screens call Manage before asking Clicked(name), because each Manage clears the names.
 */
#include "ui/Menu.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Files.h"
#include "ui/WidgetSupport.h"

std::shared_ptr<TMenu> TMenu::Create(const std::string& mouseOverSound, const std::string& clickSound, float px,
                                     float py, int gap) {
  auto menu = std::make_shared<TMenu>();
  menu->Init(mouseOverSound, clickSound, px, py, gap);
  return menu;
}

void TMenu::Init(const std::string& mouseOverSound, const std::string& clickSound, float px, float py, int gap) {
  Items.clear();
  x = px;
  y = py;
  Gap = gap;
  AddGap = 0;
  h = 0;
  // Stacking restarts at the menu's top, and the first button added adds no gap to the height.
  NextY = static_cast<int>(py);
  MouseOverName.clear();
  ClickedName.clear();
  SoundMouseOver = LoadWidgetSound(mouseOverSound);
  SoundClick = LoadWidgetSound(clickSound);
}

void TMenu::Kill() {
  for (auto& b : Items) b->Kill();
  Items.clear();
}

void TMenu::SetShadow(int flag, float sx, float sy, float alpha) {
  Shadow = flag;
  ShadowX = sx;
  ShadowY = sy;
  ShadowAlpha = alpha;
}

void TMenu::ResetShadow(int flag, float sx, float sy, float alpha) {
  for (auto& b : Items) b->SetShadow(flag, sx, sy, alpha);
}

void TMenu::ChangeShadow(int flag, float sx, float sy, float alpha) {
  ResetShadow(flag, sx, sy, alpha);
  // Existing buttons get the new shadow now, and the stored values go to buttons added later.
  SetShadow(flag, sx, sy, alpha);
}

void TMenu::SetAlpha(float alpha) {
  for (auto& b : Items) b->Alpha = alpha;
}

void TMenu::Adopt(const TButtonPtr& button) {
  button->SoundMouseOver = SoundMouseOver;
  button->SoundClick = SoundClick;
  button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
  Items.push_back(button);
}

TButtonPtr TMenu::DoAddNew(const std::string& file, const std::string& mouseOverFile, const std::string& buttonName,
                           int frameW, int frameH, int frames) {
  auto button = std::make_shared<TButton>();
  button->UseMenuPath = 1;
  button->Load(file, mouseOverFile, "", "", frameW, frameH, frames);
  // The button is placed by CentreX at the current NextY. Only AddNew advances NextY, so DoAddNew
  // alone does not stack.
  button->CentreX(static_cast<float>(NextY));
  // Names are stored in upper case for the case-blind lookups of FindButton, Clicked and
  // MouseOver.
  if (!buttonName.empty()) button->name = ui::Upper(buttonName);
  Adopt(button);
  return button;
}

TButtonPtr TMenu::AddNew(const std::string& file, const std::string& mouseOverFile, const std::string& buttonName,
                         int frameW, int frameH, int frames) {
  auto button = DoAddNew(file, mouseOverFile, buttonName, frameW, frameH, frames);
  IncreaseHeight(*button);
  return button;
}

// Gaps are counted only between buttons. With buttons 40 high and Gap 10, h goes 40 and then 90,
// and NextY ends 100 below the menu's top.
void TMenu::IncreaseHeight(const TButton& button) {
  NextY += button.h + Gap;
  h += button.h;
  if (AddGap)
    h += Gap;
  else
    AddGap = 1;
}

TButtonPtr TMenu::AddQuick(const std::string& file, const std::string& buttonName) {
  return AddNew(file, file + "MO", buttonName, 0, 0, 1);
}

TButtonPtr TMenu::AddQuickAuto(const std::string& file, const std::string& buttonName) {
  auto button = AddQuick(file, buttonName);
  // The disabled and pressed looks are loaded only when their files exist next to the button's
  // picture; the pressed look is held for 200.
  if (platform::FileExists(button->GetPath(file + "_disabled" + button->Ext))) button->LoadDisabled(file + "_disabled");
  if (platform::FileExists(button->GetPath(file + "_down" + button->Ext))) button->LoadMouseClick(file + "_down", 200);
  return button;
}

TButtonPtr TMenu::AddPair(const std::string& file1, const std::string& file2, int gap, const std::string& prefix) {
  // Both buttons start at the same NextY. The second is moved to the right of the first, and the
  // row adds the taller one's height once.
  auto first = DoAddNew(file1, file1 + "MO", "", 0, 0, 1);
  auto second = DoAddNew(file2, file2 + "MO", "", 0, 0, 1);
  if (!prefix.empty()) {
    first->name = ui::Upper(prefix) + first->name;
    second->name = ui::Upper(prefix) + second->name;
  }
  second->x = first->x + static_cast<float>(first->w + gap);
  IncreaseHeight(first->h > second->h ? *first : *second);
  return second;
}

// Returns the first match in list order, so with duplicate names the later buttons are never
// found.
TButtonPtr TMenu::FindButton(const std::string& buttonName) const {
  for (const auto& b : Items)
    if (ui::IsUpperOf(b->name, buttonName)) return b;
  return nullptr;
}

void TMenu::StoreOriginalCoords() {
  for (auto& b : Items) b->StoreOriginalCoords();
  OX = x;
  OY = y;
}

void TMenu::CalcLeft() {
  // On an empty menu the start value 10000 is left as the edge.
  float left = 10000.0f;
  for (const auto& b : Items) left = std::min(left, b->x);
  x = left;
}

void TMenu::CalcTop() {
  float top = 10000.0f;
  for (const auto& b : Items) top = std::min(top, b->y);
  y = top;
}

void TMenu::CalcCoords() {
  CalcLeft();
  CalcTop();
}

int TMenu::CalcWidth() {
  // On an empty menu the width comes out as -20000.
  int left = 10000, right = -10000;
  for (const auto& b : Items) {
    left = std::min(left, static_cast<int>(b->x));
    right = std::max(right, static_cast<int>(b->x + static_cast<float>(b->w)));
  }
  w = right - left;
  return w;
}

int TMenu::CalcHeight() {
  int top = 10000, bottom = -10000;
  for (const auto& b : Items) {
    top = std::min(top, static_cast<int>(b->y));
    bottom = std::max(bottom, static_cast<int>(b->y + static_cast<float>(b->h)));
  }
  h = bottom - top;
  return h;
}

// Every button moves by the same amount, so the layout is kept. With the leftmost button at 100,
// SetX(150) moves every button 50 to the right.
void TMenu::SetX(float newX) {
  CalcLeft();
  const float shift = newX - x;
  for (auto& b : Items) b->x += shift;
  x = newX;
}

void TMenu::SetY(float newY) {
  CalcTop();
  const float shift = newY - y;
  for (auto& b : Items) b->y += shift;
  y = newY;
}

void TMenu::SetPairX(const std::string& name1, const std::string& name2, float newX) {
  auto first = FindButton(name1), second = FindButton(name2);
  if (!first) return;
  // The second button moves by the first one's shift, cut to a whole number of pixels.
  const int distance = static_cast<int>(newX - first->x);
  first->x = newX;
  if (second) second->x += static_cast<float>(distance);
}

void TMenu::CentreHoriz() {
  CalcWidth();
  // The integer division rounds down. With a screen 800 wide and a menu 300 wide, the menu's left
  // edge goes to 250.
  SetX(static_cast<float>((ScreenWidth - w) / 2));
}

void TMenu::CentreVert() {
  CalcHeight();
  SetY(static_cast<float>((ScreenHeight - h) / 2));
}

void TMenu::Centre() {
  CentreHoriz();
  CentreVert();
}

// The buttons are laid left to right from x 0 on one line, gap apart, and the row is then centred
// on the screen.
void TMenu::MakeRow(int gap) {
  float px = 0;
  for (auto& b : Items) {
    b->x = px;
    b->y = 0;
    px += static_cast<float>(b->w + gap);
  }
  Centre();
}

// Positions are scaled about the menu's x and y from each button's stored ox and oy, so
// StoreOriginalCoords must run first.
void TMenu::ScaleMenu(float sx, float sy) {
  for (auto& b : Items) {
    b->ScaleX = sx;
    b->ScaleY = sy;
    b->x = sx * (b->ox - x) + x;
    b->y = sy * (b->oy - y) + y;
  }
}

void TMenu::ClearGlow() {
  for (auto& b : Items) b->Glow = 0;
}

void TMenu::ClearMouseClick() {
  for (auto& b : Items) {
    b->Clicked = 0;
    b->MouseClickCounter = 0;
  }
}

void TMenu::ClearMouseOver() {
  for (auto& b : Items) b->MouseOver = 0;
}

// With ClearClickedName set, a positive answer consumes the click, so a second query in the same
// tick gets 0.
int TMenu::Clicked(const std::string& buttonName) {
  if (ClickedName.empty() || !ui::IsUpperOf(ClickedName, buttonName)) return 0;
  if (ClearClickedName) ClickedName.clear();
  return 1;
}

int TMenu::MouseOver(const std::string& buttonName) {
  if (MouseOverName.empty() || !ui::IsUpperOf(MouseOverName, buttonName)) return 0;
  if (ClearMouseOverName) MouseOverName.clear();
  return 1;
}

// The previous NoSound is put back, so a menu that was already silent stays silent.
int TMenu::ManageNoSound() {
  const int old = NoSound;
  NoSound = 1;
  const int r = Manage();
  NoSound = old;
  return r;
}

void TMenu::Precache() {
  for (auto& b : Items) b->Precache();
}

namespace {
constexpr int kTab = 9, kEnter = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kLShift = 160, kRShift = 161;
}  // namespace

bool TMenu::Focusable(int index) const {
  if (index < 0 || index >= static_cast<int>(Items.size())) return false;
  const TButton& b = *Items[static_cast<std::size_t>(index)];
  return b.Active && !b.Disabled;
}

TButtonPtr TMenu::FocusedButton() const { return Focusable(Focus) ? Items[static_cast<std::size_t>(Focus)] : nullptr; }

void TMenu::MoveFocus(int step) {
  const int n = static_cast<int>(Items.size());
  if (n == 0 || step == 0) return;
  const int dir = step > 0 ? 1 : -1;
  // From no focus the walk starts just outside the list, so a step forward lands on the first
  // focusable button and a step back on the last.
  int at = Focusable(Focus) ? Focus : (dir > 0 ? -1 : n);
  for (int moved = 0; moved < std::abs(step);) {
    int next = at;
    // Each step wraps round and tries at most one full lap. With 4 buttons, focus on 3 and a step
    // of 1, the next button tried is 0.
    for (int tries = 0; tries < n; ++tries) {
      next = ((next + dir) % n + n) % n;
      if (Focusable(next)) break;
    }
    if (!Focusable(next)) return;   // nothing to focus
    at = next;
    ++moved;
  }
  // The pointer position is stored when the focus moves, so ManageFocusKeys can tell when the
  // mouse takes over.
  if (at == Focus) return;
  Focus = at;
  const TMouseState& m = ui::Pointer();
  focusPointerX_ = m.x;
  focusPointerY_ = m.y;
  if (!NoSound) Items[static_cast<std::size_t>(Focus)]->PlayMouseOver();
}

bool TMenu::ManageFocusKeys() {
  if (KeyFocus == kFocusOff) return false;
  const TMouseState& m = ui::Pointer();
  // Any pointer movement since the focus last moved drops the focus. So does a focused button that
  // became inactive or disabled.
  if (Focus >= 0 && (m.x != focusPointerX_ || m.y != focusPointerY_)) Focus = -1;   // the mouse took over
  if (!Focusable(Focus)) Focus = -1;
  int step = 0;
  // Keys pressed in the same tick add up, so Tab and Down together move the focus two buttons.
  if (GameKeyHit(kTab)) step += (GameKeyDown(kLShift) || GameKeyDown(kRShift)) ? -1 : 1;
  if (KeyFocus == kFocusArrows) {
    if (GameKeyHit(kDown)) ++step;
    if (GameKeyHit(kRight)) ++step;
    if (GameKeyHit(kUp)) --step;
    if (GameKeyHit(kLeft)) --step;
  }
  MoveFocus(step);
  return Focus >= 0 && GameKeyHit(kEnter);
}

int TMenu::Manage() {
  // During a fade, or with input off, the names keep their last values and only the fixed glows
  // are updated.
  if ((Game && Game->GameFade.Active) || AcceptInput == 0) {
    ManageFixedGlowOnly();
    return 0;
  }
  MouseOverName.clear();
  ClickedName.clear();
  // The keys are read before the buttons update, so Enter acts on the focus as it is after this
  // tick's moves.
  const bool press = ManageFocusKeys();
  const TButtonPtr focused = FocusedButton();
  for (auto& b : Items) {
    // With a focus, a button under the resting pointer stays dark and silent.
    if (NoSound || (focused && b != focused))
      b->ManageNoSound();
    else
      b->Manage();
  }
  if (focused) {
    // Any pointer highlight is overridden, so only the focused button shows the highlighted look.
    for (auto& b : Items) b->MouseOver = b == focused ? 1 : 0;
    if (press) focused->SimulateClick();
  }
  // When several buttons match, the one latest in list order wins the name.
  for (auto& b : Items) {
    if (b->MouseOver) MouseOverName = b->name;
    if (b->Clicked) ClickedName = b->name;
  }
  return 1;
}

void TMenu::ManageFixedGlowOnly() {
  for (auto& b : Items)
    if (b->FixedGlowOnMO == 1) b->ManageGlow();
}

void TMenu::ManageScaleOnMO() {
  for (auto& b : Items) b->ManageScaleOnMO();
}

void TMenu::Draw(float offsetX, float offsetY) {
  for (auto& b : Items) {
    b->offx = offsetX;
    b->offy = offsetY;
    b->Draw();
  }
}

int TMenu::ManagePart(int sounds) {
  if (sounds) Manage();
  else ManageNoSound();
  // This reads ClickedName straight after Manage, before any Clicked query can consume it.
  return ClickedName.empty() ? 0 : 1;
}
