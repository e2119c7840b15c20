/*
 * Runs the play screen: it sets a level up when entered, drives it each tick and draws it. Start
 * loads the level unless the game is returning from the minimap. Logic gives precedence in turn to
 * a shown solution, the game menu or hint panel, and the message dialogs before the actors move,
 * and reports to the replay driver. RunMessages works as a state machine over the shared
 * iGameState: each message opens a dialog and, when it closes, sets the next state or leaves the
 * level through FadeTo. The screen, its links and the record hooks are single static instances.
 */
#include "gameplay/PlayingGame.h"

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/Actor.h"
#include "gameplay/GameMenu.h"
#include "gameplay/GameText.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Hint.h"
#include "readers/LevelList.h"
#include "readers/LevelMap.h"
#include "gameplay/LevelSetup.h"
#include "gameplay/MapDraw.h"
#include "gameplay/MiniMap.h"
#include "gameplay/MousePointerNew.h"
#include "gameplay/Replay.h"
#include "gameplay/TutorialMessage.h"
#include "gameplay/Undo.h"
#include "gfx/Color.h"
#include "gfx/Particle.h"
#include "platform/Display.h"
#include "readers/Glimmer.h"
#include "readers/LevelEntry.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"

namespace {

constexpr int kEscapeKey = 27;
constexpr int kMapKey = 77;    // M
constexpr int kUndoKey = 85;   // U
constexpr int kRedoKey = 82;   // R
constexpr int kHintKey = 72;   // H
constexpr const char* kMenuButton = "menuplaybuttonsettings";
constexpr const char* kHintButton = "hintplaybuttonsettings";
// Finishing the level at this index leads to the finished-game screen instead of the story.
constexpr int kLastLevelIndex = 56;

// Turning the cursor off also clears the pointer image, so Player::Draw shows no arrow preview
// while a dialog is up.
void DirectionalCursor(bool on) {
  if (TGlimmer* g = Glimmer()) g->DisableDirectionalMouseState = on ? 0 : 1;
  if (!on)
    if (TMousePointerNew* p = GamePointer()) p->iPointerImage = 0;
}

// Uses the image bank's face when present; otherwise the face is loaded from the image folder.
platform::TexturePtr DialogFace() {
  if (auto face = FindBankTexture("dialog_small")) return face;
  return LoadImageOrFail(Game->ImageFile("dialog_small.png"), -1);
}

// Runs a dialog's Manage; true on the tick it reports that it closed (the
// dialog is then killed and the field emptied).
template <class D>
bool Closed(std::shared_ptr<D>& dialog) {
  if (!dialog) return false;
  if (dialog->Manage() == 0) return false;
  dialog->Kill();
  dialog.reset();
  return true;
}

bool DialogActive(const std::shared_ptr<TDialogOKNew>& d) { return d && d->Active; }

}  // namespace

// These four functions each return a single instance that is made on the first call and kept for
// the life of the program.
PlayScreenLinks& PlayLinks() {
  static PlayScreenLinks links;
  return links;
}

LevelRecordHooks& LevelRecords() {
  static LevelRecordHooks hooks;
  return hooks;
}

TPlayingGame& PlayScreen() {
  static TPlayingGame screen;
  return screen;
}

TMiniMap& MiniMapScreen() {
  static TMiniMap screen;
  return screen;
}

// An index outside the list, or a line without a map file, changes nothing and returns false.
// Otherwise the level globals are set for the next Start.
bool SelectLevel(int index) {
  if (index < 0 || index >= static_cast<int>(LevelList.size())) return false;
  const std::string& line = LevelList[static_cast<std::size_t>(index)];
  const auto map = LevelMapFile(line);
  if (!map) return false;
  iLevelIndex = index;
  txtMapFile = *map;
  txtSeasonCode = LevelFieldOf(line, kLevelSeason);
  txtLevelName = LevelFieldOf(line, kLevelName);
  return true;
}

TPlayingGame::TPlayingGame() = default;
TPlayingGame::~TPlayingGame() = default;

