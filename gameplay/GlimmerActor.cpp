#include "gameplay/GlimmerActor.h"

#include "gameplay/GameSound.h"

const char* GlimmerNote(int value) {
  static constexpr const char* kNotes[] = {"SE01", "SE02", "SE03", "SE04", "SE05",
                                           "SE06", "SE07", "SE08", "SE09", "SE10"};
  if (value >= 201 && value <= 205) return kNotes[value - 201];
  if (value >= 221 && value <= 225) return kNotes[value - 216];
  return "";
}

std::shared_ptr<Glimmer> Glimmer::CreateWType(platform::TexturePtr image, float px, float py, int kindValue, int speed,
                                              int soundValue) {
  auto g = std::make_shared<Glimmer>();
  g->Setup(std::move(image), px, py, speed);
  g->FrameCount = 0;
  g->Frame = 1;
  const std::string note = GlimmerNote(soundValue);
  if (!note.empty()) PlayGameSound(note);
  // Kinds 0..4 and 5..9; any other value draws nothing (its frames are past the strip).
  g->iGlimmerTile = (kindValue >= 201 && kindValue <= 205) ? kindValue - 201 : kindValue - 216;
  Actors.Add(g);
  return g;
}

void Glimmer::UpdatePosition() {
  if (!bVisible || !MovementTickDue()) return;
  Direction = NO_DIRECTION;
  Frame = FrameCurrent + 9 * iGlimmerTile;
  ++FrameCurrent;
  if (FrameCurrent >= 10) {
    // A glimmer put back meanwhile (an undo) is taken again; a rock pushed
    // into the emptied cell, or anything else, stays where it is.
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    if (IsGlimmerTile(GetMapTile(px, py, OBJECT))) {
      ++iGlimmersFound;
      SetMapTile(px, py, OBJECT, 0);
    }
    Actors.Remove(this);
  }
}
