#pragma once
// The game's text blocks and sparkles: "|" breaks a line everywhere.
#include <string>
#include <vector>

#include "gfx/Color.h"
#include "gfx/GameImage.h"
#include "platform/Draw.h"

// Draws `text` line by line from (x, y). align 0 left at x, 1 centred on x,
// 2 right against x + wrapWidth. The colour is (r, g, b) when paletteIndex
// is -1, else the palette colour. With `wrap`, a line longer than wrapWidth
// characters breaks at the first space at or after that many characters (the
// space stays at the end of the line). Lines are the font's height plus
// lineGap apart. flagA, flagB and colour are not used. Returns the number of
// lines drawn.
int DrawTextLines(const std::string& text, float x, float y, int align, int r, int g, int b, int wrapWidth,
                  const platform::FontPtr& font, int flagA, int flagB, int paletteIndex, const TColorPtr& colour,
                  bool wrap, int lineGap);

// The lines DrawTextLines would draw, without drawing them.
std::vector<std::string> TextLinesOf(const std::string& text, int wrapWidth, bool wrap);

// Inserts "|" so that no line holds more than 66 characters: each break
// follows the last space seen within the first 66 characters; a stretch with
// no space at all is cut at 66.
std::string WrapText66(const std::string& text);

// One sparkle in the gameplay particle list at screen point (x, y). A spin
// of -5 picks clockwise or anticlockwise at random.
void EmitParticle(float x, float y, const TGameImagePtr& image, int spin);
// count x the particle setting / 100 sparkles.
void EmitParticleBurst(float x, float y, const TGameImagePtr& image, int count, int spin);