void TPlayingGame::Load() {
  name = "game";
  ImageLoad(ManifestValue("backgroundSummerpath", 0), 2);
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
  NewMenu->AddNewWithSettings(ManifestValue(kMenuButton, -1));
  NewMenu->AddNewWithSettings(ManifestValue(kHintButton, -1));
  NewMenu->KeyFocus = TMenu::kFocusOff;   // the arrows steer; the hint has its key
  GameMenu = std::make_unique<TGameMenu>(this);
  GameMenu->Load();
  Hint = std::make_unique<THint>(this);
  Hint->Load();
  Game->FadeMusic = 0;
}

void TPlayingGame::Start() {
  TScreen::Start();
  // Any input pause left from the last visit is dropped.
  bInputPause = false;
  fInputPause = 0;
  // The M key sets the minimap's Destination to this screen, so coming back from it arrives here
  // with LastTScreen pointing at the minimap.
  if (Game->LastTScreen == &MiniMapScreen()) {
    // Back from the minimap: the level carries on as it was.
    ImageLoad(SeasonBackground(), 2);
  } else {
    int character = 0;
    // Character 0 is used when no hook is connected.
    if (LevelRecords().chosenCharacter) character = LevelRecords().chosenCharacter();
    LoadGameplayImages(character);
    // A requested solution show keeps what it has; otherwise the level's solution is loaded.
    if (!solutionShow_.Requested()) solutionShow_.Load(Game->ProgramFolder, txtMapFile);
    const ReadResult r = StartLevel();
    // A failed start is reported, and the screen setup continues.
    if (!r.ok) ReportError(r.message, 1);
    ImageLoad(SeasonBackground(), 2);
    SetRandomMusic();
    Game->MusicPlay(1);
    Game->IgnoreEscapeKey = 1;
    UpdateActors();
    DrawScene();
    iGameState = TutorialStartState(iLevelIndex);
    // Cleared so that a finished level is reported to the replay driver once per start.
    finishReported_ = false;
    solutionShow_.LevelStarted();
    replay::LevelStarted();
  }
  Game->IgnoreEscapeKey = 1;
}

void TPlayingGame::Kill() {
  TScreen::Kill();
  // Every dialog, the menus and the hint panel are killed and their fields emptied, so AnyDialog
  // is false on the next Start.
  for (auto* d : {&msgTheyGotMe, &msgMissedGlimmer, &msgWellDone, &msgBestScore, &msgLostAGlimmer})
    if (*d) {
      (*d)->Kill();
      d->reset();
    }
  if (msgNewbieHints) msgNewbieHints->Kill();
  msgNewbieHints.reset();
  for (auto& h : msgHint) {
    if (h) h->Kill();
    h.reset();
  }
  if (GameMenu) GameMenu->Kill();
  if (Hint) Hint->Kill();
  GameMenu.reset();
  Hint.reset();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

int TPlayingGame::SetEscDestination() {
  Game->DestinationTScreen = Destination;
  return 0;
}

void TPlayingGame::SetInputPause(int ms) {
  // CalcAnimLength converts the length into the units from which Logic subtracts Delta.
  fInputPause = Game->CalcAnimLength(static_cast<float>(ms));
  bInputPause = true;
}

void TPlayingGame::FadeTo(TScreen* next) {
  // Only the fade and the destination are set here; no screen is switched.
  Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0);
  Game->DestinationTScreen = next;
}

// Counts a dialog that exists, whether shown or not; ShownDialog asks for an active one.
bool TPlayingGame::AnyDialog() const {
  if (msgTheyGotMe || msgMissedGlimmer || msgWellDone || msgNewbieHints || msgBestScore || msgLostAGlimmer) return true;
  for (const auto& h : msgHint)
    if (h) return true;
  return false;
}

// The order is hints, newbie message, caught, missed glimmer, best score, lost glimmer, well done;
// the first active one is the dialog that gets drawn.
TDialog* TPlayingGame::ShownDialog() const {
  for (const auto& h : msgHint)
    if (h && h->Active) return h.get();
  if (msgNewbieHints && msgNewbieHints->Active) return msgNewbieHints.get();
  for (const auto* d : {&msgTheyGotMe, &msgMissedGlimmer, &msgBestScore, &msgLostAGlimmer, &msgWellDone})
    if (DialogActive(*d)) return d->get();
  return nullptr;
}

