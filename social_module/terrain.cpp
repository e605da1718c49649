// The terrain seen from above, its compass, hour and sun, and the scene of the dance exercises.
#include "terrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "background_stack.h"
#include "dance_model.h"
#include "display_setup.h"
#include "flights.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "screen_images.h"
#include "sociale_state.h"
#include "sprites.h"
#include "text_boxes.h"

// Draws the scene of a dance screen around the hive and keeps its state in DanceState.
// DrawDanceScene clears the screen, resets that state, then draws the hive, the compass and, if
// configured, the sun. DrawCompass computes the TerrainRadius that ShowHour and PlaceSun read, so
// it has to run first. PlaceSun stores the sun's position for its next call to erase.
DanceStateRecord DanceState = {'S', 12, 90, 1, 1, 0, 0, 0};

namespace {
constexpr double Degree = std::numbers::pi / 180;

// The point at `angle` degrees and `radius` pixels from the hive, without aspect correction.
int AroundX(int angle, int radius) { return static_cast<int>(Round(HiveX + std::cos(angle * Degree) * radius)); }
// Minus because screen y grows downward: angle 90 with radius 100 gives HiveY - 100, straight
// above the hive.
int AroundY(int angle, int radius) { return static_cast<int>(Round(HiveY - std::sin(angle * Degree) * radius)); }
}  // namespace

void ResetDanceState() {
  DanceState.SunAngle = 90;
  DanceState.Orientation = 'S';
  DanceState.Hour = 12;
}

void ShowHour() {
  const PString<12> label = HourLabel(DanceState.Hour);
  const bool cga = GraphDriver == CGA;
  const int x = HiveX + (cga ? 260 : 20);
  const int y = HiveY - DanceState.TerrainRadius + (cga ? 5 : -6);
  DrawTextBox(x, y, label, ClrLightCyan, ClrBlack, ClrLightCyan, false, false);
}

void DrawCompass(char letter) {
  SetFillStyle(EmptyFill, 0);
  // Set before ShowHour, which places its label from this radius.
  DanceState.TerrainRadius = static_cast<int16_t>(std::min(ScaleX(180) - 8, ScaleY(175) - 8));
  ShowHour();
  const size_t found = Compass.find(letter);
  // An unknown letter counts as 'S'. Index 6 is the highest read, so the repeated string needs no
  // wrap: 'E' gives E top, N left, O bottom, S right.
  size_t p = found == std::string_view::npos ? 0 : found;
  for (int a = 90; a <= 360; a += 90) {
    const int px = AroundX(a, DanceState.TerrainRadius), py = AroundY(a, DanceState.TerrainRadius);
    SetColor(ClrLightCyan);
    Bar3D(px - 6, py - 6, px + 6, py + 6, 0, true);
    OutTextXY(px - 2, py - 2, Compass.substr(p, 1));
    ++p;
  }
}

void PlaceSun(char letter, int hour) {
  ShowHour();
  const int s = SunAngleFor(letter, hour);
  SetFillStyle(EmptyFill, 0);
  // Erases the old sun before SunX and SunY change; Bar includes both corners, so 9 by 9 pixels
  // go.
  Bar(DanceState.SunX, DanceState.SunY, DanceState.SunX + 8, DanceState.SunY + 8);
  DanceState.SunX = static_cast<int16_t>(AroundX(s, DanceState.TerrainRadius - 15));
  DanceState.SunY = static_cast<int16_t>(AroundY(s, DanceState.TerrainRadius - 15));
  PutImage(DanceState.SunX, DanceState.SunY, Glyphs[33], NormalPut);
  DanceState.SunAngle = static_cast<int16_t>(s);
}

void DrawDanceScene(std::string_view title, int terrainY) {
  ClearDevice();
  ForgetBackgrounds();
  ResetDanceState();
  DrawTextBox(285, 2, title, ClrYellow, ClrMagenta, ClrLightCyan, true, false);
  SetColor(ClrYellow);
  PutScreenImage(1, ScaleY(terrainY), TerrainImage);
  DrawHive(HiveX, HiveY, true);
  DrawCompass('S');
  if (ConfigRecord[CfgSunAlways] == 'O') PlaceSun('S', 12);
}
