#pragma once
// The screen fade: a black veil that darkens the current screen before a
// screen change (out) or lifts from the new one (in), turning the music and
// speech down with it. Any key or click finishes it at once.
#include <memory>

class TGameChannel;

class TGameFade {
 public:
  enum Channel { NoChannel = 0, MusicChannel = 1 };

  int Length = 0;          // ticks
  float Counter = 0;
  int Active = 0;
  int Out = 1;
  float Ratio = 0;         // 1 scene fully visible, 0 black
  int Done = 0;
  int Channel = NoChannel;
  // An optional effect channel faded with the sound volume and stopped when
  // the fade ends; set after Init (which clears it).
  std::shared_ptr<TGameChannel> Channel2;
  int Channel2IsGameChannelArray = 1;   // stop it through the game's channel pool
  int AllowAnim = 0;
  int FadeInAborted = 0;
  float FadeCounterBeforeAbort = 0;
  int SetToFullOnAbort = 1;
  int AbortKey = 0;
  int FinishedThisTick = 0;   // set by Finish, cleared at the start of every tick

  // Returns 0 (and does nothing) while a fade runs, else 1.
  int Init(int lengthMs, int out, int channel, int allowAnim, float startCounter);
  void Finish();
  // Once per logic tick: 0 running or idle, 1 finished, -1 cut short.
  int Manage();
  void CalcRatio();
  void FadeChannels();
  void Draw();
  int GetDone();
};
