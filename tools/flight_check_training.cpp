// The scene check "training X0 Y0 SCALE GOAL FOUND": the flights of the training simulation, played
// over its box and baits at offset (X0, Y0) and scale SCALE of the design space. GOAL is where the
// bees that find something go: 0 nowhere (they hesitate), 1 the honey outside the box, 2 into the
// box, 3 the rose outside the box. FOUND bees (the first ones of the record) stop there; the others
// find nothing. A bee that finds nothing never stops at a bait or on the box, and a bee that goes to
// its goal stops nowhere else that smells or feeds. The scene is worked out on every display, with
// the rounding of each, so that a bee "into the box" sits inside the box's outline on every screen.
#include <cmath>
#include <string>
#include <vector>

#include "flight_scenario.h"

namespace {

using source::Fail;

using Box = ScreenRect;

// The scene on one display, in screen pixels, and where a bee of the scenario stands on it.
struct Scene {
  Box front, whole;  // the box's front, and the box with its top and side in perspective
  Box baits[3];      // rose, honey and sugar outside the box
  double xScale, yScale, fx, fy;
  int x0, y0;

  Scene(const ScreenMode& d, double ox, double oy, double scale) {
    xScale = DesignXScale(d);
    yScale = DesignYScale(d);
    // The box and the baits outside it as the simulation draws them (TrainingSceneOn, BaitRect).
    const TrainingScene scene = TrainingSceneOn(d);
    const BoxShape box = TrainingBox(scene, d);
    front = box.front;
    whole = {box.front.x1, box.front.y1 - box.depth, box.front.x2 + box.depth, box.front.y2};
    for (const TrainingBait bait : {BaitRose, BaitHoney, BaitSugar}) baits[bait] = BaitRect(scene, d, bait, false);
    x0 = static_cast<int>(Round(ox * xScale));
    y0 = static_cast<int>(Round(oy * yScale));
    fx = scale * xScale;
    fy = scale * yScale;
  }
  // The centre of the 9 x 9 pixels of a bee standing at the scenario's point p.
  int X(Point p) const { return static_cast<int>(Round(p.x * fx)) + x0 + 4; }
  int Y(Point p) const { return static_cast<int>(Round(p.y * fy)) + y0 + 4; }
  // A bee inside the box's front, all of it.
  bool InBox(Point p) const {
    return X(p) - 4 >= front.x1 + 1 && X(p) + 4 <= front.x2 - 1 && Y(p) - 4 >= front.y1 + 1 &&
           Y(p) + 4 <= front.y2 - 1;
  }
  // A bee touching the box, its perspective included, or within a few pixels of it.
  bool OnBox(Point p) const {
    return X(p) + 8 >= whole.x1 && X(p) - 8 <= whole.x2 && Y(p) + 8 >= whole.y1 && Y(p) - 8 <= whole.y2;
  }
  // A bee at a bait: its centre within 10 design units of the bait's drawing.
  bool AtBait(Point p, int bait) const {
    const Box& b = baits[bait];
    const double dx = X(p) < b.x1 ? b.x1 - X(p) : X(p) > b.x2 ? X(p) - b.x2 : 0;
    const double dy = Y(p) < b.y1 ? b.y1 - Y(p) : Y(p) > b.y2 ? Y(p) - b.y2 : 0;
    return dx / xScale <= 10 && dy / yScale <= 10;
  }
  bool OnScreen(Point p, const ScreenMode& d) const {
    return X(p) - 4 >= 0 && X(p) + 4 <= d.maxX && Y(p) - 4 >= 0 && Y(p) + 4 <= d.maxY;
  }
};

constexpr int GoalNowhere = 0, GoalHoneyOutside = 1, GoalIntoBox = 2, GoalRoseOutside = 3;

void CheckTraining(const Scenario& s) {
  const std::string& path = s.path;
  if (s.checkArgs.size() != 5) Fail(path, s.checkLine, "check training X0 Y0 ÉCHELLE BUT TROUVENT attendu");
  const int goal = static_cast<int>(s.checkArgs[3]), found = static_cast<int>(s.checkArgs[4]);
  const Record& r = s.records[0];
  if (goal < GoalNowhere || goal > GoalRoseOutside) Fail(path, s.checkLine, "BUT : 0, 1, 2 ou 3");
  if (found < 0 || found > static_cast<int>(r.bees.size()) || (goal == GoalNowhere) != (found == 0))
    Fail(path, s.checkLine, "TROUVENT : de 1 au nombre d'abeilles, 0 quand elles ne trouvent rien");
  for (const ScreenMode& d : ScreenModes) {
    const Scene scene(d, s.checkArgs[0], s.checkArgs[1], s.checkArgs[2]);
    const std::string on = std::string(" (") + d.name + ")";
    for (size_t b = 0; b < r.bees.size(); ++b) {
      const bool finds = static_cast<int>(b) < found;
      const std::string bee = "abeille " + std::to_string(b);
      bool reached = false;
      for (size_t j = 0; j < r.bees[b].size(); ++j) {
        const Point p = r.bees[b][j];
        const std::string at = bee + ", point " + std::to_string(j) + on;
        if (!scene.OnScreen(p, d)) Fail(path, r.line, at + " : hors de l'écran");
        const bool inBox = scene.InBox(p), onBox = scene.OnBox(p);
        const bool atBait[3] = {scene.AtBait(p, 0), scene.AtBait(p, 1), scene.AtBait(p, 2)};
        const bool atGoal = (goal == GoalIntoBox && inBox) || (goal == GoalHoneyOutside && atBait[1]) ||
                            (goal == GoalRoseOutside && atBait[0]);
        if (finds && atGoal) {
          reached = true;
          continue;
        }
        if (goal == GoalIntoBox && finds && onBox) continue;  // on its way in
        if (onBox) Fail(path, r.line, at + " : s'arrête sur la boîte");
        for (int k = 0; k < 3; ++k)
          if (atBait[k]) Fail(path, r.line, at + " : s'arrête sur un appât qui n'est pas le sien");
      }
      if (finds && !reached) Fail(path, r.line, bee + " n'atteint pas son but" + on);
    }
  }
}

const bool registered = RegisterSceneCheck("training", &CheckTraining);

}  // namespace
