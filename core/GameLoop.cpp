// The main loop of the game object: logic ticks, input, hot keys, pause and
// focus handling, screen changes and the frame.
#include <cmath>

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/PadInput.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"

namespace {
// Virtual key codes for the framework's hot keys; letter keys are passed as their upper-case
// characters, such as 'F'.
constexpr int kKeyP = 80, kEscape = 27, kEnter = 13, kLAlt = 164, kRAlt = 165, kMinus = 189, kEquals = 187;
constexpr int kLCtrl = 162, kRCtrl = 163;
}  // namespace

// Runs one frame's share of logic. It asks FixedRateLogic how many ticks the elapsed time stands
// for, passing whether the window moved, and refreshes the window and client coordinates after a
// move. It returns -1 as soon as a pass asks to exit, before LogicTime.Calc.
int TGame::MainLogicLoop() {
  int wx = 0, wy = 0;
  platform::WindowPosition(wx, wy);
  // The pending flag keeps a move reported by event even if the position has since returned. It is
  // cleared here so each move is handled once.
  const bool moved = windowMovedPending_ || wx != WindowX || wy != WindowY;
  windowMovedPending_ = false;
  FixedRateLogic.Calc(static_cast<double>(platform::Millis()), Fast == 1, moved);
  if (moved) {
    SetWindowCoords();
    SetClientCoords();
  }
  // With NoTiming set, the fixed NoTimingTicks replaces the measured count.
  const double ticks = NoTiming == 1 ? static_cast<double>(NoTimingTicks) : FixedRateLogic.NumTicks;
  LogicTime.Start();
  if (RunLogicPasses(ticks) == -1) return -1;
  LogicTime.Calc();
  return 1;
}

// Example: ticks 2.4 gives two passes with Delta 1.0, then one with Delta about 0.4; ticks 0 gives
// no pass. Delta is the global telling each pass what fraction of a tick it stands for.
int TGame::RunLogicPasses(double ticks) {
  // Whole ticks first, then one pass for the fraction that is left.
  const double whole = std::floor(ticks);
  for (int i = 0; i < static_cast<int>(whole); ++i) {
    Delta = 1.0f;
    if (LogicWrapper() == -1) return -1;
  }
  const double fraction = ticks - whole;
  if (fraction > 0) {
    Delta = static_cast<float>(fraction);
    if (LogicWrapper() == -1) return -1;
  }
  return 1;
}

// Returns -1 to exit, 0 while paused or suspended (no fade and no screen logic run), and 1
// otherwise. The mouse is managed before DoPeekEvent pumps the new events.
int TGame::LogicWrapper() {
  if (Mouse) {
    Mouse->ClearMouseHit();
    Mouse->Manage();
  }
  GameFade.FinishedThisTick = 0;
  DoPeekEvent();
  ReadKeys();
  if (InstantExit == 1) return -1;
  // An exit request overrides pause and suspension, so the exit fade still advances.
  if ((Paused || Suspended) && !ExitRequested) return 0;
  GameFade.Manage();
  // While a fade runs, screen logic is frozen unless the fade was started with AllowAnim.
  if (!GameFade.Active || GameFade.AllowAnim) {
    // A fade that ended in this tick changes the screen on the next one, so
    // its black frame is seen.
    if (!GameFade.FinishedThisTick) ScreenChange();
    if (InstantExit == 1) return -1;
    if (CurrentTScreen) CurrentTScreen->Logic();
  }
  return 1;
}

