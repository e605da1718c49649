// Drawing vector drawing files on the EGA screen, in process: strokes and pen-up points, colour
// commands that start a new stroke, fills, commands that name no palette colour, and the reduced
// framed copy that only the first drawing gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_setup.h"
#include "graph.h"
#include "graphics_fixture.h"
#include "harness.h"
#include "kit_math.h"
#include "kit_state.h"
#include "vector_drawing.h"

namespace {

struct P {
  int x, y;
};

// A drawing file of these points (the count is theirs plus the closing point whose X alone is read).
std::string DrawingFile(const std::vector<P>& points) {
  std::string out(129, ' ');
  out += std::to_string(points.size() + 1) + " ";
  auto record = [&](int v) { out += std::string("\r\n") + (v < 0 ? '-' : '+') + std::to_string(v < 0 ? -v : v) + " "; };
  for (const P& p : points) {
    record(p.x);
    record(p.y);
  }
  record(0);
  return out + "\r\n";
}

class VectorDrawing : public ::testing::Test {
 protected:
  std::string dir;

  void SetUp() override {
    graphtest::StartMachine();
    ConfigRecord[CfgDriver] = EGA;
    GraphDriver = EGA;
    SetupDisplay();
    OpenGraphics();
    dir = harness::TempDir("vector");
    DataPath = dir + "/";
    ThumbnailPending = 0;
  }
  void TearDown() override { CloseGraph(); }

  // Draws the points at design origin 0, 0 with the factors 1 and 1.
  void Draw(const std::vector<P>& points, const std::string& name = "essai.dat") {
    harness::WriteFile(dir + "/" + name, DrawingFile(points));
    DrawVectorFile(name, 0, 0, 1.0, 1.0, 1);
  }
  static int X(int x) { return static_cast<int>(Trunc(x * XScale)); }
  static int Y(int y) { return static_cast<int>(Trunc(y * YScale)); }
};

// Every lit pixel of the screen, with its colour.
std::vector<std::vector<int>> LitPixels() {
  std::vector<std::vector<int>> lit;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x)
      if (GetPixel(x, y) != 0) lit.push_back({x, y, GetPixel(x, y)});
  return lit;
}

TEST_F(VectorDrawing, StrokesInYellowAndAColourCommandStartsANewStroke) {
  // A stroke, the colour command "-5", a second stroke: no line joins the two.
  Draw({{0, 0}, {10, 10}, {60, 10}, {-5, 0}, {10, 50}, {60, 50}});
  for (const auto& p : LitPixels()) {
    if (p[1] == Y(10)) EXPECT_EQ(p[2], 14) << p[0];
    else if (p[1] == Y(50)) EXPECT_EQ(p[2], 13) << p[0];  // DrawPalette[5], light magenta
    else ADD_FAILURE() << "lit pixel off the strokes at " << p[0] << "," << p[1];
  }
  EXPECT_EQ(GetPixel(X(10), Y(10)), 14);
  EXPECT_EQ(GetPixel(X(60), Y(50)), 13);
}

TEST_F(VectorDrawing, PenUpPointsAndFillsFollowThePoints) {
  // A white square, pen up, a second square; the first filled in white (fill command 7 at the next
  // point), a pen-up point after the fill.
  Draw({{0, 0}, {-7, 0}, {0, 0}, {20, 20}, {60, 20}, {60, 60}, {20, 60}, {20, 20}, {0, 0},
        {100, 20}, {140, 20}, {140, 60}, {100, 60}, {100, 20}, {-107, 0}, {40, 40}, {0, 0}});
  EXPECT_EQ(GetPixel(X(40), Y(40)), 15);
  EXPECT_EQ(GetPixel(X(120), Y(40)), 0);
  EXPECT_EQ(GetPixel(X(100), Y(40)), 15);
  EXPECT_EQ(GetPixel(X(80), Y(20)), 0);  // pen up between the squares
}

