// A flight scenario as the flight-file writer reads it, and the checks that hold a scenario against
// the scene it is played on. Each check lives in a file tools/flight_check_KIND.cpp of its own and
// registers itself under its KIND; a scenario names it on a line "check KIND numbers...".
#pragma once
#include <string>
#include <vector>

#include "kit_math.h"
#include "scenes.h"
#include "screen_modes.h"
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

// A scene check works its scene out on each of the programs' displays (ScreenModes), with the
// programs' rounding, from the scenes' geometry the programs draw with.

// A check stops the build with source::Fail (file, line, French message) when the scenario does not
// show what its scene needs.
using SceneCheck = void (*)(const Scenario& s);
// Called from a static initialiser of each check file: `const bool registered = RegisterSceneCheck(...)`.
bool RegisterSceneCheck(const char* kind, SceneCheck check);