// Drains every waiting event into the mouse fields, the input tables, pad handling and the window
// flags. It only records state; CheckWindow acts on TerminatedEvent and SuspendedEvent later in
// the same ReadKeys call.
void TGame::DoPeekEvent() {
  platform::Event e;
  while (platform::PollEvent(e)) {
    switch (e.kind) {
      case platform::EventKind::MouseMove:
        if (Mouse) {
          Mouse->x = e.x;
          Mouse->y = e.y;
        }
        break;
      case platform::EventKind::MouseDown:
        input::CountPlayerPress();
        if (Mouse && e.button >= 1 && e.button <= 3) {
          Mouse->ClearMouseHit();
          if (e.button == 1) { Mouse->b1 = 1; ++Mouse->h1; }
          if (e.button == 2) { Mouse->b2 = 1; ++Mouse->h2; }
          if (e.button == 3) { Mouse->b3 = 1; ++Mouse->h3; }
          Mouse->CalcButtonTotals();
        }
        break;
      case platform::EventKind::MouseUp:
        if (Mouse) {
          if (e.button == 1) Mouse->b1 = 0;
          if (e.button == 2) Mouse->b2 = 0;
          if (e.button == 3) Mouse->b3 = 0;
          Mouse->CalcButtonTotals();
        }
        break;
      case platform::EventKind::MouseWheel:
        if (Mouse) Mouse->z += e.wheel;
        break;
      case platform::EventKind::KeyDown:
        // Auto-repeats neither add a hit nor count as a player press, so holding a key gives one
        // GameKeyHit.
        if (!e.repeat) {
          input::KeyPressed(e.key);
          input::CountPlayerPress();
        }
        break;
      case platform::EventKind::KeyUp:
        // A key that padinput reports as held stays down in the table even after the keyboard
        // releases it.
        if (!padinput::Holds(e.key)) input::KeyReleased(e.key);
        break;
      case platform::EventKind::PadButtonDown:
        input::CountPlayerPress();
        padinput::Handle(e);
        break;
      case platform::EventKind::PadButtonUp:
      case platform::EventKind::PadAxis:
      case platform::EventKind::PadAdded:
      case platform::EventKind::PadRemoved:
        padinput::Handle(e);
        break;
      case platform::EventKind::Char:
        input::CharTyped(static_cast<int>(e.ch));
        break;
      case platform::EventKind::Close:
        TerminatedEvent = 1;
        break;
      case platform::EventKind::FocusLost:
        SuspendedEvent = 1;
        break;
      case platform::EventKind::FocusGained:
        SuspendedEvent = 0;
        break;
      case platform::EventKind::WindowMoved:
        windowMovedPending_ = true;
        break;
      case platform::EventKind::None:
        break;
    }
  }
  // A resume that never arrived as an event.
  if (Suspended == 1 && SuspendedEvent == 1 && platform::HasFocus()) SuspendedEvent = 0;
}

// Clears the close first so it is handled once. Returns 1 when no close is pending or the user
// callback refuses it (non-zero). Otherwise it sets InstantExit, saves the profile only while the
// "game" screen is current, and returns -1.
int TGame::GameTerminated() {
  if (TerminatedEvent == 0) return 1;
  TerminatedEvent = 0;
  if (TerminatedUserFunction && TerminatedUserFunction() != 0) return 1;
  InstantExit = 1;
  if (SaveCurrentProfile && CurrentTScreen && CurrentTScreen->name == "game") SaveCurrentProfile();
  return -1;
}

// Turns the focus flag into the Suspended state once per change. On loss it either pauses or
// silences music and speech, remembering their switches. On regain it restores them unless paused,
// re-inits FixedRateLogic and flushes input.
int TGame::CheckWindow() {
  if (GameTerminated() == -1) return -1;
  if (SuspendedEvent == 1 && Suspended == 0) {
    if (PauseOnLossOfFocus == 1 && !Paused) {
      Paused = 1;
      Pause();
    }
    // If Pause ran just above, it has already saved and silenced the sound, so this covers only
    // losing focus without pausing.
    if (!Paused) {
      PausedMusicState = Music;
      PausedSpeechState = Speech;
      if (Music) MusicOff();
      if (Speech) SpeechOff();
    }
    Suspended = 1;
  }
  if (SuspendedEvent == 0 && Suspended == 1) {
    // A paused game keeps its sound off; UnPause restores it later.
    if (!Paused) {
      if (PausedMusicState == 1) MusicOn();
      if (PausedSpeechState == 1) SpeechOn();
      SetPriority();
    }
    FixedRateLogic.Init();
    Suspended = 0;
    FlushInput();
  }
  if (!Suspended && !Paused) {
    // Only while running: music that is not looped and has ended, or speech that has ended, raises
    // its Stopped flag.
    if (Music && !MusicLooped && !MusicChannelPlaying()) MusicStopped = 1;
    if (Speech && !SpeechChannelPlaying()) SpeechStopped = 1;
    MusicFadeInManage();
  }
  // While suspended, each pass sleeps 1 ms.
  if (Suspended) platform::SleepMs(1);
  return 1;
}

