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
  game->IniUpdate(1);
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