void TPlayingGame::ShowHint(std::shared_ptr<TDialogOKHint>& field, const std::string& picture,
                            const std::string& textKey, bool black) {
  // The directional cursor stays off while the dialog exists; Logic turns it back on once none is
  // left.
  DirectionalCursor(false);
  field = TDialogOKHint::Create("", DialogFace(), 0, 0, 0);
  field->txtCaption = Localize(textKey);
  field->Picture = TGameImage::Create(Game->DataFile("data/graphics/" + picture), -1, 1);
  field->Start();
  field->PictureX = 260;
  field->PictureY = 310;
  if (black) field->DialogColor = TColor::Create(0, 0, 0, 1.0f);
  field->ReenableEscapeKey = 0;
}

void TPlayingGame::ShowMessage(std::shared_ptr<TDialogOKNew>& field, const std::string& text, bool black) {
  DirectionalCursor(false);
  field = TDialogOKNew::Create(text, DialogFace(), 0, 0, 0);
  field->txtCaption = text;
  field->Start();
  if (black) field->DialogColor = TColor::Create(0, 0, 0, 1.0f);
  field->ReenableEscapeKey = 0;
}

void TPlayingGame::LeaveFinishedLevel() {
  PlayScreenLinks& links = PlayLinks();
  // Example: index 56 goes to finishedGame and any other index to story. With that link unset,
  // index 10 selects level 11 and fades back here, where Start loads it. Past the end of the list
  // it goes to the level select, or else the exit screen.
  TScreen* next = iLevelIndex == kLastLevelIndex ? links.finishedGame : links.story;
  if (!next) {
    // Without the story screens: straight on to the next level of the list;
    // after the last one, back to the map (or out of the game without one).
    if (SelectLevel(iLevelIndex + 1)) next = this;
    else next = links.levelSelect ? links.levelSelect : Game->ExitScreen.get();
  }
  FadeTo(next);
}

void TPlayingGame::ShowSolution() {
  // Nothing happens when there is no solution or while a fade runs.
  if (!solutionShow_.Available() || Game->GameFade.Active) return;
  solutionShow_.Request();
  // Fading back to this screen restarts the level through Start, which finds the show requested
  // and skips loading the solution. Escape then leads to the level select.
  FadeTo(this);
  Destination = PlayLinks().levelSelect;
}

void TPlayingGame::EndShownSolution() {
  solutionShow_.End();
  if (msgWellDone) {
    msgWellDone->Kill();
    msgWellDone.reset();
  }
  // Input is flushed so the press that ended the show does not act in the restarted level.
  FlushInput();
  FadeTo(this);
  Destination = PlayLinks().levelSelect;
  DirectionalCursor(true);
}

void TPlayingGame::LevelCompleteClosed() {
  LevelRecordHooks& hooks = LevelRecords();
  if (hooks.unlockLevel) hooks.unlockLevel(iLevelIndex);
  const std::string player = hooks.playerName ? hooks.playerName() : std::string();
  // The level number is one-based. With no insert hook, added stays false.
  const bool added = hooks.insertBestScore && hooks.insertBestScore(player, iMoves, iLevelIndex + 1);
  replay::LevelRecorded();
  // A new best score shows its message first, and RunMessages leaves the level when that message
  // closes; otherwise the level is left now.
  if (added) iGameState = kStateBestScore;
  else LeaveFinishedLevel();
}