// Handles the window state, then the framework keys, then the screen's own SpecificKeys. Returns
// -1 only for an immediate close and 0 when BlockKeys is set, which skips the screen keys too.
int TGame::ReadKeys() {
  if (CheckWindow() == -1) {
    // With FadeOnExit, a close becomes an exit fade: the InstantExit set by GameTerminated is
    // undone and RequestExit starts the fade.
    if (FadeOnExit == 0) return -1;
    InstantExit = 0;
    RequestExit();
  }
  if (BlockKeys == 1) return 0;
  if (!IgnorePauseKey && !ExitRequested) {
    const bool press = GameKeyHit(kKeyP) == 1;
    // While paused, a press of mouse button 1 also toggles the pause.
    const bool click = Paused && Mouse && Mouse->GetMh(1) > 0;
    if (press || click) {
      Paused = Paused ? 0 : 1;
      if (Paused) Pause(); else UnPause();
      FlushInput();
    }
  }
  // Escape first ends a running fade, marking a fade-in as aborted. Otherwise it unpauses, or else
  // starts the escape fade-out. When escape is ignored, the consumed hit is put back as 1 so the
  // screen can read it.
  if (GameKeyHit(kEscape)) {
    if (GameFade.Active) {
      if (!GameFade.Out) {
        GameFade.FadeInAborted = 1;
        GameFade.AbortKey = 0;
      }
      GameFade.Finish();
    } else if (Paused) {
      Paused = 0;
      UnPause();
      FlushInput();
    } else if (!IgnoreEscapeKey) {
      EscapeSoundPlay();
      // The screen sets where escape leads and may return a fade length; 0 means
      // DefaultFadeLength.
      int length = CurrentTScreen ? CurrentTScreen->SetEscDestination() : 0;
      if (length == 0) length = DefaultFadeLength;
      // FadeMusic 0 leaves the music out of this one escape fade and is then set back to 1.
      if (FadeMusic == 1) {
        GameFade.Init(length, 1, TGameFade::MusicChannel, 0, 0);
      } else {
        GameFade.Init(length, 1, TGameFade::NoChannel, 0, 0);
        FadeMusic = 1;
      }
    } else {
      input::T().KeyHitCount[kEscape] = 1;
    }
  }
  if ((GameKeyDown(kLAlt) || GameKeyDown(kRAlt)) && GameKeyHit(kEnter)) {
    ToggleFullScreen();
    GameFlushKeys();
  }
  if (!IgnoreFrameworkKeys) {
    auto hot = [&](int code) {
      if (!GameKeyHit(code)) return false;
      return true;
    };
    if (hot(kMinus)) {
      SoundChangeVolume(-10);
      MusicChangeVolume(-10);
      SpeechChangeVolume(-10);
      GameFlushKeys();
    }
    if (hot(kEquals)) {
      SoundChangeVolume(10);
      MusicChangeVolume(10);
      SpeechChangeVolume(10);
      GameFlushKeys();
    }
    // Tested with GameKeyDown, not a hit, so Ctrl+X exits with no fade on any tick the keys are
    // held.
    if ((GameKeyDown(kLCtrl) || GameKeyDown(kRCtrl)) && GameKeyDown('X')) {
      InstantExit = 1;
      if (SaveCurrentProfile && CurrentTScreen && CurrentTScreen->name == "game") SaveCurrentProfile();
    }
    if (hot('F')) { ToggleFullScreen(); GameFlushKeys(); }
    // Present(-1) presents once, leaving the sync to the driver.
    if (hot('B')) { platform::MinimizeWindow(); platform::Present(-1); GameFlushKeys(); }
    if (hot('M')) { ToggleMusic(); GameFlushKeys(); }
    if (hot('S')) { ToggleSound(); GameFlushKeys(); }
    // Fast and slow motion exclude each other: turning one on turns the other off first.
    if (Debug && hot('T')) { if (Fast) FastOff(); else { SlowMotionOff(); FastOn(); } GameFlushKeys(); }
    if (Debug && hot('L')) { if (SlowMotion) SlowMotionOff(); else { FastOff(); SlowMotionOn(); } GameFlushKeys(); }
    if (hot(123)) { TakeScreenshot(); FixedRateLogic.Init(); GameFlushKeys(); }
    // Cycles FlipSync 1 → -1 → 0 → 1; from 1, 1+1 is 2, which wraps to -1.
    if (Debug && hot('I')) { FlipSync = FlipSync + 1 == 2 ? -1 : FlipSync + 1; GameFlushKeys(); }
    if (Debug && hot('N')) { NoTiming = NoTiming ? 0 : 1; GameFlushKeys(); }
    if (hot('V')) { ToggleVSync(); GameFlushKeys(); }
    if (hot('G')) { SetDriver(Driver ? 0 : 1); GameFlushKeys(); }
    if (hot('H')) {
      // Steps through the three driver names in the order written; any other current name starts
      // again at the first.
      std::string next = "FreeAudio";
      if (SoundDriver == "FreeAudio") next = "DirectSound";
      else if (SoundDriver == "DirectSound") next = "OpenAL Generic Software";
      ChangeSoundDriver(next, 1);
      GameFlushKeys();
    }
  }
  // Turning debug on resets the debug data and restarts LogicTime.
  if (!IgnoreDebugKey && GameKeyHit('D')) {
    Debug = Debug ? 0 : 1;
    if (Debug) {
      DebugReset();
      LogicTime.Start();
    }
    GameFlushKeys();
  }
  // The arrow keys move gpX and gpY by one per press.
  if (GraphicPlacement) {
    if (GameKeyHit(37)) --gpX;
    if (GameKeyHit(39)) ++gpX;
    if (GameKeyHit(38)) --gpY;
    if (GameKeyHit(40)) ++gpY;
  }
  // Screen keys also run during a fade, but not while paused or suspended.
  if (!Paused && !Suspended && CurrentTScreen) CurrentTScreen->SpecificKeys();
  return 1;
}

