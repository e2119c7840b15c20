/*
 * Runs a one-line text field that takes one character per Manage call and edits Text, plus a
 * cursor that writes lines down the screen. Init sets the colours and the flash speed, and its
 * call to Reset turns the field on and blocks hot keys. Finish turns the field off, unblocks the
 * keys and flushes pending input, so each Reset needs a matching Finish. While the field is
 * edited, CurrentChar stays one past Text's length.
 */
#include "ui/TextInput.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gfx/Text.h"
#include "core/PlayerName.h"

namespace {
constexpr int kBackspace = 8, kEnter = 13, kEscape = 27;
}

void TTextInput::Init(const platform::FontPtr& font, const std::string& text, int x, int y) {
  Font = font;
  Text = text;
  X = x;
  Y = y;
  // CurrentChar is 1-based, so it starts one past the end: "abc" gives 4.
  CurrentChar = static_cast<int>(Text.size()) + 1;
  TextCol->Set(255, 255, 255, 1.0f);
  DotCol->Set(150, 150, 150, 1.0f);
  CursorCol->Set(0, 255, 255, 1.0f);
  SetCursorFlashSpeed(250);
  Reset();
}

void TTextInput::Reset() {
  Active = 1;
  Done = 0;
  if (Game) Game->BlockKeys = 1;
  // Flushing after blocking the keys drops anything typed before the field opened.
  GameFlushKeys();
}

void TTextInput::SetCursorFlashSpeed(float ms) {
  // Without a game object, milliseconds become ticks by dividing by 5: 250 ms gives 50.
  CursorFlashSpeed = static_cast<int>(Game ? Game->CalcAnimLength(ms) : ms / 5.0f);
  CursorFlashCounter = 0;
  CursorOn = 1;
}

int TTextInput::Manage() {
  if (!Active) return 0;
  int c = GameGetChar();
  // A banned character becomes 0 and matches no branch below, but the cursor still flashes.
  if (c > 0 && c < 256 && BannedChars.find(static_cast<char>(c)) != std::string::npos) c = 0;
  if (c == kBackspace) {
    if (CurrentChar > 1) {
      --CurrentChar;
      // Cutting Text to CurrentChar - 1 characters removes only the last one, because CurrentChar
      // stays one past the length.
      Text.resize(static_cast<size_t>(CurrentChar - 1));
    }
  } else if (c >= 32 && (c <= 126 || (AllowExtendedChars == 1 && c <= 255)) && CurrentChar <= MaxLength) {
    // Extended characters are single bytes of the game's 8-bit text: code
    // points above 255 have no place in it.
    const std::string one(1, static_cast<char>(c));
    // The check measures Text plus the new character, and GetWidth gives 0 without a font, so then
    // the width limit never refuses. The test above already refused an 11th character for
    // MaxLength 10, since CurrentChar was then 11.
    if (MaxPixelWidth == 0 || GetWidth(one) <= MaxPixelWidth) {
      Text += one;
      ++CurrentChar;
    }
  } else if (c == kEnter) {
    // With AllowNull 0, Enter on empty text is ignored and the field stays open.
    if (AllowNull || !Text.empty()) {
      Finish();
      return 1;
    }
  } else if (c == kEscape && AllowEscToAbort) {
    // Escape clears the text before finishing, so the caller sees -1 with an empty Text.
    Text.clear();
    CurrentChar = 1;
    Finish();
    return -1;
  }
  // Accepting or aborting returns before this point, so the flashing stops along with the field.
  CursorFlashCounter += Delta;
  if (CursorFlashCounter >= static_cast<float>(CursorFlashSpeed)) {
    CursorOn = CursorOn ? 0 : 1;
    CursorFlashCounter = 0;
  }
  return 0;
}

void TTextInput::MakeCharsFileNameSafe() { BannedChars = std::string(kNameBannedChars); }

void TTextInput::Finish() {
  Active = 0;
  Done = 1;
  if (Game) Game->BlockKeys = 0;
  FlushInput();
}

int TTextInput::GetWidth(const std::string& extra) {
  if (!Font) return 0;
  return platform::TextWidth(Font, Text + extra);
}

void TTextInput::DrawPart(const std::string& part, float x, float alpha) {
  if (TextShadow) {
    TextShadow->ApplyToText();
    TextAlpha = alpha;
    DrawTextAt(part, x, static_cast<float>(Y), 1, 0);
  } else {
    DrawTextAt(part, x, static_cast<float>(Y), 0, 0);
  }
}

void TTextInput::Draw() {
  if (!Active) return;
  platform::SetFont(Font);
  TextCol->Apply();
  DrawPart(Text, static_cast<float>(X), TextCol->Alpha);
  float p = static_cast<float>(X) + TextWidthOf(Text);
  std::string shown = Text;
  // The underscore takes up a place even while it is flashed off, so the dots don't jump: with
  // MaxLength 10, "abc" shows abc_ followed by six dots.
  if (DrawUnderscore && static_cast<int>(Text.size()) < MaxLength) {
    if (CursorOn) {
      CursorCol->Apply();
      DrawPart("_", p, CursorCol->Alpha);
    }
    shown += "_";
    p += TextWidthOf("_");
  }
  if (DrawDots) {
    const int dots = MaxLength - static_cast<int>(shown.size());
    if (dots > 0) {
      DotCol->Apply();
      DrawPart(std::string(static_cast<size_t>(dots), '.'), p, DotCol->Alpha);
    }
  }
  TextCol->Restore();
}

void TTextCursor::Init(int px, int py, int gap) {
  x = px;
  y = py;
  linegap = gap;
}

void TTextCursor::NewLine() { y += linegap; }

void TTextCursor::Output(const std::string& text) {
  DrawTextAt(text, static_cast<float>(x), static_cast<float>(y), Shadow, 0);
}

void TTextCursor::OutputNL(const std::string& text) {
  Output(text);
  NewLine();
}