void TPlayingGame::RunMessages(bool& skipRest) {
  // Hint 1 to hint 11, then the newbie message, in the table's order.
  const auto& table = TutorialMessages();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TutorialMessage& m = table[i];
    // Rows past the hint slots share the single newbie slot.
    std::shared_ptr<TDialogOKHint>& dialog = i < msgHint.size() ? msgHint[i] : msgNewbieHints;
    // Only an empty slot is checked, so a message that is open is not shown again.
    if (!dialog && TutorialMessageDue(m, iGameState, iMoves, iGlimmersFound, bYellowKeyCollected)) {
      ShowHint(dialog, m.picture, m.text, m.black);
      iGameState = m.stateWhenShown;
    }
    // On close, the row's follow-up state is set and input waits 300 ms, so a held key does not
    // act at once. A later row can become due in the same pass.
    if (Closed(dialog)) {
      iGameState = m.stateAfter;
      SetInputPause(300);
    }
  }
  if (!msgBestScore && iGameState == kStateBestScore) {
    ShowMessage(msgBestScore, "|" + Localize("bestscoreachieved"), true);
    // Moving to kStateFinalMessage keeps this message from opening again.
    iGameState = kStateFinalMessage;
  }
  if (Closed(msgBestScore)) LeaveFinishedLevel();
  if (!msgLostAGlimmer && iLostGlimmerMessage == 1) {
    ShowMessage(msgLostAGlimmer, "|" + Localize("lostaglimmer"), true);
    // -1 marks the message as shown, so it opens only once.
    iLostGlimmerMessage = -1;
    iGameState = kStatePlay;   // a tutorial chain waiting for a count stops here
  }
  // Closing this message has no follow-up.
  Closed(msgLostAGlimmer);
  if (!msgWellDone && iGameState == kStateLevelComplete) {
    // A shown solution finishes nothing: its message only says so, and the
    // player's next press starts the level again.
    if (solutionShow_.Running()) ShowMessage(msgWellDone, "|" + Localize("showmedone"), true);
    else ShowMessage(msgWellDone, Localize("congratulations") + "|" + Localize("letstryanotherlevel"), true);
    iGameState = kStateFinalMessage;
  }
  if (Closed(msgWellDone)) {
    if (solutionShow_.Running()) EndShownSolution();
    else LevelCompleteClosed();
  }
  if (!msgMissedGlimmer && iGameState == kStateMissedGlimmer) {
    ShowMessage(msgMissedGlimmer, Localize("missedaglimmer"), true);
    // Menu buttons are off while this message is open, and while it is shown the rest of the tick
    // is skipped, so the actors and undo stop.
    NewMenu->AcceptInput = 0;
    iGameState = kStatePlay;
  }
  if (Closed(msgMissedGlimmer)) NewMenu->AcceptInput = 1;
  if (DialogActive(msgMissedGlimmer)) {
    skipRest = true;
    return;
  }
  // The caught message appears only when no glimmer has been found. Closing it restarts the level,
  // with escape leading to the level select.
  if (!msgTheyGotMe && iGameState == kStateCaught && iGlimmersFound == 0) {
    ShowMessage(msgTheyGotMe, Localize("collisionoccured"), true);
    NewMenu->AcceptInput = 0;
    iGameState = kStatePlay;
  }
  if (Closed(msgTheyGotMe)) {
    FadeTo(this);
    Destination = PlayLinks().levelSelect;
    DirectionalCursor(true);
    NewMenu->AcceptInput = 1;
  }
  if (DialogActive(msgTheyGotMe)) skipRest = true;
}

void TPlayingGame::Logic() {
  TScreen::Logic();
  // A solution show runs only outside fades. Tick receives whether a dialog, a menu or an input
  // pause is up, and returns false when the player takes over.
  if (solutionShow_.Running() && !Game->GameFade.Active) {
    const bool finished = iGameState == kStateLevelComplete || iGameState == kStateFinalMessage;
    if (!solutionShow_.Tick({AnyDialog(), GameMenu->Active || Hint->Active, bInputPause}, finished)) {
      // The player pressed a key, a button or clicked: the level is theirs again.
      EndShownSolution();
      return;
    }
  }
  if (GameMenu->Active || Hint->Active) {
    // Only one of the two runs: the menu when the hint panel is closed, the hint panel when the
    // menu is closed.
    if (!Hint->Active) GameMenu->Logic();
    else if (!GameMenu->Active) Hint->Logic();
    // The actors stay frozen while either is open, but the replay driver still ticks.
    replay::Tick({AnyDialog(), true, bInputPause});
    return;
  }
  NewMenu->Manage();
  if (GameParticles) GameParticles->Manage();
  bool skipRest = false;
  RunMessages(skipRest);
  if (!skipRest) {
    if (!AnyDialog()) {
      DirectionalCursor(true);
      // The pause counts down only while no dialog exists. When it ends, held keys and clicks are
      // flushed.
      if (bInputPause) {
        fInputPause -= Delta;
        if (fInputPause <= 0) {
          bInputPause = false;
          GameFlushKeys();
          GameFlushMouse();
        }
      }
      if (NewMenu->Clicked(kHintButton) || GameKeyHit(kHintKey)) Hint->Show(0);
      // The actors freeze during an input pause while the other animation goes on.
      if (!bInputPause) UpdateActors();
      AnimateMiscellaneous();
      // Reported once per level start, and never for a shown solution.
      if (iGameState == kStateLevelComplete && !finishReported_ && !solutionShow_.Running()) {
        finishReported_ = true;
        replay::LevelFinished(iLevelIndex, iMoves);
      }
      if (GameKeyDown(kEscapeKey) || NewMenu->Clicked(kMenuButton)) GameMenu->Show(0);
      if (GameKeyDown(kMapKey) && !Game->GameFade.Active) {
        FadeTo(&MiniMapScreen());
        // Start then sees that it came back from the minimap and keeps the level as it was.
        MiniMapScreen().Destination = this;
      }
    }
    // Undo and redo still work while a dialog that does not block the tick is open.
    if (GameKeyHit(kUndoKey)) UndoLastMove();
    if (GameKeyHit(kRedoKey)) RedoMove();
  }
  // Every tick that reaches this point reports its state to the replay driver.
  replay::Tick({AnyDialog(), GameMenu->Active || Hint->Active, bInputPause});
}

