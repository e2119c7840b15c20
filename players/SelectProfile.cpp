#include "players/SelectProfile.h"

#include "players/GlimmerProfile.h"
#include "readers/Glimmer.h"
#include "core/PlayerName.h"

bool SelectProfile(const std::string& name) {
  TGlimmer* game = Glimmer();
  if (!game || !IsValidPlayerName(name)) return false;
  auto profile = CreateGlimmerProfile(name);
  if (profile->Load() < 0) return false;
  game->ProfileName = name;
  game->CurrentProfile = profile;
  // Only the player changed: not a setting the crash recovery puts back
  // (it keeps the player anyway), so a crash later keeps the other settings.
  game->IniUpdate(0);
  return true;
}

TGlimmerProfile* CurrentGlimmerProfile() {
  TGlimmer* game = Glimmer();
  return game ? game->CurrentProfile.get() : nullptr;
}

int CurrentCharacter() {
  const TGlimmerProfile* profile = CurrentGlimmerProfile();
  if (!profile || profile->ChosenCharacter < 0 || profile->ChosenCharacter > 5) return 0;
  return profile->ChosenCharacter;
}

void SetupPlayers() {
  TGlimmer* game = Glimmer();
  if (!game) return;
  if (!IsValidPlayerName(game->ProfileName)) game->ProfileName.clear();
  game->SaveCurrentProfile = [] {
    if (TGlimmerProfile* profile = CurrentGlimmerProfile()) profile->Save();
  };
}
