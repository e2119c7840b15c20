/*
 * Runs the ending page: it loads the picture and an OK button, then on entry starts the map tune
 * and three sparkle bursts. Each frame it advances the particles and draws the localized ending
 * text with a dark outline on top of them. OK fades to the title screen and Escape sends the
 * player there directly, or to the exit screen when no title exists.
 */
#include "screens/FinishedGame.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "gameplay/GameText.h"
#include "gameplay/GameplayImages.h"
#include "gfx/Particle.h"
#include "readers/Localization.h"
#include "screens/Credits.h"
#include "screens/JourneyScreens.h"

// The colour is a pale ink; Draw reuses this whole style for the outline and changes only the
// colour and position.
PageText EndingTextStyle() {
  PageText s;
  s.x = 400;
  s.y = 250;
  s.align = 1;
  s.wrapWidth = 65;
  s.fontSize = 18;
  s.wrap = true;
  s.lineGap = -1;
  s.r = 224;
  s.g = 235;
  s.b = 234;
  return s;
}

void TFinishedGame::Load() {
  LoadPage("finishedgame", "congrats.png");
  AddLocalizedButton(kCreditsOKButton);
  EndLoad();
}

void TFinishedGame::Start() {
  TPageScreen::Start();
  StartMapMusic();
  const TGameImagePtr sparkle = FindBankImage("Particle1");
  // The bursts start left of, right of and above the text's anchor at x 400, y 250.
  EmitParticleBurst(300, 250, sparkle, 40, -1);
  EmitParticleBurst(500, 250, sparkle, 40, 1);
  EmitParticleBurst(400, 150, sparkle, 40, -5);
}

int TFinishedGame::SetEscDestination() {
  Game->DestinationTScreen = TitleOrExit();
  return 0;
}

std::vector<PlacedText> TFinishedGame::Texts() const { return {{Localize("ending"), EndingTextStyle()}}; }

void TFinishedGame::ButtonActions() {
  // The particles are advanced here and drawn in Draw; both steps are skipped while no particle
  // system exists.
  if (GameParticles) GameParticles->Manage();
  if (ClickedButton(kCreditsOKButton)) FadeTo(TitleOrExit());
}

void TFinishedGame::Draw() {
  TScreen::Draw();
  NewMenu->Draw(0, 0);
  if (GameParticles) GameParticles->Draw();
  // A dark outline one pixel around, then the light text.
  const PlacedText ending = Texts().front();
  // The copy keeps the text's size, wrapping and alignment, so each outline pass lines up with the
  // final text.
  PageText outline = ending.style;
  outline.r = 0;
  outline.g = 29;
  outline.b = 27;
  // Only the four diagonal offsets are drawn, so for an anchor of (400, 250) the dark copies land
  // at (399, 249), (401, 251), (399, 251) and (401, 249).
  for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}) {
    outline.x = ending.style.x + static_cast<float>(dx);
    outline.y = ending.style.y + static_cast<float>(dy);
    DrawPageText(ending.text, outline);
  }
  DrawPageText(ending.text, ending.style);
  // Puts the draw colour back to white so the next thing drawn is not tinted.
  platform::SetColor(255, 255, 255);
}
