// The flight player: up to seven bees moved step by step along their prepared legs, each redrawn
// over the 9 x 9 pixels it covers, until a key or a mouse button stops the show.
#include <cstdlib>

#include "crt.h"
#include "dos.h"
#include "flights.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "mouse_access.h"
#include "sprites.h"
#include "text_boxes.h"

namespace {

constexpr int BeeSide = 9;  // pixels of the square under a bee

// What one show keeps per bee.
struct ShowState {
  bool hidden[MaxBees];
  bool started[MaxBees];
  uint8_t crowding[MaxBees];  // moves of other bees before a crowding bit may be cleared
};

void SaveBeeBackground(int b, int x, int y) { GetImage(x, y, x + BeeSide - 1, y + BeeSide - 1, BeeBackground[b]); }
void RestoreBeeBackground(int b) { PutImage(BeePos[b].x, BeePos[b].y, BeeBackground[b], NormalPut); }

// Bee b has moved: every other bee that it now overlaps stays put until b is clear of it and ten
// further moves have been made, so that no bee is drawn over another that is about to move.
void NoteCrowding(int b, ShowState& show) {
  const int bit = 1 << b;
  for (int c = 0; c < BeeCount; ++c) {
    if (c == b) continue;
    if (std::abs(BeePos[c].x - BeePos[b].x) < BeeSide && std::abs(BeePos[c].y - BeePos[b].y) < BeeSide) {
      BlockedBy[c] = static_cast<uint8_t>(BlockedBy[c] | bit);
      show.crowding[c] = 10;
    } else if (show.crowding[c] == 0) {
      BlockedBy[c] = static_cast<uint8_t>(BlockedBy[c] & ~bit);
    }
    if (show.crowding[c] >= 1) --show.crowding[c];
  }
}

// (x, y) one step further along leg s of bee b.
void StepOnLeg(int b, int s, int& x, int& y) {
  const int t = LegBackward[b][s] ? -StepSize : StepSize;
  const int intercept = Waypoints[b][s].intercept;
  if (LegAlongX[b][s]) {
    x += t;
    y = x * LegSlope[b][s] / 128;
    y = LegSubtract[b][s] ? std::abs(y - intercept) : y + intercept;
  } else {
    y += t;
    x = y * LegSlope[b][s] / 128;
    x = LegSubtract[b][s] ? std::abs(x - intercept) : x + intercept;
  }
}

bool Reached(int b, int s, int x, int y, int within) {
  const PathPoint& next = Waypoints[b][s + 1];
  return std::abs(x - next.x) + std::abs(y - next.y) <= within;
}

// One step of bee b along its leg; at the leg's end it waits about `pause` steps at the waypoint.
void MoveBee(int b, uint8_t pause, bool useDelay, ShowState& show) {
  show.started[b] = true;
  const int s = CurrentLeg[b];
  const int pose = PoseToggle[b] ? LegPose[b][s] : LegPose[b][s] + 16;
  PoseToggle[b] = !PoseToggle[b];

  int x = BeePos[b].x, y = BeePos[b].y;
  StepOnLeg(b, s, x, y);
  if (Reached(b, s, x, y, ArriveDistance)) {
    WaitSteps[b] = static_cast<uint8_t>(pause + Round((Random() - 0.5) * pause));
    int leg = s + 1;
    if (leg >= SegmentCount) {
      leg = 0;
      KeyStop = true;
    }
    CurrentLeg[b] = static_cast<uint8_t>(leg);
    x = Waypoints[b][leg].x;
    y = Waypoints[b][leg].y;
  } else if (useDelay) {
    Delay(FlightDelay);
  }
  RestoreBeeBackground(b);
  SaveBeeBackground(b, x, y);
  PutImage(x, y, Glyphs[pose], OrPut);
  BeePos[b] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  NoteCrowding(b, show);
}

// Puts the screen back under every bee, a bee drawn over another first.
void EraseBees(ShowState& show) {
  for (int pass = 0; pass < BeeCount; ++pass)
    for (int b = 0; b < BeeCount; ++b) {
      if (show.hidden[b] || BlockedBy[b] != 0) continue;
      RestoreBeeBackground(b);
      show.hidden[b] = true;
      for (int c = 0; c < BeeCount; ++c) BlockedBy[c] = static_cast<uint8_t>(BlockedBy[c] & ~(1 << b));
    }
}

}  // namespace

int LegDelays(int b, int s) {
  // A leg that its line never brings near its end (none of the recorded ones) is cut off.
  constexpr int MostStepsALeg = 2000;
  int delays = 0;
  int x = Waypoints[b][s].x, y = Waypoints[b][s].y;
  for (int step = 0; step < MostStepsALeg; ++step) {
    StepOnLeg(b, s, x, y);
    if (Reached(b, s, x, y, 2 * StepSize)) break;
    ++delays;
  }
  return delays;
}

int TourDelays(int b) {
  int delays = 0;
  for (int s = 0; s < SegmentCount; ++s) delays += LegDelays(b, s);
  return delays;
}

void PlayFlights(const FlightShow& how) {
  const auto [pause, useDelay, withField, x0, y0, fx, fy] = how;
  ArriveDistance = static_cast<int16_t>(2 * StepSize);
  ParsePaths();
  PreparePaths(x0, y0, fx, fy);
  if (withField) DrawField(x0, y0, fx, fy, false);

  ShowState show{};
  for (int b = 0; b < BeeCount; ++b) {
    BlockedBy[b] = 0;
    WaitSteps[b] = static_cast<uint8_t>(200 - 15 * b);
    CurrentLeg[b] = 0;
    BeePos[b] = {static_cast<int16_t>(Waypoints[b][0].x), static_cast<int16_t>(Waypoints[b][0].y)};
    SaveBeeBackground(b, BeePos[b].x, BeePos[b].y);
  }
  if (FirstBeeAtOnce) WaitSteps[0] = 0;
  if (FlightCounter != 10) {
    DrawTextBox(1, 30, "Patientez quelques secondes", ClrYellow, ClrBlue, ClrWhite, false, true);
    GetTime(FlightStartTime.hour, FlightStartTime.minute, FlightStartTime.second, FlightStartTime.hundredths);
  }

  MouseBX = 0;
  const int last = BeeCount - 1;
  while (true) {
    if ((KeyPressed() && KeyStop) || MouseBX != 0) {
      if (FlightCounter < 10) {
        ++FlightCounter;
        KeyStop = false;
      } else {
        KeyStop = true;
      }
      if (FlightCounter == 10) break;
    }
    MouseFunction(MouseRead);
    for (int b = 0; b < BeeCount; ++b) {
      if (WaitSteps[b] >= 1) --WaitSteps[b];
      if (BlockedBy[b] == 0 && WaitSteps[b] == 0) MoveBee(b, pause, useDelay, show);
      else if (show.started[last]) Delay(FlightDelay);
    }
  }

  EraseBees(show);
  if (MouseBX == 0) {
    LastKey = static_cast<uint8_t>(ReadKey());
  } else {
    LastKey = (MouseBX & 1) ? 13 : 27;
    WaitButtonsReleased();
  }
}
