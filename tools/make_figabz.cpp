// make_figabz: turns the readable picture source data/glyphs/figabz.txt into the glyph font
// figabz.bin that APIVOL and sociale load at start.
//
//   make_figabz SOURCE OUTPUT      writes the font
//   make_figabz --preview SOURCE   prints the 44 glyphs as '#' and '.' art
//
// The font: a 133-byte header (an identification text padded with zeros), then rows of two bytes,
// the most significant bit the leftmost pixel; glyph c is the first byte of rows 8c to 8c + 7 (the
// second byte stays 0). Glyphs 0 to 15 are the bee heading in 16 directions, 22.5 degrees apart
// counter-clockwise from the right as seen on the screen; 16 to 31 the same bee with the wings in
// their other position; 32 to 43 small pictures drawn by hand.
//
// The bee is drawn once, heading right, at any size that is a multiple of 8; each direction is made
// by turning that drawing and sampling it into 8 x 8 pixels. A hand-drawn block for a glyph
// replaces the sampled picture (and, when marked "turned", the pictures of the same kind in the
// other directions too). The source format is described at the top of figabz.txt.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "source_text.h"

namespace {

constexpr int GlyphCount = 44;  // glyphs the programs use
constexpr int BeeGlyphs = 32;   // 16 directions x 2 wing positions
constexpr int Directions = 16;
constexpr int HeaderSize = 133;
constexpr int RowBytes = 2;
constexpr int MaxBeeSize = 64;
constexpr int SamplesPerAxis = 4;  // samples per glyph pixel and axis when turning the bee

// An 8 x 8 picture: one byte per row, bit 7 the leftmost pixel.
struct Picture {
  std::array<std::uint8_t, 8> rows{};
};

// The bee drawing: size x size characters, '#' ink in both wing positions, '1' ink in the first
// (glyphs 0..15), '2' ink in the second (glyphs 16..31), '.' background.
struct BeeDrawing {
  int size = 0;
  int line = 0;
  std::vector<std::string> rows;
};

// A hand-drawn glyph. When turned, it also stands for the other directions that are quarter turns
// or mirror images of its own, in the same wing position.
struct GlyphBlock {
  int glyph = 0;
  bool turned = false;
  int line = 0;
  Picture picture;
};

struct FontSource {
  std::optional<BeeDrawing> bee;
  std::vector<GlyphBlock> blocks;
};

// The source being read, for the messages of source::Fail.
std::string SourcePath;
[[noreturn]] void Fail(int line, const std::string& what) { source::Fail(SourcePath, line, what); }

bool Ink(const Picture& p, int x, int y) { return (p.rows[y] >> (7 - x)) & 1; }
void SetInk(Picture& p, int x, int y) { p.rows[y] |= static_cast<std::uint8_t>(0x80 >> x); }

// ---------------------------------------------------------------------------------------------
// Reading the source

// The meaningful part of a line, its comment already cut: without the surrounding blanks.
std::string StripLine(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::optional<int> WholeNumber(const std::string& s) {
  if (s.empty() || s.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

struct SourceLine {
  int number;
  std::string text;
};

// Reads `count` rows of `width` pixels made of the characters in `allowed`, after the header at
// `headerLine`; `what` names the block in messages.
std::vector<std::string> ReadRows(const std::vector<SourceLine>& lines, std::size_t& next,
                                  int count, int width, const std::string& allowed, int headerLine,
                                  const std::string& what) {
  std::vector<std::string> rows;
  while (static_cast<int>(rows.size()) < count) {
    if (next >= lines.size()) {
      Fail(headerLine, what + " : " + std::to_string(rows.size()) + " lignes, " + std::to_string(count) +
                           " attendues (fin du fichier atteinte)");
    }
    const SourceLine& l = lines[next];
    const auto bad = l.text.find_first_not_of(allowed);
    if (bad != std::string::npos) {
      const auto words = Words(l.text);
      if (!words.empty() && (words[0] == "bee" || words[0] == "glyph")) {
        Fail(l.number, what + " (ligne " + std::to_string(headerLine) + ") : " + std::to_string(rows.size()) +
                           " lignes, " + std::to_string(count) + " attendues");
      }
      Fail(l.number, "caractère inattendu '" + std::string(1, l.text[bad]) + "' dans " + what +
                         " ; les lignes n'utilisent que les caractères \"" + allowed + "\"");
    }
    if (static_cast<int>(l.text.size()) != width) {
      Fail(l.number, "une ligne de " + what + " a " + std::to_string(l.text.size()) + " points, " +
                         std::to_string(width) + " attendus");
    }
    rows.push_back(l.text);
    ++next;
  }
  return rows;
}

FontSource ParseSource(std::istream& in) {
  std::vector<SourceLine> lines;
  int number = 0;
  // Comments start with ';': '#' is ink in the drawings.
  for (std::string raw; source::NextLine(in, raw, number, ';');) {
    std::string text = StripLine(raw);
    if (!text.empty()) lines.push_back({number, text});
  }

  FontSource source;
  std::vector<int> blockLine(GlyphCount, 0);
  for (std::size_t next = 0; next < lines.size();) {
    const SourceLine& header = lines[next++];
    const auto words = Words(header.text);
    if (words[0] == "bee") {
      if (source.bee) {
        Fail(header.number, "second dessin de l'abeille (le premier est à la ligne " +
                                std::to_string(source.bee->line) + ")");
      }
      const auto size = words.size() == 2 ? WholeNumber(words[1]) : std::nullopt;
      if (!size || *size < 8 || *size > MaxBeeSize || *size % 8 != 0) {
        Fail(header.number, "\"bee TAILLE\" attendu, TAILLE multiple de 8 de 8 à " + std::to_string(MaxBeeSize));
      }
      BeeDrawing bee{*size, header.number, {}};
      bee.rows = ReadRows(lines, next, *size, *size, ".#12", header.number, "le dessin de l'abeille");
      source.bee = bee;
    } else if (words[0] == "glyph") {
      const auto glyph = words.size() >= 2 ? WholeNumber(words[1]) : std::nullopt;
      const bool turned = words.size() == 3 && words[2] == "turned";
      if (!glyph || words.size() > 3 || (words.size() == 3 && !turned)) {
        Fail(header.number, "\"glyph NUMÉRO\" ou \"glyph NUMÉRO turned\" attendu");
      }
      if (*glyph >= GlyphCount) {
        Fail(header.number, "le glyphe " + std::to_string(*glyph) + " est hors de la police, qui a les glyphes 0 à " +
                                std::to_string(GlyphCount - 1));
      }
      if (turned && *glyph >= BeeGlyphs) {
        Fail(header.number, "seuls les glyphes de l'abeille, 0 à 31, se tournent");
      }
      if (blockLine[*glyph] != 0) {
        Fail(header.number, "le glyphe " + std::to_string(*glyph) + " est dessiné deux fois (aussi à la ligne " +
                                std::to_string(blockLine[*glyph]) + ")");
      }
      blockLine[*glyph] = header.number;
      const auto rows =
          ReadRows(lines, next, 8, 8, ".#", header.number, "le glyphe " + std::to_string(*glyph));
      GlyphBlock block{*glyph, turned, header.number, {}};
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (rows[y][x] == '#') SetInk(block.picture, x, y);
      source.blocks.push_back(block);
    } else if (header.text.find_first_not_of(".#12") == std::string::npos) {
      Fail(header.number,
           "ligne hors d'un dessin : le dessin au-dessus a déjà toutes ses lignes, ou sa ligne \"bee\" ou "
           "\"glyph\" manque");
    } else {
      Fail(header.number, "\"bee TAILLE\" ou \"glyph NUMÉRO\" attendu, trouvé \"" + words[0] + "\"");
    }
  }
  if (!source.bee) Fail(number, "la source n'a pas de dessin de l'abeille (\"bee TAILLE\")");
  return source;
}

// ---------------------------------------------------------------------------------------------
// Turning the bee

// Unit vector of direction d (0..15), counter-clockwise from the right with the screen's y going
// down, as (cos, sin). The four quadrants reuse the same two numbers so that turned and mirrored
// directions sample the drawing in exactly mirrored places.
std::array<double, 2> DirectionVector(int d) {
  const double c = std::cos(std::numbers::pi / 8), s = std::sin(std::numbers::pi / 8),
               h = std::sqrt(0.5);
  const std::array<std::array<double, 2>, 4> firstQuadrant{{{1, 0}, {c, s}, {h, h}, {s, c}}};
  auto v = firstQuadrant[d % 4];
  for (int q = 0; q < d / 4; ++q) v = {-v[1], v[0]};
  return v;
}

bool BeeInk(const BeeDrawing& bee, int wingPosition, int x, int y) {
  if (x < 0 || y < 0 || x >= bee.size || y >= bee.size) return false;
  const char c = bee.rows[y][x];
  return c == '#' || (c == '1' && wingPosition == 0) || (c == '2' && wingPosition == 1);
}

// The bee heading in direction d, sampled into 8 x 8 pixels: a pixel is ink when at least half of
// its sub-pixel samples, carried back onto the drawing, fall on ink.
Picture SampleBee(const BeeDrawing& bee, int wingPosition, int d) {
  const auto [c, s] = DirectionVector(d);
  const double scale = bee.size / 8.0, middle = bee.size / 2.0;
  constexpr int samples = SamplesPerAxis * SamplesPerAxis;
  Picture picture;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      int hits = 0;
      for (int sy = 0; sy < SamplesPerAxis; ++sy) {
        for (int sx = 0; sx < SamplesPerAxis; ++sx) {
          // Screen offset from the glyph's centre; the heading (c, -s) on the screen is the
          // drawing's +x, the bee's right side (s, c) the drawing's +y.
          const double gx = x + (sx + 0.5) / SamplesPerAxis - 4;
          const double gy = y + (sy + 0.5) / SamplesPerAxis - 4;
          const double bx = gx * c - gy * s;
          const double by = gx * s + gy * c;
          const int px = static_cast<int>(std::floor(bx * scale + middle));
          const int py = static_cast<int>(std::floor(by * scale + middle));
          if (BeeInk(bee, wingPosition, px, py)) ++hits;
        }
      }
      if (2 * hits >= samples) SetInk(picture, x, y);
    }
  }
  return picture;
}

// A quarter turn counter-clockwise on the screen: heading d becomes d + 4.
Picture QuarterTurn(const Picture& p) {
  Picture out;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (Ink(p, x, y)) SetInk(out, y, 7 - x);
  return out;
}

// The mirror image across the diagonal that runs up to the right: heading d becomes 4 - d.
Picture DiagonalMirror(const Picture& p) {
  Picture out;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (Ink(p, x, y)) SetInk(out, 7 - y, 7 - x);
  return out;
}

// The picture of a turned block drawn for direction `from`, carried to direction `to`, when `to` is
// a quarter turn of `from` or of its mirror image.
std::optional<Picture> CarryDirection(const Picture& p, int from, int to) {
  for (int q = 0; q < 4; ++q) {
    if ((from + 4 * q) % Directions == to) {
      Picture out = p;
      for (int i = 0; i < q; ++i) out = QuarterTurn(out);
      return out;
    }
  }
  for (int q = 0; q < 4; ++q) {
    if ((4 - from + 4 * q + Directions) % Directions == to) {
      Picture out = DiagonalMirror(p);
      for (int i = 0; i < q; ++i) out = QuarterTurn(out);
      return out;
    }
  }
  return std::nullopt;
}

// The 44 glyphs: each bee glyph from its own block, else from a turned block of the same kind,
// else sampled from the drawing; glyphs 32..43 from their blocks, empty when there is none.
std::array<Picture, GlyphCount> BuildGlyphs(const FontSource& source) {
  std::array<const GlyphBlock*, GlyphCount> own{};
  for (const GlyphBlock& b : source.blocks) own[b.glyph] = &b;

  std::array<Picture, GlyphCount> glyphs{};
  for (int g = 0; g < GlyphCount; ++g) {
    if (own[g]) {
      glyphs[g] = own[g]->picture;
      continue;
    }
    if (g >= BeeGlyphs) continue;
    const int wing = g / Directions, d = g % Directions;
    const GlyphBlock* carrier = nullptr;
    for (const GlyphBlock& b : source.blocks) {
      if (!b.turned || b.glyph / Directions != wing) continue;
      const auto carried = CarryDirection(b.picture, b.glyph % Directions, d);
      if (!carried) continue;
      if (carrier) {
        Fail(b.line, "le glyphe " + std::to_string(g) + " est atteint par le glyphe tourné " +
                         std::to_string(carrier->glyph) + " (ligne " + std::to_string(carrier->line) +
                         ") et par celui-ci ; donnez-lui un dessin à lui, ou n'en tournez qu'un");
      }
      carrier = &b;
      glyphs[g] = *carried;
    }
    if (!carrier) glyphs[g] = SampleBee(*source.bee, wing, d);
  }
  return glyphs;
}

// ---------------------------------------------------------------------------------------------
// Writing and showing

std::string FontBytes(const std::array<Picture, GlyphCount>& glyphs) {
  std::string bytes(HeaderSize + GlyphCount * 8 * RowBytes, '\0');
  const std::string id =
      "APIVOL figabz.bin: glyph font, 44 glyphs of 8 x 8 pixels in rows of 2 bytes from byte 133";
  bytes.replace(0, std::min(id.size(), static_cast<std::size_t>(HeaderSize - 1)), id);
  for (int g = 0; g < GlyphCount; ++g)
    for (int r = 0; r < 8; ++r)
      bytes[HeaderSize + (8 * g + r) * RowBytes] = static_cast<char>(glyphs[g].rows[r]);
  return bytes;
}

// The caption of a glyph in the preview: the heading and wing position of a bee glyph, the
// use of a mark.
std::string GlyphCaption(int g) {
  if (g < BeeGlyphs) {
    char caption[32];
    std::snprintf(caption, sizeof caption, "%g w%d", (g % Directions) * 22.5, g / Directions + 1);
    return caption;
  }
  static const char* const marks[] = {"flower", "sun", "hive", "cross", "arrow up", "", "arrow dn"};
  return g - BeeGlyphs < 7 ? marks[g - BeeGlyphs] : "";
}

void PrintPreview(const std::array<Picture, GlyphCount>& glyphs, std::ostream& out) {
  constexpr int perLine = 8;
  for (int first = 0; first < GlyphCount; first += perLine) {
    const int last = std::min(first + perLine, GlyphCount);
    for (int g = first; g < last; ++g) {
      char label[32];
      std::snprintf(label, sizeof label, "%-10d", g);
      out << label;
    }
    out << '\n';
    for (int g = first; g < last; ++g) {
      char label[32];
      std::snprintf(label, sizeof label, "%-10s", GlyphCaption(g).c_str());
      out << label;
    }
    out << '\n';
    for (int y = 0; y < 8; ++y) {
      for (int g = first; g < last; ++g) {
        for (int x = 0; x < 8; ++x) out << (Ink(glyphs[g], x, y) ? '#' : '.');
        out << "  ";
      }
      out << '\n';
    }
    out << '\n';
  }
}

int Usage() {
  std::cerr << "usage : make_figabz SOURCE SORTIE\n"
               "        make_figabz --preview SOURCE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const bool preview = std::string(argv[1]) == "--preview";
  const std::string sourcePath = preview ? argv[2] : argv[1];

  std::ifstream in(sourcePath);
  if (!in) {
    std::cerr << "make_figabz : lecture impossible de " << sourcePath << "\n";
    return 1;
  }
  SourcePath = sourcePath;
  const std::array<Picture, GlyphCount> glyphs = BuildGlyphs(ParseSource(in));

  if (preview) {
    PrintPreview(glyphs, std::cout);
    return 0;
  }
  const std::string outputPath = argv[2];
  const std::string bytes = FontBytes(glyphs);
  std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "make_figabz : écriture impossible de " << outputPath << "\n";
    std::remove(outputPath.c_str());
    return 1;
  }
  return 0;
}
