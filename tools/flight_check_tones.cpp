// The scene check "tones X0 Y0 FX FY GOAL": the flights of the tone experiment, played over its
// chart of sixteen squares at design offset (X0, Y0) with the factors FX, FY of the design space.
// GOAL 1: every bee stops, all of it, on the square where the offered colour is shown (third row,
// third column), and on no other square. GOAL 0: the bees search and find nothing: none stops on the
// chart. The chart is worked out on every display, with the rounding of each.
#include <cmath>
#include <string>

#include "flight_scenario.h"

namespace {

using source::Fail;

void CheckTones(const Scenario& s) {
  const std::string& path = s.path;
  if (s.checkArgs.size() != 5) Fail(path, s.checkLine, "check tones X0 Y0 FX FY BUT attendu");
  const int goal = static_cast<int>(s.checkArgs[4]);
  if (goal != 0 && goal != 1) Fail(path, s.checkLine, "BUT : 1 la case offerte, 0 rien");
  const Record& r = s.records[0];
  for (const ScreenMode& d : ScreenModes) {
    const double xs = DesignXScale(d), ys = DesignYScale(d);
    const ToneChart chart = ToneChartOn(d);
    const ScreenRect frame = ToneChartFrame(chart), offered = ToneSquare(chart, OfferedSquare);
    const int ox = static_cast<int>(Round(s.checkArgs[0] * xs)), oy = static_cast<int>(Round(s.checkArgs[1] * ys));
    const double fx = s.checkArgs[2] * xs, fy = s.checkArgs[3] * ys;
    const std::string on = std::string(" (") + d.name + ")";
    for (size_t b = 0; b < r.bees.size(); ++b) {
      bool found = false;
      for (size_t j = 0; j < r.bees[b].size(); ++j) {
        // The 9 x 9 pixels of the bee standing at the point.
        const int bx = static_cast<int>(Round(r.bees[b][j].x * fx)) + ox;
        const int by = static_cast<int>(Round(r.bees[b][j].y * fy)) + oy;
        const std::string at = "abeille " + std::to_string(b) + ", point " + std::to_string(j) + on;
        if (bx < 0 || by < 0 || bx + 8 > d.maxX || by + 8 > d.maxY) Fail(path, r.line, at + " : hors de l'écran");
        const bool onChart = frame.Meets({bx, by, bx + 8, by + 8});
        const bool onOffered = bx > offered.x1 && bx + 8 < offered.x2 && by > offered.y1 && by + 8 < offered.y2;
        if (goal == 1 && onOffered) {
          found = true;
        } else if (onChart) {
          Fail(path, r.line, at + (goal == 1 ? " : s'arrête sur une autre case" : " : s'arrête sur le tableau"));
        }
      }
      if (goal == 1 && !found) Fail(path, r.line, "abeille " + std::to_string(b) + " n'atteint pas la case offerte" + on);
    }
  }
}

const bool registered = RegisterSceneCheck("tones", &CheckTones);

}  // namespace
