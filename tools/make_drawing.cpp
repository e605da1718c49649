// Writes vector drawing files (.dat) from readable drawing sources.
//
// A source is a list of commands in the drawing's own units, one a line:
//
//   # comment
//   frame 140 195            every point must lie within 1..W x 0..H (checked)
//   colour 3                 drawing colour: palette index 0..8 (1 light red, 2 light green,
//                            3 yellow, 4 light blue, 5 light magenta, 6 light cyan, 7 white)
//   stroke 10,20 15,30 ...   a line through the points (the pen is lifted before it)
//   loop 10,20 15,30 ...     the same, closed back to its first point
//   ellipse 30,40 12,10      a closed outline round the centre with the two radii
//   petals 30,40 14,6 8      a closed flower outline: 8 petals between the radii 14 and 6
//   fill 7 30,40             flood fill in palette colour 7 up to the border of that colour
//
// The file: 129 bytes of preamble, the point count and a space, then one value a record, each after
// a CR LF: a sign character ('-' or '+'), at most three digits, a space. Values alternate X and Y.
// X = 0 lifts the pen, -1..-99 changes the colour, below -100 announces a fill at the next point.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "source_text.h"

namespace {

struct Point {
  int x, y;
};

using source::Fail;

struct Drawing {
  std::vector<Point> points{{0, 0}};  // the first point is never drawn: the pen starts lifted
  int width = 999, height = 999;
};

Point ReadPoint(const std::string& text, const std::string& path, int line) {
  Point p{};
  char comma = 0;
  std::istringstream s(text);
  if (!(s >> p.x >> comma >> p.y) || comma != ',') Fail(path, line, "point X,Y attendu : " + text);
  return p;
}

void AddStroke(Drawing& d, const std::vector<Point>& pts, const std::string& path, int line) {
  if (pts.size() < 2) Fail(path, line, "un trait a au moins deux points");
  d.points.push_back({0, 0});
  for (const Point& p : pts) {
    if (p.x < 1 || p.x > d.width || p.y < 0 || p.y > d.height)
      Fail(path, line, "point hors du cadre : " + std::to_string(p.x) + "," + std::to_string(p.y));
    d.points.push_back(p);
  }
}

// A closed outline round (cx, cy): radius r(angle) for n points.
template <typename Radius>
std::vector<Point> Outline(Point c, int steps, Radius radius) {
  std::vector<Point> pts;
  for (int i = 0; i <= steps; ++i) {
    const double a = 2 * M_PI * (i % steps) / steps;
    const auto [rx, ry] = radius(a);
    pts.push_back({static_cast<int>(std::lround(c.x + rx * std::cos(a))),
                   static_cast<int>(std::lround(c.y - ry * std::sin(a)))});
  }
  return pts;
}

Drawing Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, 0, "impossible d'ouvrir le dessin");
  Drawing d;
  std::string text;
  int line = 0;
  while (source::NextLine(in, text, line)) {
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) continue;
    std::vector<std::string> args;
    for (std::string a; words >> a;) args.push_back(a);
    if (word == "frame") {
      if (args.size() != 2) Fail(path, line, "frame LARGEUR HAUTEUR");
      d.width = std::atoi(args[0].c_str());
      d.height = std::atoi(args[1].c_str());
    } else if (word == "colour") {
      const int c = args.size() == 1 ? std::atoi(args[0].c_str()) : -1;
      if (c < 1 || c > 8) Fail(path, line, "colour 1..8");
      d.points.push_back({-c, 0});
    } else if (word == "stroke" || word == "loop") {
      std::vector<Point> pts;
      for (const auto& a : args) pts.push_back(ReadPoint(a, path, line));
      if (word == "loop" && !pts.empty()) pts.push_back(pts.front());
      AddStroke(d, pts, path, line);
    } else if (word == "ellipse") {
      if (args.size() != 2) Fail(path, line, "ellipse CX,CY RX,RY");
      const Point c = ReadPoint(args[0], path, line), r = ReadPoint(args[1], path, line);
      const int steps = std::max(8, (r.x + r.y) * 2);
      AddStroke(d, Outline(c, steps, [&](double) { return std::pair<double, double>(r.x, r.y); }), path, line);
    } else if (word == "petals") {
      if (args.size() != 3) Fail(path, line, "petals CX,CY R1,R2 N");
      const Point c = ReadPoint(args[0], path, line), r = ReadPoint(args[1], path, line);
      const int n = std::atoi(args[2].c_str());
      if (n < 3 || n > 24) Fail(path, line, "de 3 à 24 pétales");
      const int steps = n * 6;
      AddStroke(d, Outline(c, steps, [&](double a) {
                  const double k = std::fabs(std::cos(a * n / 2));
                  const double radius = r.y + (r.x - r.y) * k;
                  return std::pair<double, double>(radius, radius * 0.85);
                }), path, line);
    } else if (word == "fill") {
      if (args.size() != 2) Fail(path, line, "fill COULEUR X,Y");
      const int c = std::atoi(args[0].c_str());
      if (c < 1 || c > 8) Fail(path, line, "fill 1..8");
      const Point p = ReadPoint(args[1], path, line);
      d.points.push_back({-(100 + c), 0});
      d.points.push_back(p);
      d.points.push_back({0, 0});
    } else {
      Fail(path, line, "mot inconnu : " + word);
    }
  }
  d.points.push_back({0, 0});  // the count's last point: only its X is read
  if (d.points.size() > 2000) Fail(path, line, "plus de 2000 points");
  return d;
}

void Record(std::string& out, int v) {
  out += "\r\n";
  out += v < 0 ? '-' : '+';
  out += std::to_string(std::abs(v));
  out += ' ';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage : make_drawing DESSIN.txt FICHIER.dat\n";
    return 2;
  }
  const Drawing d = Read(argv[1]);
  std::string out = "APIVOL - dessin vectoriel";
  out.resize(129, ' ');
  out += std::to_string(d.points.size()) + " ";
  for (const Point& p : d.points) {
    if (std::abs(p.x) > 999 || std::abs(p.y) > 999) Fail(argv[1], 0, "valeur de plus de trois chiffres");
    Record(out, p.x);
    Record(out, p.y);
  }
  out += "\r\n";
  if (out.size() > 10000) Fail(argv[1], 0, "le fichier dépasse les 10000 octets lus");
  std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return f ? 0 : 1;
}
