// The fonts of the machine: the PC's ROM character sets built in, or, when a setting names one, a
// console font file (PSF version 1 or 2, plain or gzip-compressed) mapped to code page 437 through
// its Unicode table.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cp437.h"
#include "private/machine_services.h"
#include "rom_fonts.h"

namespace mach {

namespace {

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// Code point -> glyph index, from the Unicode table of the font.
using UnicodeMap = std::map<char32_t, uint32_t>;

void ReadPsf1Table(const std::vector<uint8_t>& d, size_t pos, uint32_t glyphs, UnicodeMap& map) {
  for (uint32_t g = 0; g < glyphs && pos + 1 < d.size(); ++g) {
    bool sequence = false;
    while (pos + 1 < d.size()) {
      const uint16_t u = static_cast<uint16_t>(d[pos] | d[pos + 1] << 8);
      pos += 2;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE) sequence = true;
      else if (!sequence) map.emplace(u, g);
    }
  }
}

void ReadPsf2Table(const std::vector<uint8_t>& d, size_t pos, uint32_t glyphs, UnicodeMap& map) {
  for (uint32_t g = 0; g < glyphs && pos < d.size(); ++g) {
    bool sequence = false;
    while (pos < d.size()) {
      const uint8_t b = d[pos];
      if (b == 0xFF) { ++pos; break; }
      if (b == 0xFE) { sequence = true; ++pos; continue; }
      const std::string_view table(reinterpret_cast<const char*>(d.data()), d.size());
      const cp437::Utf8Char c = cp437::DecodeUtf8(table, pos);
      if (c.length == 0) {
        ++pos;  // a broken entry: skipped
        continue;
      }
      pos += c.length;
      if (!sequence) map.emplace(c.code, g);
    }
  }
}
}  // namespace

bool LoadFont(const std::string& path, int height, Font& out) {
  std::vector<uint8_t> d;
  if (!ReadFontFile(path, d)) return false;
  uint32_t glyphs, charSize, rows, width;
  size_t glyphStart, tableStart;
  bool hasTable;
  bool psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    glyphs = (d[2] & 0x01) ? 512 : 256;
    charSize = d[3];
    rows = charSize;
    width = 8;
    glyphStart = 4;
    hasTable = (d[2] & 0x02) != 0;
  } else if (d.size() >= 32 && Le32(d.data()) == 0x864AB572u) {
    psf2 = true;
    glyphStart = Le32(&d[8]);
    hasTable = (Le32(&d[12]) & 1) != 0;
    glyphs = Le32(&d[16]);
    charSize = Le32(&d[20]);
    rows = Le32(&d[24]);
    width = Le32(&d[28]);
  } else {
    return false;
  }
  // In 64 bits: a PSF 2 header can give any width, and the rows of a glyph must fit in its bytes.
  const uint64_t rowBytes = (uint64_t{width} + 7) / 8;
  if (rows != static_cast<uint32_t>(height) || width < 8 || rowBytes * rows > charSize || glyphs == 0 ||
      glyphStart + static_cast<size_t>(glyphs) * charSize > d.size())
    return false;
  tableStart = glyphStart + static_cast<size_t>(glyphs) * charSize;

  UnicodeMap map;
  if (hasTable) {
    if (psf2) ReadPsf2Table(d, tableStart, glyphs, map);
    else ReadPsf1Table(d, tableStart, glyphs, map);
  }
  out = Font{};
  out.height = height;
  for (int b = 0; b < 256; ++b) {
    uint32_t g = static_cast<uint32_t>(b) < glyphs ? b : 0;
    if (hasTable) {
      const char32_t want = b == 0 ? U' ' : cp437::ToUnicode[b];
      auto it = map.find(want);
      if (it != map.end()) g = it->second;
      else if (b == 0 || b == 255) g = map.count(U' ') ? map[U' '] : g;
    }
    for (int r = 0; r < height; ++r) out.glyph[b][r] = d[glyphStart + size_t{g} * charSize + r * rowBytes];
  }
  return true;
}

namespace {
template <size_t Height>
void CopyRom(const uint8_t (&table)[256][Height], Font& out) {
  out = Font{};
  out.height = static_cast<int>(Height);
  for (int b = 0; b < 256; ++b) std::memcpy(out.glyph[b], table[b], Height);
}

// The font file of the setting when there is one and it reads, else the ROM set.
template <size_t Height>
const Font& Choose(Font& font, bool& ready, const char* path, const uint8_t (&rom)[256][Height]) {
  if (!ready) {
    if (path[0] == '\0' || !LoadFont(path, static_cast<int>(Height), font)) {
      if (path[0] != '\0') std::fprintf(stderr, "Police de caractères illisible : %s\n", path);
      CopyRom(rom, font);
    }
    ready = true;
  }
  return font;
}
Font font8, font14;
bool ready8 = false, ready14 = false;
}  // namespace

const Font& Font8() { return Choose(font8, ready8, M().settings.font8Path, RomFont8); }
const Font& Font14() { return Choose(font14, ready14, M().settings.font14Path, RomFont14); }

}  // namespace mach
