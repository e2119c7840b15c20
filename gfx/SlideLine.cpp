/*
 * Moves a line of text from a start point to an end point for each of up to MAX_PHASES phases,
 * timed by TAnimation. CalcDistance caches the current phase's travel in DX and DY, and Manage
 * refreshes it when the animation returns 1. A TSlideLineList starts, updates and draws its lines
 * together.
 */
#include "gfx/SlideLine.h"

#include <algorithm>

#include "platform/Draw.h"

namespace {

// Clamping keeps every array index in range, so an inactive line with no phases added still reads
// slot 0.
size_t Slot(int phase) { return static_cast<size_t>(std::clamp(phase, 0, MAX_PHASES - 1)); }

}  // namespace

void TSlideLine::InitLine(const std::string& line, float sx, float sy, float ex, float ey, float ms) {
  Init(ms, 0, 0, 0);
  text = line;
  StartX[0] = sx;
  StartY[0] = sy;
  EndX[0] = ex;
  EndY[0] = ey;
  CalcDistance();
}

bool TSlideLine::AddPhaseSpecial(float sx, float sy, float ex, float ey, float ms) {
  // When all MAX_PHASES slots are used, no slot is written and false is returned.
  if (TotalPhases >= MAX_PHASES) return false;
  const size_t p = Slot(TotalPhases);
  StartX[p] = sx;
  StartY[p] = sy;
  EndX[p] = ex;
  EndY[p] = ey;
  return AddPhase(ms);
}

void TSlideLine::CalcDistance() {
  const size_t p = Slot(CurrentPhase);
  DX = EndX[p] - StartX[p];
  DY = EndY[p] - StartY[p];
}

int TSlideLine::Manage() {
  const int ended = TAnimation::Manage();
  if (ended == 1) CalcDistance();
  return ended;
}

float TSlideLine::GetX() const {
  if (!Active) return EndX[Slot(TotalPhases - 1)];
  // With a start of 100, DX of 40 and a ratio of 0.25, this gives 100 + 0.75 * 40 = 130.
  return StartX[Slot(CurrentPhase)] + (1.0f - GetRatio()) * DX;
}

float TSlideLine::GetY() const {
  if (!Active) return EndY[Slot(TotalPhases - 1)];
  return StartY[Slot(CurrentPhase)] + (1.0f - GetRatio()) * DY;
}

void TSlideLine::Draw() {
  Color->Apply();
  platform::DrawText(text, GetX(), GetY());
  Color->Restore();
}

TSlideLinePtr TSlideLineList::Add(const std::string& line, float sx, float sy, float ex, float ey, float ms) {
  auto l = std::make_shared<TSlideLine>();
  l->InitLine(line, sx, sy, ex, ey, ms);
  // Shares the pointer, so changing the list's colour recolours every line already added.
  l->Color = Color;
  Lines.push_back(l);
  return l;
}

void TSlideLineList::Start() {
  for (auto& l : Lines) l->Start();
}

void TSlideLineList::Manage() {
  for (auto& l : Lines) l->Manage();
}

void TSlideLineList::Draw() {
  for (auto& l : Lines) l->Draw();
  platform::SetColor(255, 255, 255);
}