void TPlayingGame::DrawScene() {
  // The map layers only draw; on a frame that reaches no pixels (headless
  // runs, replays) their walk over the cells is skipped.
  const bool drawing = platform::DrawingEnabled();
  if (drawing) {
    // Ground, fringe and objects draw under the particles and actors, and the sky draws over them.
    DrawLayer(fScrollX, fScrollY, BASE);
    DrawLayer(fScrollX, fScrollY, FRINGE);
    DrawLayer(fScrollX, fScrollY, OBJECT);
  }
  if (GameParticles) GameParticles->Draw();
  DrawActors();
  if (drawing) DrawLayer(fScrollX, fScrollY, SKY);
  DrawFrameBorder();
  if (!HollowLantern()) DrawHud();
}

void TPlayingGame::DrawBackground() {
  // The level's ground hides the picture behind it wherever it reaches.
  if (platform::DrawingEnabled()) DrawAroundLayer(Image, fScrollX, fScrollY, BASE);
}

void TPlayingGame::Draw() {
  TScreen::Draw();
  platform::SetBlend(platform::Blend::Alpha);
  DrawScene();
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1.0f);
  if (NewMenu) NewMenu->Draw(0, 0);
  // The hint button's label and the caption only draw: a frame that reaches
  // no pixels skips them.
  const bool drawing = platform::DrawingEnabled();
  // The label draws only when the button is active. On hover it draws once in black; otherwise a
  // black copy 2 px down and right sits under a white one.
  if (auto button = drawing && NewMenu ? NewMenu->FindButton(kHintButton) : nullptr; button && button->Active) {
    const std::string label = Localize("hint");
    if (button->MouseOver) {
      DrawTextLines(label, 264, 552, 1, 0, 0, 0, 0, GameFont(30), 0, 0, -1, nullptr, false, 0);
    } else {
      DrawTextLines(label, 266, 554, 1, 0, 0, 0, 0, GameFont(30), 0, 0, -1, nullptr, false, 0);
      DrawTextLines(label, 264, 552, 1, 255, 255, 255, 0, GameFont(30), 0, 0, -1, nullptr, false, 0);
    }
    platform::SetColor(255, 255, 255);
  }
  if (drawing && solutionShow_.Running() && !ShownDialog()) {
    // While a solution is shown: how to take the level back.
    const std::string caption = Localize("showmeplaying");
    // The same shadow: a black copy offset by 2 px under the white text.
    DrawTextLines(caption, kShowCaptionX + 2, kShowCaptionY + 2, 1, 0, 0, 0, 0, GameFont(22), 0, 0, -1, nullptr, false, 0);
    DrawTextLines(caption, kShowCaptionX, kShowCaptionY, 1, 255, 255, 255, 0, GameFont(22), 0, 0, -1, nullptr, false, 0);
    platform::SetColor(255, 255, 255);
  }
  // A shown dialog draws on top and ends the frame's drawing, so the game menu and hint panel are
  // not drawn beneath it.
  if (TDialog* d = ShownDialog()) {
    d->Draw();
    return;
  }
  if (GameMenu) GameMenu->DrawMenu();
  if (Hint) Hint->DrawHint();
}
