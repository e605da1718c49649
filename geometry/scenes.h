// Where APIVOL's scenes stand on the screen: the hive box, the four-box bench, the tone chart and the
// places of the foraging field that take a press. Pure arithmetic on a display's figures: the programs
// draw from it, and the flight writer's checks and the tests hold flights and pictures against it.
#pragma once

#include "screen_modes.h"

// Screen pixels from (x1, y1) to (x2, y2), both corners included.
struct ScreenRect {
  int x1, y1, x2, y2;
  bool Holds(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
  bool Meets(const ScreenRect& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};

// The hive box drawn at (x, y) with side `size`: its front face (lowered by 4 pixels on the CGA) and
// the depth of its top and side in perspective.
struct BoxShape {
  ScreenRect front;
  int depth;
};
BoxShape BoxShapeAt(int x, int y, int size, const ScreenMode& m);

// The row of four boxes (or papers) of the bench. Position j (0..3) takes the `pitch` pixels from
// j x pitch; its box is drawn at (BenchBoxX(j), boxY) with side `size`.
struct BenchLayout {
  int pitch, size;
  int boxY;
  int sheetTop, sheetBottom;  // the paper's sheet
  int slabBottom;             // the paper's slab below the sheet
  int markY;                  // the bait and food marks
};
BenchLayout BenchOn(const ScreenMode& m);
inline int BenchBoxX(const BenchLayout& b, int j) { return j * b.pitch + 1; }
// The box of position j as it is drawn, and the sheet of its paper.
BoxShape BenchBox(const BenchLayout& b, int j, const ScreenMode& m);
ScreenRect BenchSheet(const BenchLayout& b, int j);

// The tone chart: sixteen squares four a row from (x0, y0), each w x h pixels.
struct ToneChart {
  int x0, y0, w, h;
};
// The square where the offered colour is shown (the third of the third row).
constexpr int OfferedSquare = 10;
ToneChart ToneChartOn(const ScreenMode& m);
ScreenRect ToneSquare(const ToneChart& c, int index);
// The frame drawn around the sixteen squares.
ScreenRect ToneChartFrame(const ToneChart& c);

// The training simulation: its box, centred at (cx, cy) with side `size`, and the baits (rose, honey,
// sugar) that stand in the box or outside it, each in the pixels it is drawn on.
struct TrainingScene {
  int cx, cy, size;
  int x, y;  // where the box is drawn: its top left corner, half its side from the centre
};
enum TrainingBait { BaitRose, BaitHoney, BaitSugar };
TrainingScene TrainingSceneOn(const ScreenMode& m);
// The box as it is drawn at (x, y).
BoxShape TrainingBox(const TrainingScene& t, const ScreenMode& m);
ScreenRect BaitRect(const TrainingScene& t, const ScreenMode& m, TrainingBait bait, bool inBox);

// A place of the foraging field that takes a press at (x, y) when x1 < x < x2 and y1 < y < y2.
struct HitBox {
  long x1, x2, y1, y2;
  bool Takes(long x, long y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};
// The flower whose image stands at (fx, fy) on the screen, and the hive, on a display of those scales.
HitBox FlowerHitBox(long fx, long fy);
HitBox HiveHitBox(double xScale, double yScale);
