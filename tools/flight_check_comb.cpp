// The scene check "comb X1 Y1 X2 Y2": the seventeen dances of the scout, drawn on the free part of the
// comb (X1, Y1)-(X2, Y2) of the hive picture.
#include <cmath>
#include <string>

#include "flight_legs.h"
#include "flight_scenario.h"

namespace {

using source::Fail;

constexpr int Dances = 17, RoundDanceRecord = 16;
constexpr int BufferBytes = 3500;  // what the module reads of the file
constexpr int BeeSide = 9;
constexpr double LoopMargin = 8;   // pixels a return loop stands off the run, on each side

// Records 0 to 15: a figure of eight whose waggle run (from the start to the point farthest from it)
// points in the record's sector as the player turns the bee, with a return loop on each side of the
// run and the bee back at the run's start between them. Record 16, the round dance: a small circle
// run one way and then back, with no straight run. Every bee image stays on the comb, and the file
// fits the module's buffer.
void CheckComb(const Scenario& s) {
  const std::string& path = s.path;
  if (s.checkArgs.size() != 4) Fail(path, s.checkLine, "check comb X1 Y1 X2 Y2 attendu");
  const double x1 = s.checkArgs[0], y1 = s.checkArgs[1], x2 = s.checkArgs[2], y2 = s.checkArgs[3];
  if (s.records.size() != Dances) Fail(path, s.checkLine, "17 danses attendues (16 frétillantes, puis la ronde)");
  int bytes = 0;
  for (int k = 0; k < Dances; ++k) {
    const Record& r = s.records[k];
    const std::string name = "danse " + std::to_string(k);
    if (r.bees.size() != 1) Fail(path, r.line, name + " : une seule abeille");
    const auto& tour = r.bees[0];
    bytes += 13 * static_cast<int>(tour.size() - 1) + 6;
    for (const Point& p : tour)
      if (p.x < x1 || p.y < y1 || p.x + BeeSide - 1 > x2 || p.y + BeeSide - 1 > y2)
        Fail(path, r.line, name + " : l'abeille sort du rayon en " + std::to_string(p.x) + "," + std::to_string(p.y));
    const Point start = tour.front();
    int returns = 0;
    for (size_t j = 1; j + 1 < tour.size(); ++j) returns += tour[j].x == start.x && tour[j].y == start.y;
    if (returns < 1) Fail(path, r.line, name + " : l'abeille repasse par son départ entre les deux boucles");
    size_t far = 0;
    double farthest = 0;
    for (size_t j = 0; j < tour.size(); ++j) {
      const double d = std::hypot(tour[j].x - start.x, tour[j].y - start.y);
      if (d > farthest) farthest = d, far = j;
    }
    if (k == RoundDanceRecord) {
      if (farthest > 30) Fail(path, r.line, "la danse ronde reste un petit cercle, sans course droite");
      continue;
    }
    if (farthest < 30) Fail(path, r.line, name + " : la course frétillante est trop courte");
    const Point end = tour[far];
    const LegLine run = PrepareLeg(start.x, start.y, end.x, end.y);
    if (run.pose != k)
      Fail(path, r.line, name + " : la course pointe dans le secteur " + std::to_string(run.pose));
    // Signed distance of every point from the run's line: the loops stand off on both sides.
    const double ux = (end.x - start.x) / farthest, uy = (end.y - start.y) / farthest;
    double left = 0, right = 0;
    for (const Point& p : tour) {
      const double side = (p.x - start.x) * uy - (p.y - start.y) * ux;
      left = std::max(left, side);
      right = std::min(right, side);
    }
    if (left < LoopMargin || -right < LoopMargin)
      Fail(path, r.line, name + " : une boucle de retour de chaque côté de la course (huit)");
  }
  if (bytes > BufferBytes)
    Fail(path, s.checkLine, "les danses dépassent les 3500 octets que le module lit : " + std::to_string(bytes));
}

const bool registered = RegisterSceneCheck("comb", &CheckComb);

}  // namespace
