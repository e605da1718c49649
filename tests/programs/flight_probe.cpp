// A program that plays recorded flights with the kit's flight engine and reports what it left.
//
// FLIGHT_PROBE names the case; the other FLIGHT_* variables are its parameters. Results go as
// "name=value" lines into probe.txt in the current directory, where the flight files and figabz.bin
// are looked for; the screen is read from the snapshots.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "crt.h"
#include "display_setup.h"
#include "dos.h"
#include "flights.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "probe_report.h"
#include "program.h"
#include "sprites.h"
#include "timing.h"

namespace {

using probe::IntParam;
using probe::Param;
using probe::Report;
using probe::RealParam;

uint8_t PathStore[3500];

// The EGA screen and the sprites, as a program has them after its start.
void OpenDisplay() {
  ConfigRecord[CfgDriver] = static_cast<uint8_t>(IntParam("FLIGHT_DRIVER", EGA));
  GraphDriver = ConfigRecord[CfgDriver];
  SetupDisplay();
  SpeedFactor = 1;
  LoadGlyphFont();
  BuildSprites(1);
  Randomize();
}

// Vertical stripes of every colour, so that a pixel put back wrong shows.
void DrawBackdrop() {
  for (int x = 0; x <= GetMaxX(); x += 4) {
    SetFillStyle(SolidFill, static_cast<uint16_t>(x / 4 % 16));
    Bar(x, 0, x + 3, GetMaxY());
  }
}

std::vector<uint16_t> Screen() {
  std::vector<uint16_t> s;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x) s.push_back(GetPixel(x, y));
  return s;
}

void WaitForKey() {
  while (!KeyPressed()) {
  }
  ReadKey();
}

// Where a show is played: the foraging module's field, or the offsets and factors given.
struct Placement {
  int x0, y0;
  double fx, fy;
};
Placement Place() {
  if (IntParam("FLIGHT_FORAGING"))
    return {static_cast<int>(Round(80 * XScale)), static_cast<int>(Round(40 * YScale)), 1.5 * XScale, 1.5 * YScale};
  return {IntParam("FLIGHT_X0"), IntParam("FLIGHT_Y0"), RealParam("FLIGHT_FX", 1), RealParam("FLIGHT_FY", 1)};
}

void ReportBees() {
  Report("SegmentCount", SegmentCount);
  Report("BeeCount", BeeCount);
  for (int b = 0; b < BeeCount; ++b)
    Report("bee" + std::to_string(b), std::to_string(BeePos[b].x) + "," + std::to_string(BeePos[b].y) + "," +
                                          std::to_string(CurrentLeg[b]) + "," + std::to_string(WaitSteps[b]) +
                                          "," + std::to_string(BlockedBy[b]));
}

void ProbePlay() {
  OpenDisplay();
  PathBuffer = PathStore;
  LoadPathFile(Param("FLIGHT_FILE"));
  PathOffset = static_cast<uint16_t>(IntParam("FLIGHT_OFFSET"));
  const Placement at = Place();
  if (IntParam("FLIGHT_BACKDROP")) DrawBackdrop();
  if (IntParam("FLIGHT_FIELD_FIRST")) {
    ParsePaths();
    PreparePaths(at.x0, at.y0, at.fx, at.fy);
    DrawField(at.x0, at.y0, at.fx, at.fy, false);
  }
  if (!Param("FLIGHT_STEP").empty()) StepSize = static_cast<int16_t>(IntParam("FLIGHT_STEP"));
  if (!Param("FLIGHT_SPEED").empty()) SetFlightDelay(RealParam("FLIGHT_SPEED", 100));
  else FlightDelay = static_cast<uint16_t>(IntParam("FLIGHT_DELAY"));
  FlightCounter = static_cast<uint8_t>(IntParam("FLIGHT_COUNTER", 10));
  KeyStop = IntParam("FLIGHT_KEYSTOP", 1) != 0;
  FirstBeeAtOnce = IntParam("FLIGHT_AT_ONCE") != 0;
  // 1: the show starts with a key waiting; 2: the key only starts it.
  const int waitKey = IntParam("FLIGHT_WAIT_KEY");
  if (waitKey == 1)
    while (!KeyPressed()) {
    }
  if (waitKey == 2) WaitForKey();
  const std::vector<uint16_t> before = Screen();
  PlayFlights({.pause = static_cast<uint8_t>(IntParam("FLIGHT_PAUSE")), .useDelay = IntParam("FLIGHT_USE_DELAY") != 0,
               .withField = IntParam("FLIGHT_FIELD") != 0, .x0 = at.x0, .y0 = at.y0, .fx = at.fx, .fy = at.fy});
  const std::vector<uint16_t> after = Screen();
  long changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  Report("ScreenChanged", changed);
  Report("LastKey", LastKey);
  Report("KeyStop", KeyStop ? 1 : 0);
  Report("FlightCounter", FlightCounter);
  Report("FlightDelay", FlightDelay);
  Report("ArriveDistance", ArriveDistance);
  Report("FlightStartTime", std::to_string(FlightStartTime.hour) + ":" + std::to_string(FlightStartTime.minute) +
                                ":" + std::to_string(FlightStartTime.second) + "." +
                                std::to_string(FlightStartTime.hundredths));
  Report("KeyWaiting", KeyPressed() ? 1 : 0);
  ReportBees();
  if (IntParam("FLIGHT_HOLD")) WaitForKey();
}

// Only the reading of a record: a record that does not fit ends the program.
void ProbeParse() {
  PathBuffer = PathStore;
  LoadPathFile(Param("FLIGHT_FILE"));
  Report("PathBytes", PathBytes);
  PathOffset = static_cast<uint16_t>(IntParam("FLIGHT_OFFSET"));
  ParsePaths();
  Report("SegmentCount", SegmentCount);
  Report("BeeCount", BeeCount);
}

// The field of a flight file on a black screen, and the hive with its frame.
void ProbeField() {
  OpenDisplay();
  PathBuffer = PathStore;
  LoadPathFile(Param("FLIGHT_FILE"));
  PathOffset = static_cast<uint16_t>(IntParam("FLIGHT_OFFSET"));
  const Placement at = Place();
  ParsePaths();
  PreparePaths(at.x0, at.y0, at.fx, at.fy);
  if (IntParam("FLIGHT_HIVE_FRAME")) DrawHive(IntParam("FLIGHT_X0"), IntParam("FLIGHT_Y0"), true);
  else DrawField(at.x0, at.y0, at.fx, at.fy, IntParam("FLIGHT_PLAIN") != 0);
  for (int b = 0; b < BeeCount; ++b)
    for (int j = 0; j <= SegmentCount; ++j)
      Report("point" + std::to_string(b) + "." + std::to_string(j),
             std::to_string(Waypoints[b][j].x) + "," + std::to_string(Waypoints[b][j].y));
  WaitForKey();
}

void Body() {
  const std::string probe = Param("FLIGHT_PROBE");
  if (probe == "play") ProbePlay();
  else if (probe == "parse") ProbeParse();
  else if (probe == "field") ProbeField();
  else Report("unknown", probe);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "flight_probe", Body); }
