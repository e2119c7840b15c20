/*
 * Prepares a level for play and draws its fixed frame. It loads the season's tiles and the
 * character, glimmer and effect pictures the manifest names, reads the map, turns start, creature
 * and critter tiles into actors, and draws the border and the heads-up display. StartLevel is the
 * entry point: it clears undo and the collected items, sets the tileset from txtSeasonCode, then
 * rebuilds map and actors through ReloadMapData. Pictures come from the image bank first and from
 * data files otherwise, and file loads are cached by path so a restart reads nothing again.
 */
#include "gameplay/LevelSetup.h"

#include <map>

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "gameplay/Actor.h"
#include "gameplay/AnimatedStationaryObject.h"
#include "gameplay/GameText.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "readers/LevelMap.h"
#include "gameplay/MousePointerNew.h"
#include "gameplay/NPC.h"
#include "gameplay/Player.h"
#include "gameplay/Rodent.h"
#include "gameplay/Undo.h"
#include "platform/Display.h"
#include "gfx/Support.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"

namespace {

constexpr const char* kSeasonNames[4] = {"Spring", "Summer", "Fall", "Winter"};

// A picture the manifest names by path (field 0 of `key`), cut in 48 x 48
// frames: from the image bank when the start-up loaded it there, else from
// its file (a missing file stops the game, as every packaged picture does).
platform::TexturePtr ManifestPicture(const std::string& key, const std::string& path, int frames) {
  // Only pictures read from files are cached, keyed by path; bank hits return before the cache is
  // consulted.
  static std::map<std::string, platform::TexturePtr> cache;
  if (path.empty()) return nullptr;
  // The bank is searched first under the name derived from the path, then under the key.
  if (auto t = FindBankTexture(ImageNameFromPath(path))) return t;
  if (auto t = FindBankTexture(key)) return t;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  // Without a game object (tools, tests), a picture not found in the bank or the cache stays empty
  // instead of being loaded.
  if (!Game) return nullptr;
  auto t = LoadAnimImageOrFail(Game->DataFile(path), 48, 48, 0, frames, -1);
  cache[path] = t;
  return t;
}

// A creature's path is field 0 of its manifest entry, and the kind is also tried as its bank name.
platform::TexturePtr CreaturePicture(const std::string& kind, int frames) {
  return ManifestPicture(kind, ManifestValue(kind, 0), frames);
}

void ClearLevelRectangle() {
  // Clears only the part inside both the current map size and kMapSize, so the loop never indexes
  // past the array.
  const int w = std::min(iMapWidth, kMapSize), h = std::min(iMapHeight, kMapSize);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      for (int l = 0; l < kMapLayers; ++l) aMap[x][y][l] = 0;
}

}  // namespace

void LoadGameplayImages(int character) {
  const std::string n = std::to_string(character);
  GameplayImages.playerSheet = ManifestPicture("", ManifestValue("character" + n + "sheetpath", 0), 32);
  const std::string wave = ManifestValue("character" + n + "wavepath", 0);
  // The wave value is a bare name, completed to a PNG under ./data/graphics; an empty value leaves
  // the start animation empty.
  GameplayImages.playerWave = wave.empty() ? nullptr : ManifestPicture("", "./data/graphics/" + wave + ".png", 10);
  GameplayImages.glimmer = ManifestPicture("", ManifestValue("glimmerpath", 0), 90);
  GameplayImages.fire = ManifestPicture("", ManifestValue("firepath", 0), 4);
  GameplayImages.shimmer = ManifestPicture("", ManifestValue("shimmer1path", 0), 8);
  // Steering arrows are loaded only when a game object exists.
  if (Game) LoadSteeringArrows();
}

bool SetTilePath(const std::string& seasonCode) {
  // Only a single digit 0..3 is accepted; anything else returns false and leaves iSeason and the
  // tileset as they were.
  if (seasonCode.size() != 1 || seasonCode[0] < '0' || seasonCode[0] > '3') return false;
  const int season = seasonCode[0] - '0';
  iSeason = season;
  const std::string path = ManifestValue(std::string("tilepath") + kSeasonNames[season], -1);
  // An empty value is a missing tileset, as fatal as a file that will not
  // load: the previous season's tiles must not stay on screen. Each
  // season's tileset is read once: levels started again (after a catch, or
  // the next level of the season) reuse it.
  if (Game) {
    static std::map<std::string, platform::TexturePtr> read;
    auto& tiles = read[path];
    if (!tiles) tiles = LoadAnimImageOrFail(Game->DataFile(path), 48, 48, 0, 400, 1);
    GameplayImages.tileset = tiles;
  }
  return true;
}

