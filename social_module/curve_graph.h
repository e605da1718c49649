// The graph of dance tempo against distance: its axes and labels, the pupil's points, and the true
// curve drawn over them with the gap shaded and the error given.
#pragma once
#include <cstdint>

#include "curve_arithmetic.h"

// The state of one visit of "Faire varier la distance", shared by the ruler, the graph and the reading.
struct CurveScreenState {
  int16_t RulerY;            // screen y of the ruler, ScaleY(45)
  int16_t FlowerX, FlowerY;  // the flower on the ruler, design coordinates
  int16_t GraphX0, GraphY0;  // origin of the graph: screen while it is drawn, then design (300, 300)
  uint8_t PixelsPerKm;       // ScaleX(50) while drawing, then 50
  uint8_t PointCount;        // points placed
  uint8_t Recording;         // the dance shown for the flower: 4, or the round dance
};
extern CurveScreenState Curve;

// The pupil's points in design coordinates, kept between visits; only the first PointCount count.
constexpr int MaxUserPoints = 50;
extern GraphPoint UserPoints[MaxUserPoints];

// Label number `index` (0-based) of a half-kilometre scale, centred on screen x, at y: "0", "0,5",
// "1", "1,5", ... Halves are written only where the ticks stand at least as far apart as "0,5" is wide:
// the gap to the whole numbers is then at least their half width and a pixel.
constexpr int HalfLabelRoom = 3 * 8;
void DrawHalfKmLabel(int index, int x, int y);
// The axes, grid, labels and titles of the graph; then the design values the pointer uses.
void DrawGraph();
// True when design point (x, y) falls on one of the first `count` points, which is then erased from
// the screen and taken out of UserPoints.
bool RemovePointAt(int x, int y, uint8_t count);
// The pupil's line through the points (thin, yellow) and the true curve (thick, white).
void DrawPointsAndCurve(uint8_t count);
// Sorts the points, draws both lines, shades the gap and shows the error; nothing with fewer than 2.
void CompareWithCurve(uint8_t count);
