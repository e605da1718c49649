// The glyph font and the sprite store made from it.
#include "sprites.h"

#include <string>

#include "display_setup.h"
#include "dos.h"
#include "files.h"
#include "graph.h"
#include "kit_state.h"

uint8_t GlyphFont[GlyphFontBytes] = {};
uint8_t Glyphs[GlyphCount][SpriteBytes] = {};
uint8_t BeeBackground[7][SpriteBytes] = {};
uint8_t SaveUnder[SpriteBytes] = {};

namespace {
constexpr int FontHeader = 133;  // bytes before the bit rows
constexpr int FontRowBytes = 2;  // a row of 16 pixels; a glyph is the first byte of 8 rows
constexpr uint32_t FontBytesRead = 995;

// On CGA the last four glyphs are taken in the two-colour mode, from these codes.
constexpr int CgaFirstRemade = 40;
constexpr int CgaRemadeFrom[GlyphCount - CgaFirstRemade] = {35, 36, 38, 32};

void TakeCorner(uint8_t* buffer) { GetImage(0, 1, 7, 8, buffer); }
}  // namespace

void LoadGlyphFont() {
  FileMode = 0;
  DosFile f;
  Assign(f, DataPath.str() + "figabz.bin");
  Reset(f, 1);
  uint32_t read = 0;  // a longer file is read in part
  BlockRead(f, GlyphFont, FontBytesRead, &read);
  Close(f);
  // A font that stops before its last glyph would draw bees of nothing.
  if (read < static_cast<uint32_t>(FontHeader + 8 * FontRowBytes * GlyphCount))
    RunError(ErrReadPastEnd, DataPath.str() + "figabz.bin");
}

void DrawGlyph(int code) {
  const uint8_t colour = code == 32 ? ClrLightRed : code == 33 ? ClrYellow : ClrWhite;
  for (int r = 0; r < 8; ++r) {
    const uint8_t b = GlyphFont[FontHeader + 8 * FontRowBytes * code + FontRowBytes * r];
    for (int k = 0; k < 8; ++k) PutPixel(7 - k, r + 1, (b >> k) & 1 ? colour : 0);
  }
}

void BuildSprites(int n) {
  OpenGraphics();
  for (auto& background : BeeBackground) TakeCorner(background);
  const bool cga = GraphDriver == CGA;
  for (int i = 0; i < GlyphCount; ++i) {
    int code = i;
    if (cga && i >= CgaFirstRemade) {
      if (i == CgaFirstRemade) SetGraphMode(CGAHi);
      code = CgaRemadeFrom[i - CgaFirstRemade];
    }
    DrawGlyph(code);
    TakeCorner(Glyphs[i]);
  }
  if (cga) SetGraphMode(CGAC1);
  ClearDevice();
}
