/*
 * Measure cuts each frame of a texture into kCoverageBlock-sized blocks, marks per block whether
 * any pixel shows and whether every pixel is fully opaque, then merges the visible blocks into
 * rectangles; the results are cached in the texture, and both lookups measure lazily through
 * EnsureMeasured.
 */
#include "platform/video/Coverage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::video {

namespace {

void Measure(Texture& t) {
  const size_t frames = t.cells.size();
  t.visibleParts.assign(frames, {});
  t.opaqueFrames.assign(frames, false);
  const int pitch = t.info.width;
  for (size_t f = 0; f < frames; ++f) {
    const SDL_Rect cell = t.cells[f];
    // Rounded up: a 40-pixel-wide cell gives bw = 3, with the last block 8 pixels wide.
    const int bw = (cell.w + kCoverageBlock - 1) / kCoverageBlock;
    const int bh = (cell.h + kCoverageBlock - 1) / kCoverageBlock;
    // An empty cell is never opaque.
    bool opaque = cell.w > 0 && cell.h > 0;
    // Per block: whether any pixel shows, and whether all of them are solid.
    const size_t blocks = static_cast<size_t>(bw) * static_cast<size_t>(bh);
    std::vector<uint8_t> seen(blocks, 0), solid(blocks, 1);
    const auto block = [bw](int x, int y) {
      return static_cast<size_t>(y / kCoverageBlock) * static_cast<size_t>(bw) + static_cast<size_t>(x / kCoverageBlock);
    };
    // The part of the cell inside the picture; what lies outside shows
    // nothing and is not solid.
    const int left = std::max(cell.x, 0), right = std::min(cell.x + cell.w, pitch);
    const int top = std::max(cell.y, 0), bottom = std::min(cell.y + cell.h, t.info.height);
    for (int by = 0; by < bh; ++by)
      for (int bx = 0; bx < bw; ++bx) {
        const int x0 = cell.x + bx * kCoverageBlock, x1 = cell.x + std::min(cell.w, (bx + 1) * kCoverageBlock);
        const int y0 = cell.y + by * kCoverageBlock, y1 = cell.y + std::min(cell.h, (by + 1) * kCoverageBlock);
        // A block reaching past the picture's edge cannot be solid, and the frame is then not
        // opaque.
        if (x0 < left || x1 > right || y0 < top || y1 > bottom) {
          opaque = false;
          solid[static_cast<size_t>(by) * static_cast<size_t>(bw) + static_cast<size_t>(bx)] = 0;
        }
      }
    for (int py = top; py < bottom; ++py) {
      const uint32_t* row = t.pixels.data() + static_cast<size_t>(py) * static_cast<size_t>(pitch);
      const int y = py - cell.y;
      for (int px = left; px < right;) {
        const int x = px - cell.x;
        // The span ends at the edge of the current block or of the picture, whichever comes first:
        // with cell.x = 0 and px = 20, end = min(right, 32).
        const int end = std::min(right, cell.x + (x / kCoverageBlock + 1) * kCoverageBlock);
        // The AND of the alphas stays 0xFF only if every pixel is fully opaque; the OR is non-zero
        // once one pixel shows.
        uint32_t all = 0xFF, any = 0;
        for (; px < end; ++px) {
          const uint32_t a = row[px] >> 24;
          all &= a;
          any |= a;
        }
        if (all != 0xFF) {
          opaque = false;
          solid[block(x, y)] = 0;
        }
        if (any != 0) seen[block(x, y)] = 1;
      }
    }
    t.opaqueFrames[f] = opaque;
    // Runs of visible blocks of one kind (solid or not) along each row of
    // blocks; a run that repeats the row above exactly grows that rectangle
    // downwards.
    std::vector<VisiblePart>& parts = t.visibleParts[f];
    // Indices of the parts the previous block row ended in; only these can grow.
    std::vector<size_t> previousRow;
    const auto at = [bw](int bx, int by) { return static_cast<size_t>(by) * static_cast<size_t>(bw) + static_cast<size_t>(bx); };
    for (int by = 0; by < bh; ++by) {
      std::vector<size_t> row;
      for (int bx = 0; bx < bw;) {
        if (!seen[at(bx, by)]) {
          ++bx;
          continue;
        }
        const bool runSolid = solid[at(bx, by)] != 0;
        int end = bx;
        while (end < bw && seen[at(end, by)] && (solid[at(end, by)] != 0) == runSolid) ++end;
        // The last block's width is cut to the cell, so parts never reach past the frame.
        const int x0 = bx * kCoverageBlock, x1 = std::min(cell.w, end * kCoverageBlock);
        const int y0 = by * kCoverageBlock, y1 = std::min(cell.h, (by + 1) * kCoverageBlock);
        bool grown = false;
        for (size_t i : previousRow) {
          SDL_Rect& above = parts[i].rect;
          // Only a rectangle with the same left edge, width and solidity that ends right where
          // this row starts is grown.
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
  // A cache sized differently from the cells is measured again.
  if (t.visibleParts.size() != t.cells.size()) Measure(t);
}

}  // namespace

const std::vector<VisiblePart>& VisibleParts(Texture& t, int frame) {
  EnsureMeasured(t);
  // There is no range check here, so frame must index an existing cell.
  return t.visibleParts[static_cast<size_t>(frame)];
}

bool FrameOpaque(Texture& t, int frame) {
  // An out-of-range frame answers false without measuring.
  if (frame < 0 || static_cast<size_t>(frame) >= t.cells.size()) return false;
  EnsureMeasured(t);
  return t.opaqueFrames[static_cast<size_t>(frame)];
}

}  // namespace platform::video