void TGame::RequestExit() {
  ExitRequested = 1;
  Paused = 0;   // the exit fade has to move; the music fades out with it
  // A screen change already fading out ends at the exit instead; anything
  // else (no fade, or a fade in) gives way to the exit fade.
  if (!(GameFade.Active && GameFade.Out)) {
    // Active is cleared first because Init does nothing while a fade runs.
    GameFade.Active = 0;
    GameFade.Init(DefaultFadeLength, 1, TGameFade::MusicChannel, 1, 0);
  }
  DestinationTScreen = ExitScreen.get();
}

// Saves the music and speech switches so that UnPause turns back on only what was on.
void TGame::Pause() {
  PausedMusicState = Music;
  PausedSpeechState = Speech;
  if (Music) MusicOff();
  if (Speech) SpeechOff();
}

void TGame::UnPause() {
  if (PausedMusicState == 1) MusicOn();
  if (PausedSpeechState == 1) SpeechOn();
  SetPriority();
  FixedRateLogic.Init();
}

// Saves the flip sync in use and turns waiting off (0) while fast; FastOff puts it back.
void TGame::FastOn() {
  Fast = 1;
  LastFlipSync = FlipSync;
  FlipSync = 0;
  FixedRateLogic.Init();
  FixedRateLogic.HistoryClear();
}

