// The scene check "social_field X0 Y0 SCALE PX PY RADIUS": the flights of "Observer leur
// comportement", played at that offset and scale over the field of the crowd's record, around the
// place (PX, PY) that the scout finds and tells.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flight_scenario.h"

namespace {

using source::Fail;

// The hive of the field, and the top left of a bee that sits on it, in file units.
constexpr Point FieldHive = {4, 100};
constexpr int FieldWidth = 320, FieldHeight = 200;
// The screen the field is shown on (EGA, the largest design), and the size of a bee's image.
constexpr int ScreenWidth = 640, ScreenHeight = 350, BeePixels = 9;

std::string At(const Point& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The crowd (seven bees of five legs: the hive, four flowers of the place, the hive) or the scout (one
// bee, from the hive to the place and back). Every stop lies in the place, far from the hive; every
// bee stays on the field and on the screen; the crowd's 28 flowers, drawn as plain marks where the
// bees stop, do not cover one another on any display.
void CheckSocialField(const Scenario& s) {
  const std::string& path = s.path;
  if (s.checkArgs.size() != 6) Fail(path, s.checkLine, "check social_field X0 Y0 ÉCHELLE PX PY RAYON attendu");
  const double x0 = s.checkArgs[0], y0 = s.checkArgs[1], scale = s.checkArgs[2];
  const Point place = {static_cast<int>(s.checkArgs[3]), static_cast<int>(s.checkArgs[4])};
  const double radius = s.checkArgs[5];
  if (x0 + FieldWidth * scale >= ScreenWidth || y0 + FieldHeight * scale >= ScreenHeight)
    Fail(path, s.checkLine, "le terrain sort de l'écran à cette échelle");
  if (std::hypot(place.x - FieldHive.x, place.y - FieldHive.y) < 4 * radius)
    Fail(path, s.checkLine, "le lieu indiqué par l'éclaireuse est trop près de la ruche");

  const Record& r = s.records[0];
  const bool crowd = r.bees.size() == 7;
  if (crowd && r.bees[0].size() != 6) Fail(path, r.line, "la foule : 7 abeilles de 5 étapes");
  if (!crowd && r.bees.size() != 1) Fail(path, r.line, "7 abeilles (la foule) ou une seule (l'éclaireuse)");
  const Point home = r.bees[0][0];
  if (std::hypot(home.x + 3 - FieldHive.x, home.y + 3 - FieldHive.y) > 2)
    Fail(path, r.line, "la première abeille part de la ruche (1,97) : " + At(home));

  std::vector<Point> stops;
  for (size_t b = 0; b < r.bees.size(); ++b) {
    const auto& tour = r.bees[b];
    if (tour.front().x != home.x || tour.front().y != home.y || tour.back().x != home.x || tour.back().y != home.y)
      Fail(path, r.line, "l'abeille " + std::to_string(b) + " part de la ruche et y revient");
    for (size_t j = 1; j + 1 < tour.size(); ++j) {
      const Point p = tour[j];
      if (p.x < 0 || p.y < 0 || p.x > FieldWidth - BeePixels || p.y > FieldHeight - BeePixels)
        Fail(path, r.line, "l'abeille " + std::to_string(b) + " sort du terrain en " + At(p));
      if (std::hypot(p.x - place.x, p.y - place.y) > radius)
        Fail(path, r.line, "l'abeille " + std::to_string(b) + " s'arrête hors du lieu indiqué : " + At(p));
      stops.push_back(p);
    }
  }
  if (!crowd) return;
  // A plain mark is 11 x 5 screen pixels, on the display of the smallest scale (CGA's).
  double xs = 1, ys = 1;
  for (const ScreenMode& m : ScreenModes) {
    xs = std::min(xs, DesignXScale(m));
    ys = std::min(ys, DesignYScale(m));
  }
  const double minX = 11 / (scale * xs), minY = 5 / (scale * ys);
  for (size_t i = 0; i < stops.size(); ++i)
    for (size_t j = i + 1; j < stops.size(); ++j)
      if (std::abs(stops[i].x - stops[j].x) < minX && std::abs(stops[i].y - stops[j].y) < minY)
        Fail(path, r.line, "deux fleurs se recouvrent : " + At(stops[i]) + " et " + At(stops[j]));
}

const bool registered = RegisterSceneCheck("social_field", &CheckSocialField);

}  // namespace
