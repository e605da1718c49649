// Renders the PC's ROM character sets from their pixel-exact outline fonts into the machine's font
// tables: each code page 437 byte in a cell of 8 pixels by the table's height, rows top to bottom,
// the leftmost pixel in the high bit.
//
//   make_font_tables OUT.cpp FONT8.ttf FONT14.ttf
//
// A font pixel must land on a screen pixel: the size is chosen so that the advance of a character is
// exactly 8 pixels, and the ascent and descent must then add up to the cell height. A character of
// the code page that the font lacks, or a glyph that leaves its cell, fails the build.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cp437.h"

namespace {

struct Table {
  const char* name;  // of the array in the written source
  int height;        // of the cell
  uint8_t glyph[256][16];
};

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
  std::exit(1);
}

void Render(FT_Library lib, const std::string& path, Table& table) {
  FT_Face face;
  if (FT_New_Face(lib, path.c_str(), 0, &face)) Fail(path, "police illisible");
  const FT_UInt a = FT_Get_Char_Index(face, 'A');
  if (!a || FT_Load_Glyph(face, a, FT_LOAD_NO_SCALE)) Fail(path, "pas de lettre A");
  const long advance = face->glyph->advance.x;  // font units
  if (advance <= 0 || face->units_per_EM * 8 % advance != 0) Fail(path, "pas une police de 8 points de large");
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(face->units_per_EM * 8 / advance)))
    Fail(path, "taille refusée");
  const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  const int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
  if (ascent + descent != table.height)
    Fail(path, "hauteur de cellule " + std::to_string(ascent + descent) + " au lieu de " +
                   std::to_string(table.height));

  for (int b = 0; b < 256; ++b) {
    const char32_t code = cp437::ToUnicode[b];
    if (b == 0 || code == U' ' || code == 0x00A0) continue;  // blank cells
    const FT_UInt index = FT_Get_Char_Index(face, code);
    char where[64];
    std::snprintf(where, sizeof where, "caractère 0x%02X (U+%04X)", b, static_cast<unsigned>(code));
    if (!index) Fail(path, std::string(where) + " absent");
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
      Fail(path, std::string(where) + " impossible à dessiner");
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO && bm.rows > 0) Fail(path, std::string(where) + " pas monochrome");
    const int top = ascent - g->bitmap_top, left = g->bitmap_left;
    if (bm.rows > 0 && (top < 0 || left < 0 || top + static_cast<int>(bm.rows) > table.height ||
                        left + static_cast<int>(bm.width) > 8))
      Fail(path, std::string(where) + " sort de sa cellule");
    for (unsigned r = 0; r < bm.rows; ++r)
      for (unsigned c = 0; c < bm.width; ++c)
        if (bm.buffer[r * bm.pitch + c / 8] & (0x80 >> (c % 8)))
          table.glyph[b][top + r] |= static_cast<uint8_t>(0x80 >> (left + c));
  }
  FT_Done_Face(face);
}

void Write(FILE* out, const Table& t) {
  std::fprintf(out, "\nconst uint8_t mach::%s[256][%d] = {\n", t.name, t.height);
  for (int b = 0; b < 256; ++b) {
    std::fprintf(out, "    {");
    for (int r = 0; r < t.height; ++r) std::fprintf(out, "%s0x%02X", r ? ", " : "", t.glyph[b][r]);
    std::fprintf(out, "},  // 0x%02X\n", b);
  }
  std::fprintf(out, "};\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_font_tables OUT.cpp FONT8.ttf FONT14.ttf\n");
    return 2;
  }
  static Table t8{"RomFont8", 8, {}}, t14{"RomFont14", 14, {}};
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) Fail(argv[0], "FreeType indisponible");
  Render(lib, argv[2], t8);
  Render(lib, argv[3], t14);
  FT_Done_FreeType(lib);

  const std::string outPath = argv[1], tmpPath = outPath + ".tmp";
  FILE* out = std::fopen(tmpPath.c_str(), "w");
  if (!out) Fail(tmpPath, "écriture impossible");
  std::fprintf(out, "// The PC's ROM character sets, made by make_font_tables from %s and %s.\n",
               argv[2], argv[3]);
  std::fprintf(out, "#include \"rom_fonts.h\"\n");
  Write(out, t8);
  Write(out, t14);
  if (std::fclose(out) != 0 || std::rename(tmpPath.c_str(), outPath.c_str()) != 0)
    Fail(outPath, "écriture impossible");
  return 0;
}
