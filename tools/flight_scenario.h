// A flight scenario as the flight-file writer reads it, and the checks that hold a scenario against
// the scene it is played on. Each check lives in a file tools/flight_check_KIND.cpp of its own and
// registers itself under its KIND; a scenario names it on a line "check KIND numbers...".
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "source_text.h"

struct Point {
  int x, y;
};
struct Record {
  std::vector<std::vector<Point>> bees;  // each bee's waypoints, in file units
  int line = 0;                          // where the record starts in the scenario
};
struct Scenario {
  std::string path;                      // the scenario file, for messages
  bool single = true;                    // one record after a header, else records back to back
  int offset = 139;
  std::string checkKind;                 // empty: no scene check
  std::vector<double> checkArgs;         // the numbers after the kind
  int checkLine = 0;
  std::vector<Record> records;
};

// The displays a flight is played on, as the programs see them: GetMaxX, GetMaxY and the aspect
// ratio Xasp / Yasp of the mode. A scene check works its scene out on each, with the rounding of each.
struct Display {
  const char* name;
  int maxX, maxY;
  double aspect;
  bool cga;
};
inline constexpr Display Displays[] = {{"EGA", 639, 349, 7750 / 10000.0, false},
                                       {"CGA", 319, 199, 8333 / 10000.0, true},
                                       {"Hercules", 719, 347, 6444 / 10000.0, false}};

// The programs' two ways of making a whole number: halves away from zero, and the fraction dropped.
inline long Round(double v) { return static_cast<long>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }
inline long Trunc(double v) { return static_cast<long>(std::trunc(v)); }

// A check stops the build with source::Fail (file, line, French message) when the scenario does not
// show what its scene needs.
using SceneCheck = void (*)(const Scenario& s);
// Called from a static initialiser of each check file: `const bool registered = RegisterSceneCheck(...)`.
bool RegisterSceneCheck(const char* kind, SceneCheck check);
