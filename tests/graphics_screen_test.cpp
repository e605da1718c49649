// What every drawing operation owes the screen: nothing is written outside the open mode's pixels,
// however far off the screen it is asked to draw, and the picture is marked as changed once.
#include <functional>
#include <vector>

#include "graphics_fixture.h"

namespace graphtest {
namespace {

// 165 differs from the 15 and 99 that the operations pass as colours, so a stray pixel of theirs
// shows as a changed byte.
constexpr uint8_t Sentinel = 0xA5;

// Marks the video memory that lies outside the open mode (right of its rows and below them).
void MarkOutside() {
  mach::Display& d = mach::M().display;
  // Rows of vram lie MaxWidth bytes apart whatever the mode. In a 320 x 200 mode, row 10 is marked
  // from x = 320 and row 200 from x = 0.
  for (int y = 0; y < mach::MaxHeight; ++y)
    for (int x = y < d.height ? d.width : 0; x < mach::MaxWidth; ++x) d.vram[y * mach::MaxWidth + x] = Sentinel;
}

// Must walk exactly the bytes that MarkOutside filled; the count means something only after that
// call.
int ChangedOutside() {
  const mach::Display& d = mach::M().display;
  int changed = 0;
  for (int y = 0; y < mach::MaxHeight; ++y)
    for (int x = y < d.height ? d.width : 0; x < mach::MaxWidth; ++x) changed += d.vram[y * mach::MaxWidth + x] != Sentinel;
  return changed;
}

// Leaves out colour 0, which ClearDevice leaves behind, so 0 means that nothing visible was drawn.
int OnScreen() {
  int n = 0;
  for (int c = 1; c <= GetMaxColor(); ++c) n += CountColour(static_cast<uint8_t>(c));
  return n;
}

struct Operation {
  const char* name;
  std::function<void(int w, int h)> draw;  // one BGI operation, w x h the screen
};

TEST(GraphScreen, EveryOperationStaysOnTheScreenAndTouchesItOnce) {
  // Static, so the lambdas below can use it without a capture. They call data() only when run,
  // after the buffer has been filled for the open mode.
  static std::vector<uint8_t> image;
  const Operation ops[] = {
      {"PutPixel", [](int w, int) { PutPixel(w - 1, 0, 15); }},
      {"PutPixel off", [](int w, int h) { PutPixel(w, h - 1, 15); }},
      {"Line", [](int w, int h) { Line(-50, -40, w + 50, h + 40); }},
      {"Line far off", [](int w, int h) { Line(-30000, h / 2, 30000, h / 2 + 1); }},
      {"Rectangle", [](int w, int h) { Rectangle(0, 0, w - 1, h - 1); }},
      {"Bar", [](int w, int h) { Bar(-100, -100, w + 100, h + 100); }},
      {"Bar3D right", [](int w, int) { Bar3D(w - 5, 2, w + 20, 30, 15, true); }},
      {"Bar3D left", [](int, int h) { Bar3D(-10, h - 5, 5, h + 10, 8, true); }},
      {"Circle", [](int w, int h) { Circle(w, h, 50); }},
      {"Ellipse", [](int w, int h) { Ellipse(w / 2, h / 2, 0, 360, w / 2 + 10, h / 2 - 10); }},
      {"PieSlice", [](int w, int h) { PieSlice(w - 1, h - 1, 0, 360, 60); }},
      {"PieSlice part", [](int, int) { PieSlice(0, 0, 30, 300, 40); }},
      {"FloodFill", [](int w, int h) { FloodFill(w / 2, h / 2, 99); }},
      {"OutTextXY", [](int w, int h) { OutTextXY(w - 40, h - 16, "ABC"); }},
      {"OutTextXY off", [](int, int) { OutTextXY(-3, -3, "xyz"); }},
      {"PutImage", [](int w, int h) { PutImage(w - 10, h - 10, image.data(), NormalPut); }},
      {"PutImage negative", [](int, int) { PutImage(-20, -25, image.data(), XORPut); }},
      {"ClearDevice", [](int, int) { ClearDevice(); }},
  };
  for (const ModeCase& m : AllModes) {
    Open(m);
    const int w = GetMaxX() + 1, h = GetMaxY() + 1;
    // A solid 30 x 30 block gives the image pixels that are not 0. Put at (-20, -25), it still
    // leaves 10 x 5 of them on the screen.
    SetFillStyle(SolidFill, GetMaxColor());
    Bar(0, 0, 29, 29);
    image.assign(ImageSize(0, 0, 29, 29), 0);
    GetImage(0, 0, 29, 29, image.data());
    for (const auto& op : ops) {
      SCOPED_TRACE(std::string(m.name) + " " + op.name);
      // Each operation starts from an empty screen and the same styles. This comes before the
      // generation is read, because ClearDevice itself advances it.
      ClearDevice();
      SetLineStyle(SolidLn, 0, ThickWidth);
      SetFillStyle(HatchFill, GetMaxColor());
      SetTextStyle(DefaultFont, HorizDir, 2);
      MarkOutside();
      const uint32_t before = mach::M().display.generation;
      op.draw(w, h);
      // Exactly one step, even for shapes made of several parts and for operations that end up
      // drawing nothing.
      EXPECT_EQ(mach::M().display.generation, before + 1);
      EXPECT_EQ(ChangedOutside(), 0);
      // These strings must match the names in the table; a renamed entry would be expected to
      // leave pixels on the screen.
      const bool drawsNothing = std::string(op.name) == "PutPixel off" || std::string(op.name) == "ClearDevice" ||
                                std::string(op.name) == "OutTextXY off";
      if (!drawsNothing) { EXPECT_GT(OnScreen(), 0); }
    }
    CloseGraph();
  }
}

}  // namespace
}  // namespace graphtest
