// The scene check "foraging X0 Y0 SCALE": the field of the foraging module, played at that design
// offset and scale.
//
// The pupil judges "nearest" by eye, on a screen shown at 4:3 whatever its pixels: 640 x 350 design
// pixels on a picture four wide and three high, so that a design pixel is 1.37 times as tall as it is
// wide. Distances are therefore measured on the picture as shown, not in the file's square units, and
// the nearest flower must win by a clear margin at every step of every tour.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "flight_scenario.h"

namespace {

using source::Fail;

// How much taller than wide a design pixel looks on the 4:3 picture: (3 / 350) / (4 / 640).
constexpr double ShownTallness = (3.0 / 350.0) / (4.0 / 640.0);
// The nearest flower must be at most this fraction of the distance to any other candidate.
constexpr double Margin = 0.9;

// Distance from a to b on the shown picture, in design pixel widths.
double ShownDistance(Point a, Point b, double scale) {
  return std::hypot((b.x - a.x) * scale, (b.y - a.y) * scale * ShownTallness);
}

std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  std::string s = text;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// Whether two open intervals of screen pixels (lo < p < hi) share a pixel, and two places that take a
// press (the scenes' geometry: FlowerHitBox, HiveHitBox).
bool Share(long lo1, long hi1, long lo2, long hi2) { return std::min(hi1, hi2) - std::max(lo1, lo2) >= 2; }
bool Share(const HitBox& a, const HitBox& b) { return Share(a.x1, a.x2, b.x1, b.x2) && Share(a.y1, a.y2, b.y1, b.y2); }

std::string Place(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The first flower is the species' nearest to the hive and each next one the nearest remaining to
// the previous, by the margin, on the picture as shown.
void CheckOrder(const Scenario& s, const Record& r, size_t b, double scale) {
  const auto& tour = r.bees[b];
  Point from = tour[0];
  for (int j = 1; j <= 4; ++j) {
    const double d = ShownDistance(from, tour[j], scale);
    for (int other = j + 1; other <= 4; ++other) {
      const double e = ShownDistance(from, tour[other], scale);
      if (d > Margin * e)
        Fail(s.path, r.line,
             "abeille " + std::to_string(b) + " : la fleur " + std::to_string(j) +
                 " n'est pas nettement la plus proche (" + OneDecimal(d) + " contre " + OneDecimal(e) +
                 " pour la fleur " + std::to_string(other) + " sur l'écran 4:3, 10 % d'écart demandé)");
    }
    from = tour[j];
  }
}

// Seven bees of five legs, hive, four flowers of their species, hive; every flower inside the field
// and clear of the hive's drawing; on every display no two flowers share a pixel of their hit boxes
// and none shares one with the hive's.
void CheckForaging(const Scenario& s) {
  const std::string& path = s.path;
  if (s.checkArgs.size() != 3) Fail(path, s.checkLine, "check foraging X0 Y0 ÉCHELLE attendu");
  const double x0 = s.checkArgs[0], y0 = s.checkArgs[1], scale = s.checkArgs[2];
  const Record& r = s.records[0];
  if (r.bees.size() != 7) Fail(path, r.line, "un terrain a 7 abeilles de 5 étapes");
  for (const auto& tour : r.bees)
    if (tour.size() != 6) Fail(path, r.line, "un terrain a 7 abeilles de 5 étapes");
  const Point hive = r.bees[0][0];
  std::vector<Point> flowers;
  for (size_t b = 0; b < 7; ++b) {
    const auto& tour = r.bees[b];
    if (tour[0].x != hive.x || tour[0].y != hive.y || tour[5].x != hive.x || tour[5].y != hive.y)
      Fail(path, r.line, "l'abeille " + std::to_string(b) + " part de la ruche et y revient");
    for (int j = 1; j <= 4; ++j) {
      if (tour[j].x < 20 || tour[j].x > 300 || tour[j].y < 10 || tour[j].y > 178)
        Fail(path, r.line, "une fleur sort du terrain : " + Place(tour[j]));
      // Clear of the hive as it is drawn, at file (4, 100).
      if (tour[j].x < 25 && tour[j].y > 80 && tour[j].y < 115)
        Fail(path, r.line, "une fleur dans la ruche : " + Place(tour[j]));
      flowers.push_back(tour[j]);
    }
    CheckOrder(s, r, b, scale);
  }
  for (const ScreenMode& d : ScreenModes) {
    const double xs = DesignXScale(d), ys = DesignYScale(d);
    std::vector<HitBox> boxes;
    for (Point f : flowers)
      boxes.push_back(FlowerHitBox(Round(f.x * scale * xs) + Round(x0 * xs), Round(f.y * scale * ys) + Round(y0 * ys)));
    const HitBox hiveBox = HiveHitBox(xs, ys);
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (Share(boxes[i], hiveBox))
        Fail(path, r.line, "une fleur dans la ruche (" + std::string(d.name) + ") : " + Place(flowers[i]));
      for (size_t j = i + 1; j < boxes.size(); ++j)
        if (Share(boxes[i], boxes[j]))
          Fail(path, r.line, "deux fleurs se recouvrent (" + std::string(d.name) + ") : " + Place(flowers[i]) +
                                 " et " + Place(flowers[j]));
    }
  }
}

const bool registered = RegisterSceneCheck("foraging", &CheckForaging);

}  // namespace
