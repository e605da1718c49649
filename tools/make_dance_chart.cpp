// Writes the monochrome bitmap of the chart of the sixteen dances from its description.
//
// Layout of the file: 133 bytes of header, then rows of 40 bytes (320 pixels, the most significant
// bit leftmost, 1 = ink), top row first; the set-up program reads at most 9000 bytes, that is 221 rows.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "source_text.h"

namespace {

constexpr int Width = 320, RowBytes = 40, Header = 133, Rows = (9000 - Header) / RowBytes;

struct Chart {
  int originX = 0, originY = 0, cell = 27, radius = 9;
  int table[4][4] = {};
};

using source::Fail;

Chart Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, 0, "impossible d'ouvrir la description");
  Chart c;
  std::string text;
  int line = 0, tableRow = -1;
  bool seen[16] = {};
  while (source::NextLine(in, text, line)) {
    std::istringstream words(text);
    if (tableRow >= 0 && tableRow < 4) {
      int v, col = 0;
      while (words >> v) {
        if (col >= 4 || v < 0 || v > 15 || seen[v]) Fail(path, line, "une ligne de 4 danses 0..15 différentes");
        seen[v] = true;
        c.table[tableRow][col++] = v;
      }
      if (col == 0) continue;
      if (col != 4) Fail(path, line, "une ligne de 4 danses");
      ++tableRow;
      continue;
    }
    std::string word;
    if (!(words >> word)) continue;
    if (word == "origin") words >> c.originX >> c.originY;
    else if (word == "cell") words >> c.cell;
    else if (word == "radius") words >> c.radius;
    else if (word == "rows") tableRow = 0;
    else Fail(path, line, "mot inconnu : " + word);
    if (!words && word != "rows") Fail(path, line, "valeur attendue");
  }
  if (tableRow != 4) Fail(path, line, "le tableau des 4 x 4 danses manque");
  if (c.originX < 0 || c.originY < 0 || c.originX + 4 * c.cell >= Width || c.originY + 4 * c.cell >= Rows ||
      2 * (c.radius + 5) >= c.cell)
    Fail(path, line, "la grille ne tient pas dans l'image");
  return c;
}

struct Bitmap {
  std::vector<uint8_t> bits = std::vector<uint8_t>(static_cast<size_t>(RowBytes) * Rows, 0);
  void Set(int x, int y) {
    if (x < 0 || y < 0 || x >= Width || y >= Rows) return;
    bits[static_cast<size_t>(y) * RowBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  }
  void Line(double x1, double y1, double x2, double y2) {
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1)))) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      Set(static_cast<int>(std::lround(x1 + (x2 - x1) * t)), static_cast<int>(std::lround(y1 + (y2 - y1) * t)));
    }
  }
};

// One dance: the loops as a circle, the waggle run as a zigzag along the diameter, an arrow head at
// the end the dance points to.
void DrawDance(Bitmap& b, double cx, double cy, double r, int recording) {
  const double a = recording * 22.5 * M_PI / 180.0;
  const double dx = std::cos(a), dy = -std::sin(a);  // screen y grows downwards
  const double px = -dy, py = dx;                     // across the run
  for (int i = 0; i < 72; ++i) {
    const double t1 = i * 2 * M_PI / 72, t2 = (i + 1) * 2 * M_PI / 72;
    b.Line(cx + r * std::cos(t1), cy + r * std::sin(t1), cx + r * std::cos(t2), cy + r * std::sin(t2));
  }
  const int zigs = 6;
  double lx = cx - dx * r, ly = cy - dy * r;
  for (int i = 1; i <= zigs; ++i) {
    const double t = -r + 2 * r * i / zigs;
    const double side = i == zigs ? 0 : (i % 2 ? 1.8 : -1.8);
    const double nx = cx + dx * t + px * side, ny = cy + dy * t + py * side;
    b.Line(lx, ly, nx, ny);
    lx = nx;
    ly = ny;
  }
  // The arrow head, filled, beyond the circle on the side the dance points to.
  const double tip = r + 5;
  const double hx = cx + dx * tip, hy = cy + dy * tip;
  b.Line(cx + dx * r, cy + dy * r, hx, hy);
  for (double back = 0; back <= 4; back += 0.5) {
    const double half = back * 0.75;
    const double bx = hx - dx * back, by = hy - dy * back;
    b.Line(bx + px * half, by + py * half, bx - px * half, by - py * half);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage : make_dance_chart DESCRIPTION.txt enrond.bin\n";
    return 2;
  }
  const Chart c = Read(argv[1]);
  Bitmap b;
  const int size = 4 * c.cell;
  for (int i = 0; i <= 4; ++i) {
    b.Line(c.originX + i * c.cell, c.originY, c.originX + i * c.cell, c.originY + size);
    b.Line(c.originX, c.originY + i * c.cell, c.originX + size, c.originY + i * c.cell);
  }
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      DrawDance(b, c.originX + col * c.cell + c.cell / 2.0, c.originY + row * c.cell + c.cell / 2.0, c.radius,
                c.table[row][col]);
  std::string header = "APIVOL - les seize danses";
  header.resize(Header, '\0');
  std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
  f.write(header.data(), Header);
  f.write(reinterpret_cast<const char*>(b.bits.data()), static_cast<std::streamsize>(b.bits.size()));
  return f ? 0 : 1;
}
