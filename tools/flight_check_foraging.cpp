// The scene check "foraging X0 Y0 SCALE": the field of the foraging module, played at that offset and
// scale.
#include <cmath>
#include <string>
#include <vector>

#include "flight_scenario.h"

namespace {

using source::Fail;

// The foraging field: seven bees of five legs, hive, four flowers of their species, hive; the first
// flower is the species' nearest to the hive and each next one the nearest remaining to the previous,
// clearly (by a margin, so that every display's rounding keeps the order); no two flowers' hit boxes
// overlap on any display, none lies in the hive zone, every flower stands inside the field.
void CheckForaging(const Scenario& s) {
  const std::string& path = s.path;
  if (s.checkArgs.size() != 3) Fail(path, s.checkLine, "check foraging X0 Y0 ÉCHELLE attendu");
  const double scale = s.checkArgs[2];
  const Record& r = s.records[0];
  if (r.bees.size() != 7 || r.bees[0].size() != 6) Fail(path, r.line, "un terrain a 7 abeilles de 5 étapes");
  const Point hive = r.bees[0][0];
  std::vector<Point> flowers;
  for (size_t b = 0; b < 7; ++b) {
    const auto& tour = r.bees[b];
    if (tour[0].x != hive.x || tour[0].y != hive.y || tour[5].x != hive.x || tour[5].y != hive.y)
      Fail(path, r.line, "l'abeille " + std::to_string(b) + " part de la ruche et y revient");
    Point from = hive;
    for (int j = 1; j <= 4; ++j) {
      const double d = std::hypot(tour[j].x - from.x, tour[j].y - from.y);
      for (int other = j + 1; other <= 4; ++other) {
        const double e = std::hypot(tour[other].x - from.x, tour[other].y - from.y);
        if (d > 0.9 * e)
          Fail(path, r.line, "abeille " + std::to_string(b) + " : la fleur " + std::to_string(j) +
                                 " n'est pas nettement la plus proche");
      }
      from = tour[j];
      flowers.push_back(tour[j]);
      if (tour[j].x < 20 || tour[j].x > 300 || tour[j].y < 10 || tour[j].y > 178)
        Fail(path, r.line, "une fleur sort du terrain");
      if (tour[j].x < 25 && tour[j].y > 80 && tour[j].y < 115) Fail(path, r.line, "une fleur dans la ruche");
    }
  }
  // Hit boxes are 11 x 15 screen pixels; the smallest scale is CGA's (x 0.5, y 0.57 of the design).
  const double minX = 11 / (scale * 319.0 / 640.0), minY = 15 / (scale * 199.0 / 350.0);
  for (size_t i = 0; i < flowers.size(); ++i)
    for (size_t j = i + 1; j < flowers.size(); ++j)
      if (std::abs(flowers[i].x - flowers[j].x) < minX && std::abs(flowers[i].y - flowers[j].y) < minY)
        Fail(path, r.line, "deux fleurs se recouvrent : " + std::to_string(flowers[i].x) + "," +
                               std::to_string(flowers[i].y) + " et " + std::to_string(flowers[j].x) + "," +
                               std::to_string(flowers[j].y));
}

const bool registered = RegisterSceneCheck("foraging", &CheckForaging);

}  // namespace