const char* CreatureKind(int season, int kind) {
  static constexpr const char* kKinds[4][3] = {{"bee", "slime", "flower"},
                                               {"bee", "slime", "flower"},
                                               {"beaver", "slime", "flower"},
                                               {"bear", "slime", "penguin"}};
  // A season or kind out of range gives no creature name.
  if (season < 0 || season > 3 || kind < 0 || kind > 2) return "";
  return kKinds[season][kind];
}

std::string SeasonBackground() {
  // A season out of range falls back to Summer's background.
  const int season = (iSeason >= 0 && iSeason <= 3) ? iSeason : 1;
  return ManifestValue(std::string("background") + kSeasonNames[season] + "path", 0);
}

ReadResult ReloadMapData(const std::string& fileName) {
  // Everything the previous level built is dropped before the read, so a failed read leaves no
  // actors, an empty map and zero counts.
  Actors.Clear();
  CurrentPlayer.reset();
  iGlimmersFound = 0;
  iGlimmerTotal = 0;
  iNumKeys = 0;
  ClearLevelRectangle();
  const std::string folder = Game ? Game->ProgramFolder : std::string();
  ReadResult r = LoadLevelMap(fileName, folder, ManifestValue("mappath", -1));
  if (!r.ok) {
    iMapWidth = iMapHeight = 0;
    return r;
  }
  // Both transporter ends are reset to unset on every load and refilled from tiles 91 and 92
  // below; a later tile with the same value overrides an earlier one.
  TransporterA = TilePos{};
  TransporterB = TilePos{};

  // Exactly one player: the first start tile counts, others are cleared.
  bool playerMade = false;
  // The scan runs row by row, so the player start that counts is the topmost one, leftmost within
  // its row.
  for (int y = 0; y < iMapHeight; ++y) {
    for (int x = 0; x < iMapWidth; ++x) {
      int& v = aMap[x][y][OBJECT];
      const float px = static_cast<float>(x * 48), py = static_cast<float>(y * 48);
      // The last digit chooses a creature's direction and type: 271 ends in 1 and faces EAST with
      // type 0, 293 faces NORTH with type 5, and 314 faces NORTH with type 6.
      const int lastDigit = v % 10;
      // kind 0..2 picks one of the season's three creatures in CreatureKind: 271..274 the first,
      // 291..294 the second, 311..314 the third.
      int kind = -1;
      if (v >= 271 && v <= 274) kind = 0;
      else if (v >= 291 && v <= 294) kind = 1;
      else if (v >= 311 && v <= 314) kind = 2;
      if (v == kPlayerStartTile) {
        if (!playerMade) {
          Player::Create(GameplayImages.playerSheet, px, py, NO_DIRECTION, iPlayerDelay);
          AnimatedStationaryObject::Create(GameplayImages.playerWave, px, py, NO_DIRECTION, iPlayerDelay);
          playerMade = true;
        } else {
          r.warnings.push_back(fileName + ": a second player start at " + std::to_string(x) + "," +
                               std::to_string(y) + " was ignored");
        }
        // Every start tile, ignored extras included, is cleared from the object layer once it has
        // been read.
        v = 0;
      } else if (v == 91) {
        TransporterA = {x, y};
      } else if (v == 92) {
        TransporterB = {x, y};
      } else if (kind >= 0) {
        const std::string name = CreatureKind(iSeason, kind);
        const int direction = lastDigit == 1 ? EAST : NORTH;
        const int type = lastDigit == 3 ? 5 : lastDigit == 4 ? 6 : 0;
        // Field 1 of the creature's manifest entry is passed as an integer.
        NPC::Create(CreaturePicture(name, 16), name, px, py, direction, iPlayerDelay, type,
                    ManifestInt(name, 1));
        v = 0;
      } else if (v == 253 || v == 254 || v == 255) {
        static constexpr const char* kCritters[3] = {"butterfly", "gopher", "bird"};
        static constexpr int kFrameDelay[3] = {150, 1000, 250};
        static constexpr int kRest[3] = {9000, 5000, 9000};
        // Values 253, 254 and 255 index the same position in the critter names, frame delays and
        // rest times.
        const int c = v - 253;
        Rodent::CreateWType(CreaturePicture(kCritters[c], 8), px, py, NO_DIRECTION, kFrameDelay[c], kRest[c], 8);
        v = 0;
      }
    }
  }
  // A map without a start is undone completely, leaving the same state as a failed read, and is
  // reported as a failure.
  if (!playerMade) {
    Actors.Clear();
    ClearLevelRectangle();
    iMapWidth = iMapHeight = 0;
    iGlimmerTotal = 0;
    return ReadResult::Fail(fileName + ": the level has no player start (tile 206)");
  }
  return r;
}

