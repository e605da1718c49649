// make_icon SOURCE SIZE OUTPUT: the desktop icon of the package, drawn from the bee of the glyph
// source (data/glyphs/figabz.txt, its "bee N" drawing): the bee in the yellow of the EGA palette
// with the dark stripes of its abdomen,
// its wings (both positions: the four wings) in light grey, on a blue tile with rounded corners, SIZE x SIZE pixels, written as PNG.
// A source without a bee drawing, or with a row that is not N characters of '#', '1', '2' and '.',
// stops the build with the file and the line.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "png_writer.h"

namespace {

struct Fault {
  int line;
  std::string what;
};

// The meaningful part of a line: without its comment (from ';') and surrounding blanks.
std::string Meaningful(const std::string& line) {
  std::string s = line.substr(0, line.find(';'));
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The rows of the bee drawing ('#' body, '1' and '2' the wings in their two positions, '.' none).
std::vector<std::string> ReadBee(std::istream& in) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string text = Meaningful(line);
    if (text.rfind("bee", 0) != 0 || (text.size() > 3 && text[3] != ' ' && text[3] != '\t')) continue;
    int size = 0;
    if (std::sscanf(text.c_str() + 3, "%d", &size) != 1 || size < 8 || size > 64)
      throw Fault{number, "\"bee TAILLE\" attendu, TAILLE de 8 à 64"};
    const int header = number;
    std::vector<std::string> rows;
    while (static_cast<int>(rows.size()) < size && std::getline(in, line)) {
      ++number;
      const std::string row = Meaningful(line);
      if (row.empty()) continue;
      if (static_cast<int>(row.size()) != size || row.find_first_not_of("#12.") != std::string::npos)
        throw Fault{number, "ligne du dessin de l'abeille : " + std::to_string(size) +
                                " caractères parmi '#', '1', '2' et '.' attendus"};
      rows.push_back(row);
    }
    if (static_cast<int>(rows.size()) < size)
      throw Fault{header, "le dessin de l'abeille s'arrête avant ses " + std::to_string(size) + " lignes"};
    return rows;
  }
  throw Fault{number, "aucun dessin \"bee\" dans le fichier"};
}

constexpr uint32_t Tile = 0x0000AA, Body = 0xFFFF55, Wing = 0xD8D8D8, Stripe = 0x553300, Outline = 0x000000;

// The icon as 0xAARRGGBB pixels: the tile, then the bee centred on it, each
// drawing pixel a square block, the body ringed by one block of black where it meets the tile.
std::vector<uint32_t> Draw(const std::vector<std::string>& bee, int size) {
  const int n = static_cast<int>(bee.size());
  const int block = std::max(1, size * 3 / 4 / n);
  const int left = (size - block * n) / 2, top = (size - block * n) / 2;
  const int radius = size / 6;
  std::vector<uint32_t> px(static_cast<size_t>(size) * size, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int cx = x < radius ? radius - x : x >= size - radius ? x - (size - radius - 1) : 0;
      const int cy = y < radius ? radius - y : y >= size - radius ? y - (size - radius - 1) : 0;
      if (cx * cx + cy * cy <= radius * radius) px[static_cast<size_t>(y) * size + x] = 0xFF000000 | Tile;
    }
  const auto inked = [&](int r, int c) { return r >= 0 && r < n && c >= 0 && c < n && bee[r][c] != '.'; };
  // The drawing's '#' stands for the body and for where the two wing positions overlap: in the outer
  // quarters of the rows it is wing.
  const auto wing = [&](int r, int c) { return bee[r][c] != '#' || 2 * std::abs(2 * r + 1 - n) >= n + 2; };
  for (int r = -1; r <= n; ++r)
    for (int c = -1; c <= n; ++c) {
      uint32_t colour = 0;
      if (inked(r, c)) {
        colour = wing(r, c) ? Wing : c < n / 2 && c % 3 == 2 ? Stripe : Body;
      } else {
        bool beside = false;
        for (int dr = -1; dr <= 1; ++dr)
          for (int dc = -1; dc <= 1; ++dc) beside |= inked(r + dr, c + dc);
        if (!beside) continue;
        colour = Outline;
      }
      for (int y = 0; y < block; ++y)
        for (int x = 0; x < block; ++x) {
          const int X = left + c * block + x, Y = top + r * block + y;
          if (X >= 0 && Y >= 0 && X < size && Y < size) px[static_cast<size_t>(Y) * size + X] = 0xFF000000 | colour;
        }
    }
  return px;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  if (argc != 4 || std::sscanf(argv[2], "%d", &size) != 1 || size < 16 || size > 512) {
    std::cerr << "usage : make_icon SOURCE TAILLE SORTIE.png (TAILLE de 16 à 512)\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << argv[1] << " : impossible de lire le fichier\n";
    return 2;
  }
  try {
    const std::vector<std::string> bee = ReadBee(in);
    if (!WritePngFile(argv[3], Draw(bee, size).data(), size, size, true)) {
      std::cerr << argv[3] << " : impossible d'écrire l'icône\n";
      return 2;
    }
  } catch (const Fault& f) {
    std::cerr << argv[1] << ":" << f.line << ": erreur : " << f.what << "\n";
    return 1;
  }
  return 0;
}
