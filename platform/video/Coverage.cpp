#include "platform/video/Coverage.h"

#include <algorithm>

namespace platform::video {

namespace {

void Measure(Texture& t) {
  const size_t frames = t.cells.size();
  t.visibleParts.assign(frames, {});
  t.opaqueFrames.assign(frames, false);
  const int pitch = t.info.width;
  for (size_t f = 0; f < frames; ++f) {
    const SDL_Rect cell = t.cells[f];
    const int bw = (cell.w + kCoverageBlock - 1) / kCoverageBlock;
    const int bh = (cell.h + kCoverageBlock - 1) / kCoverageBlock;
    bool opaque = cell.w > 0 && cell.h > 0;
    // Per block: whether any pixel shows, and whether all of them are solid.
    const size_t blocks = static_cast<size_t>(bw) * static_cast<size_t>(bh);
    std::vector<bool> seen(blocks, false), solid(blocks, true);
    for (int y = 0; y < cell.h; ++y) {
      const int py = cell.y + y;
      if (py < 0 || py >= t.info.height) {
        opaque = false;
        for (int bx = 0; bx < bw; ++bx) solid[static_cast<size_t>(y / kCoverageBlock) * static_cast<size_t>(bw) + static_cast<size_t>(bx)] = false;
        continue;
      }
      for (int x = 0; x < cell.w; ++x) {
        const int px = cell.x + x;
        if (px < 0 || px >= pitch) {
          opaque = false;
          solid[static_cast<size_t>(y / kCoverageBlock) * static_cast<size_t>(bw) + static_cast<size_t>(x / kCoverageBlock)] = false;
          continue;
        }
        const uint32_t a = t.pixels[static_cast<size_t>(py) * static_cast<size_t>(pitch) + static_cast<size_t>(px)] >> 24;
        const size_t block = static_cast<size_t>(y / kCoverageBlock) * static_cast<size_t>(bw) + static_cast<size_t>(x / kCoverageBlock);
        if (a != 0xFF) {
          opaque = false;
          solid[block] = false;
        }
        if (a != 0) seen[block] = true;
      }
    }
    t.opaqueFrames[f] = opaque;
    // Runs of visible blocks of one kind (solid or not) along each row of
    // blocks; a run that repeats the row above exactly grows that rectangle
    // downwards.
    std::vector<VisiblePart>& parts = t.visibleParts[f];
    std::vector<size_t> previousRow;
    const auto at = [bw](int bx, int by) { return static_cast<size_t>(by) * static_cast<size_t>(bw) + static_cast<size_t>(bx); };
    for (int by = 0; by < bh; ++by) {
      std::vector<size_t> row;
      for (int bx = 0; bx < bw;) {
        if (!seen[at(bx, by)]) {
          ++bx;
          continue;
        }
        const bool runSolid = solid[at(bx, by)];
        int end = bx;
        while (end < bw && seen[at(end, by)] && solid[at(end, by)] == runSolid) ++end;
        const int x0 = bx * kCoverageBlock, x1 = std::min(cell.w, end * kCoverageBlock);
        const int y0 = by * kCoverageBlock, y1 = std::min(cell.h, (by + 1) * kCoverageBlock);
        bool grown = false;
        for (size_t i : previousRow) {
          SDL_Rect& above = parts[i].rect;
          if (above.x == x0 && above.w == x1 - x0 && above.y + above.h == y0 && parts[i].opaque == runSolid) {
            above.h = y1 - above.y;
            row.push_back(i);
            grown = true;
            break;
          }
        }
        if (!grown) {
          parts.push_back(VisiblePart{SDL_Rect{x0, y0, x1 - x0, y1 - y0}, runSolid});
          row.push_back(parts.size() - 1);
        }
        bx = end;
      }
      previousRow = std::move(row);
    }
  }
}

void EnsureMeasured(Texture& t) {
  if (t.visibleParts.size() != t.cells.size()) Measure(t);
}

}  // namespace

const std::vector<VisiblePart>& VisibleParts(Texture& t, int frame) {
  EnsureMeasured(t);
  return t.visibleParts[static_cast<size_t>(frame)];
}

bool FrameOpaque(Texture& t, int frame) {
  if (frame < 0 || static_cast<size_t>(frame) >= t.cells.size()) return false;
  EnsureMeasured(t);
  return t.opaqueFrames[static_cast<size_t>(frame)];
}

}  // namespace platform::video