ReadResult StartLevel() {
  ClearUndoHistory();
  ResetCollectedItems();
  iGameState = kStatePlay;
  SetTilePath(txtSeasonCode);
  return ReloadMapData(txtMapFile);
}

std::string SetRandomMusic() {
  static constexpr const char* kTunes[5] = {"Blue Butterfly.ogg", "Fantasy of Mind.ogg", "Happy Glimmer.ogg",
                                            "Mystical Forest.ogg", "Sanctuary.ogg"};
  const std::string tune = kTunes[gfx::RandomInt(1, 5) - 1];
  // The tune name is returned even when there is no game object to load it.
  if (Game) Game->MusicLoad(tune, 1);
  return tune;
}

void DrawFrameBorder() {
  const auto& t = GameplayImages.tileset;
  // Nothing is drawn without a tileset or while frames reach no pixels.
  if (!t || !platform::DrawingEnabled()) return;
  auto cell = [&](int x, int y, int frame) {
    platform::DrawImage(t, static_cast<float>(x), static_cast<float>(y), frame);
  };
  // The border sits on a 48-pixel grid. The top row takes the 17 frames from 320 on, at x 0
  // through 768.
  for (int i = 0; i < 17; ++i) cell(i * 48, 0, 320 + i);
  cell(528, 48, 351);
  cell(528, 96, 352);
  // The side columns step frames by 20: the left side runs 217, 237 ... 397 down from y 48, and
  // the right side at x 768 runs 218 ... 398.
  for (int i = 0; i < 10; ++i) cell(0, 48 + i * 48, 217 + 20 * i);
  for (int i = 0; i < 10; ++i) cell(768, 48 + i * 48, 218 + 20 * i);
  cell(0, 480, 340);
  cell(720, 480, 355);
  cell(768, 480, 356);
  cell(0, 528, 360);
  cell(48, 528, 361);
  cell(96, 528, 362);
  cell(432, 528, 369);
  cell(480, 528, 370);
  for (int i = 0; i < 6; ++i) cell(528 + i * 48, 528, 371 + i);
  // The bottom row at y 576 takes frames 380 through 396.
  for (int i = 0; i < 17; ++i) cell(i * 48, 576, 380 + i);
}

void DrawHud() {
  // Only draws: a frame that reaches no pixels (headless runs, replays) skips it.
  if (!platform::DrawingEnabled() || HollowLantern()) return;
  // Each held item is drawn from its bank image at the x and y in fields 1 and 2 of its settings
  // entry; an item whose bank image is missing is skipped.
  struct Item {
    const bool* held;
    const char* image;
    const char* settings;
  };
  const Item items[] = {{&bYellowPotionCollected, "potion_yellow", "yellowpotionsettings"},
                        {&bRedPotionCollected, "potion_red", "redpotionsettings"},
                        {&bBluePotionCollected, "potion_blue", "bluepotionsettings"},
                        {&bYellowKeyCollected, "key_yellow", "yellowkeysettings"},
                        {&bOrangeKeyCollected, "key_orange", "orangekeysettings"},
                        {&bRedKeyCollected, "key_red", "redkeysettings"},
                        {&bPurpleKeyCollected, "key_purple", "purplekeysettings"}};
  for (const Item& item : items) {
    if (!*item.held) continue;
    if (auto t = FindBankTexture(item.image))
      platform::DrawImage(t, static_cast<float>(ManifestInt(item.settings, 1)),
                          static_cast<float>(ManifestInt(item.settings, 2)), 0);
  }
  const auto font = GameFont(28);
  // The found/total glimmer count is centred on x 95 and the move count on x 690. A width of 0
  // with wrapping off keeps each on one line.
  DrawTextLines(std::to_string(iGlimmersFound) + "/" + std::to_string(iGlimmerTotal), 95, 6, 1, 0, 0, 0, 0, font, 0,
                0, -1, nullptr, false, 0);
  DrawTextLines(std::to_string(iMoves), 690, 9, 1, 0, 0, 0, 0, font, 0, 0, -1, nullptr, false, 0);
}
