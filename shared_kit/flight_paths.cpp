// The flight engine's state, the reading of flight files and of their path records, and the legs
// of a record turned into lines on the screen.
#include <cstdint>

#include "files.h"
#include "flight_legs.h"
#include "flights.h"
#include "dos.h"
#include "kit_math.h"
#include "kit_state.h"
#include "timing.h"

uint8_t* PathBuffer = nullptr;
uint16_t PathOffset = 0;
uint16_t PathBytes = 0;
PString<80> PathFileName;
uint8_t SegmentCount = 0, BeeCount = 0;
PathPoint Waypoints[MaxBees][MaxLegs + 2] = {};
uint8_t LegSlope[MaxBees][MaxLegs + 1] = {};
uint8_t LegPose[MaxBees][MaxLegs + 1] = {};
bool LegAlongX[MaxBees][MaxLegs + 1] = {};
bool LegBackward[MaxBees][MaxLegs + 1] = {};
bool LegSubtract[MaxBees][MaxLegs + 1] = {};
uint8_t CurrentLeg[MaxBees] = {};
BeePoint BeePos[MaxBees] = {};
uint8_t WaitSteps[MaxBees] = {};
uint8_t BlockedBy[MaxBees] = {};
bool PoseToggle[MaxBees] = {};
uint16_t FlightDelay = 0;
int16_t ArriveDistance = 0;
uint8_t FlightCounter = 0;
bool KeyStop = false;
TimeOfDay FlightStartTime = {};

namespace {

constexpr int HeaderBytes = 2, PointBytes = 13, LastPointBytes = 4;
// DOS run-time errors for a record that does not fit: out of the tables, or past the data read.
constexpr int ErrRangeCheck = 201;

[[noreturn]] void RefuseRecord(int code) { RunError(code, PathFileName.view()); }

// A byte of the file read; the unused bytes of the very last waypoint may lie past its end.
uint8_t ByteAt(uint32_t at) { return at < PathBytes ? PathBuffer[at] : 0; }
uint16_t WordAt(uint32_t at) { return static_cast<uint16_t>(ByteAt(at) << 8 | ByteAt(at + 1)); }

int Map(uint16_t v, double factor, int origin) { return static_cast<int>(Round(v * factor)) + origin; }

}  // namespace

void ReadPathFile(std::string_view fullName, uint16_t maxBytes) {
  PathFileName = fullName;
  DosFile f;
  Assign(f, fullName);
  Reset(f, 1);
  uint32_t got = 0;
  BlockRead(f, PathBuffer, maxBytes, &got);
  Close(f);
  PathBytes = static_cast<uint16_t>(got);
}

void LoadPathFile(std::string_view name) {
  PString<80> full = DataPath.view();
  full += name;
  ReadPathFile(full, PathFileBytes);
}

void SetFlightDelay(double speed) {
  const int delay = StepDelay(speed);
  FlightDelay = static_cast<uint16_t>(delay < 0 ? 0 : delay);
}

void ParsePaths() {
  const uint32_t start = PathOffset;
  if (start + HeaderBytes > PathBytes) RefuseRecord(ErrReadPastEnd);
  const int n = PathBuffer[start], k = PathBuffer[start + 1];
  if (n < 1 || n > MaxLegs || k < 1 || k > MaxBees) RefuseRecord(ErrRangeCheck);
  if (start + HeaderBytes + PointBytes * n * k + LastPointBytes > PathBytes) RefuseRecord(ErrReadPastEnd);
  SegmentCount = static_cast<uint8_t>(n);
  BeeCount = static_cast<uint8_t>(k);
  for (int b = 0; b < k; ++b) {
    for (int j = 0; j <= n; ++j) {
      const uint32_t at = start + HeaderBytes + PointBytes * (n * b + j);
      Waypoints[b][j] = {WordAt(at), WordAt(at + 2), WordAt(at + 6)};
      LegPose[b][j] = ByteAt(at + 4);
      LegSlope[b][j] = ByteAt(at + 5);
      LegAlongX[b][j] = ByteAt(at + 10) == 1;
      LegBackward[b][j] = ByteAt(at + 11) != 0;
      LegSubtract[b][j] = ByteAt(at + 12) != 0;
    }
    Waypoints[b][n + 1].x = WordAt(start + HeaderBytes);
    Waypoints[b][n + 1].y = WordAt(start + HeaderBytes + 2);
    PoseToggle[b] = true;
  }
}

void PreparePaths(int x0, int y0, double fx, double fy) {
  const int n = SegmentCount;
  for (int b = 0; b < BeeCount; ++b) {
    for (int s = 0; s < n; ++s) {
      const int x1 = Map(Waypoints[b][s].x, fx, x0), y1 = Map(Waypoints[b][s].y, fy, y0);
      const int x2 = Map(Waypoints[b][s + 1].x, fx, x0), y2 = Map(Waypoints[b][s + 1].y, fy, y0);
      const LegLine leg = PrepareLeg(x1, y1, x2, y2);
      Waypoints[b][s] = {static_cast<uint16_t>(x1), static_cast<uint16_t>(y1), leg.intercept};
      LegSlope[b][s] = leg.slope;
      LegPose[b][s] = leg.pose;
      LegAlongX[b][s] = leg.alongX;
      LegBackward[b][s] = leg.backward;
      LegSubtract[b][s] = leg.subtract;
    }
    // Bee 0's first point is already on the screen: every tour ends at the hive.
    Waypoints[b][n].x = Waypoints[0][0].x;
    Waypoints[b][n].y = Waypoints[0][0].y;
  }
}