TEST_F(VectorDrawing, CommandsBeyondThePaletteChangeNothing) {
  // Colour index 50 and fill index 50 name no colour of the palette: the strokes go on in yellow,
  // nothing is filled. (A file with fewer points than its count announces is cut short: an error that
  // names it, tried on the real program.)
  const std::string file = DrawingFile({{0, 0}, {-50, 0}, {0, 0}, {10, 10}, {60, 10}, {-150, 0}, {30, 30},
                                        {0, 0}, {10, 20}, {60, 20}});
  harness::WriteFile(dir + "/casse.dat", file);
  DrawVectorFile("casse.dat", 0, 0, 1.0, 1.0, 1);
  for (const auto& p : LitPixels()) EXPECT_EQ(p[2], 14) << p[0] << "," << p[1];
  EXPECT_EQ(GetPixel(X(30), Y(10)), 14);
  EXPECT_EQ(GetPixel(X(30), Y(20)), 14);
}

TEST_F(VectorDrawing, APendingThumbnailGivesOneReducedCopyInItsFrameThenNoMore) {
  ThumbnailPending = 1;
  const std::vector<P> line = {{0, 0}, {20, 100}, {120, 100}};
  Draw(line);
  EXPECT_EQ(ThumbnailPending, 0);
  const int fx1 = X(20), fy1 = Y(224), fx2 = X(130), fy2 = Y(320);
  // The frame, in the colour of the drawing.
  for (int x = fx1; x <= fx2; ++x) {
    EXPECT_EQ(GetPixel(x, fy1), 14) << x;
    EXPECT_EQ(GetPixel(x, fy2), 14) << x;
  }
  // The copy at 0.7 by 0.5 from (30, 220), inside the frame.
  const int cy = static_cast<int>(Trunc(100 * 0.5 * YScale + Trunc(220 * YScale)));
  const int cx1 = static_cast<int>(Trunc(20 * 0.7 * XScale + Trunc(30 * XScale)));
  const int cx2 = static_cast<int>(Trunc(120 * 0.7 * XScale + Trunc(30 * XScale)));
  ASSERT_TRUE(fy1 < cy && cy < fy2 && fx1 < cx1 && cx2 < fx2);
  for (int x = cx1; x <= cx2; ++x) EXPECT_EQ(GetPixel(x, cy), 14) << x;
  const int lit = graphtest::CountColour(14);
  EXPECT_EQ(lit, (X(120) - X(20) + 1) + (cx2 - cx1 + 1) + 2 * (fx2 - fx1 + 1) + 2 * (fy2 - fy1 - 1));

  // The next drawing comes once, without frame.
  ClearDevice();
  Draw(line);
  EXPECT_EQ(graphtest::CountColour(14), X(120) - X(20) + 1);
  EXPECT_EQ(GetPixel(fx1, fy1), 0);
}

TEST_F(VectorDrawing, OnHerculesThePaletteColoursBecomeOne) {
  const uint8_t saved[9] = {DrawPalette[0], DrawPalette[1], DrawPalette[2], DrawPalette[3], DrawPalette[4],
                            DrawPalette[5], DrawPalette[6], DrawPalette[7], DrawPalette[8]};
  CloseGraph();
  graphtest::Open(mach::Adapter::Hercules, HercMono, HercMonoHi);
  ConfigRecord[CfgDriver] = HercMono;
  GraphDriver = HercMono;
  SetupDisplay();
  Draw({{0, 0}, {-1, 0}, {0, 0}, {10, 10}, {60, 10}});
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(DrawPalette[c], 1) << c;
  EXPECT_EQ(DrawPalette[0], 0);
  EXPECT_EQ(DrawPalette[8], 0);
  EXPECT_EQ(GetPixel(X(30), Y(10)), 1);
  for (int c = 0; c < 9; ++c) DrawPalette[c] = saved[c];
  CloseGraph();
  graphtest::OpenEga();
}

}  // namespace
