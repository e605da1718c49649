// The kit's small pictures: the glyph font read from figabz.bin and the screen images made from it
// for the pointer, the flight player and the modules.
#pragma once
#include <cstdint>

// Every sprite buffer holds an image of 8 x 8 pixels as GetImage makes it; this is room enough for
// ImageSize(1, 1, 9, 9) in every display mode.
constexpr int SpriteBytes = 96;
constexpr int GlyphCount = 44;
constexpr int GlyphFontBytes = 1000;

extern uint8_t GlyphFont[GlyphFontBytes];       // the start of figabz.bin
extern uint8_t Glyphs[GlyphCount][SpriteBytes];  // 0..31 the bee, 32.. the small pictures
extern uint8_t BeeBackground[7][SpriteBytes];    // under each bee of the flight player
extern uint8_t SaveUnder[SpriteBytes];           // under the pointer

void LoadGlyphFont();           // DataPath + "figabz.bin", at most 995 bytes
void DrawGlyph(int code);       // at the top left of the screen, pixels x 0..7, y 1..8
void BuildSprites(int n);       // opens graphics and fills the sprite store; ends with a cleared screen