void TGame::FastOff() {
  // Does nothing unless Fast is 1, so LastFlipSync is not restored twice.
  if (Fast != 1) return;
  Fast = 0;
  FlipSync = LastFlipSync;
  FixedRateLogic.Init();
  FixedRateLogic.HistoryClear();
}

void TGame::SlowMotionOn() {
  SlowMotion = 1;
  CurrentSpeed = SlowMotionSpeed;
  // The logic rate scales with the speed: a speed of 0.5 with a default rate of 60 gives 30.
  FixedRateLogic.Framerate = CurrentSpeed * static_cast<float>(FixedRateLogic.FramerateDefault);
  FixedRateLogic.CalcMS();
  FixedRateLogic.Init();
}

void TGame::SlowMotionOff() {
  SlowMotion = 0;
  CurrentSpeed = 1.0f;
  FixedRateLogic.Framerate = static_cast<float>(FixedRateLogic.FramerateDefault);
  FixedRateLogic.CalcMS();
  FixedRateLogic.Init();
}

// Any non-zero VSync maps to 1, so -1 is never set here.
void TGame::SetFlipSync() { FlipSync = VSync != 0 ? 1 : 0; }

// Runs only after a finished fade-out. It kills the current screen unless StopKill is 1, then
// either runs the destination's PreStart or, at the exit screen, sets InstantExit.
void TGame::ScreenChange() {
  if (!GameFade.Done || GameFade.Out != 1) return;
  GameFade.GetDone();
  // Once the window was closed, no screen can send the game anywhere else.
  if (ExitRequested) DestinationTScreen = ExitScreen.get();
  if (CurrentTScreen && CurrentTScreen->StopKill != 1) CurrentTScreen->Kill();
  if (!DestinationTScreen)
    ReportError("Screen '" + (CurrentTScreen ? CurrentTScreen->name : std::string()) +
                    "' does not have a destination screen set!",
                1);
  // LastTScreen keeps the screen that was left.
  LastTScreen = CurrentTScreen;
  if (DestinationTScreen == ExitScreen.get()) {
    InstantExit = 1;
    CurrentTScreen = ExitScreen.get();
  } else {
    DestinationTScreen->PreStart();
  }
  FlushInput();
}

void TGame::SpritePausedCreate(const platform::TexturePtr& image) {
  SpritePaused = image;
  // The middle handle lets ShowPaused centre the picture by drawing it at the screen's midpoint.
  if (SpritePaused) platform::MidHandle(SpritePaused);
}

void TGame::ShowPaused() {
  // Draws only while paused or suspended and a picture exists. DimWhenPaused first lays
  // half-transparent black over the whole 800x600 screen.
  if (!(Paused || Suspended) || !SpritePaused) return;
  platform::SetBlend(platform::Blend::Alpha);
  if (DimWhenPaused) {
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(0.5f);
    platform::DrawRect(0, 0, ScreenWidth, ScreenHeight);
  }
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1.0f);
  platform::DrawImage(SpritePaused, ScreenWidth / 2.0f, ScreenHeight / 2.0f);
}

// The order sets layering. Without a fade, the paused picture lies under the mouse; during a fade
// it is drawn over the veil. FadeMouse 1 puts the mouse under the veil, 0 on top. NoDraw skips one
// frame and resets itself.
void TGame::ScreenDraw() {
  DrawTime.Start();
  if (NoDraw == 1) {
    NoDraw = 0;
    platform::AdvanceFrame();   // a skipped frame still takes its time
    return;
  }
  platform::BeginFrame();
  if (CurrentTScreen) CurrentTScreen->Draw();
  if (!GameFade.Active) ShowPaused();
  if (FadeMouse == 1 && Mouse) Mouse->Draw();
  GameFade.Draw();
  if (GameFade.Active) ShowPaused();
  if (FadeMouse == 0 && Mouse) Mouse->Draw();
  DrawTime.Calc();
  DebugPrint();
  PostDraw();
}

// Presents with the current FlipSync.
void TGame::PostDraw() { FlipScreen(); }
