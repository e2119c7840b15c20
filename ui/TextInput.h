#pragma once
// A one-line text field: typed characters from the framework's character
// queue, one per tick, a flashing "_" cursor and optional placeholder dots;
// Enter accepts, Escape aborts. While it is active the framework's hot keys
// are blocked (the game object's BlockKeys), so typed letters stay letters.
//
// TTextCursor writes lines of text down the screen (the debug panel).
#include <memory>
#include <string>

#include "gfx/Color.h"
#include "gfx/Shadow.h"
#include "platform/Draw.h"

class TTextInput {
 public:
  virtual ~TTextInput() = default;

  std::string Text;
  int MaxLength = 10;
  int MaxPixelWidth = 0;    // 0: no width limit
  int CurrentChar = 0;      // 1-based position of the next character
  int Active = 0;
  int Done = 0;
  int X = 0, Y = 0;
  TColorPtr TextCol = std::make_shared<TColor>();
  TShadowPtr TextShadow = std::make_shared<TShadow>();
  TColorPtr DotCol = std::make_shared<TColor>();
  TColorPtr CursorCol = std::make_shared<TColor>();
  platform::FontPtr Font;
  int DrawDots = 0;
  int DrawUnderscore = 1;
  float CursorFlashCounter = 0;
  int CursorFlashSpeed = 0;   // ticks
  int CursorOn = 1;
  int AllowEscToAbort = 1;
  int AllowNull = 1;
  std::string BannedChars;
  int AllowExtendedChars = 0;

  virtual void Init(const platform::FontPtr& font, const std::string& text, int x, int y);
  virtual void Reset();
  virtual void SetCursorFlashSpeed(float ms);
  // 1 accepted (Enter), -1 aborted (Escape), else 0.
  virtual int Manage();
  // Refuses the characters a file name cannot hold (the player's name).
  virtual void MakeCharsFileNameSafe();
  virtual void Finish();
  virtual int GetWidth(const std::string& extra);
  virtual void Draw();

 protected:
  // Draws in the current colour, shadowed when there is a shadow.
  void DrawPart(const std::string& part, float x, float alpha);
};
using TTextInputPtr = std::shared_ptr<TTextInput>;

class TTextCursor {
 public:
  virtual ~TTextCursor() = default;
  int x = 0, y = 0;
  int linegap = 20;
  int Shadow = 0;

  virtual void Init(int px, int py, int gap);
  virtual void NewLine();
  virtual void Output(const std::string& text);
  virtual void OutputNL(const std::string& text);
};
