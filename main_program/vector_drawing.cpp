// Drawing a vector drawing file: strokes, colour changes and flood fills, the reduced framed copy,
// and the bees over the title drawing.
#include "vector_drawing.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "display_setup.h"
#include "dos.h"
#include "files.h"
#include "flights.h"
#include "graph.h"
#include "kit_math.h"
#include "kit_state.h"
#include "vector_file.h"

uint8_t ThumbnailPending = 0;
uint8_t DrawPalette[9] = {0, 12, 10, 14, 9, 13, 11, 15, 0};

namespace {

// The four colours of CGA (black, cyan, magenta, white) nearest each index: the red tulip and the
// yellow flowers magenta, the green stems and the blue flower cyan, the light cyan heart and the
// white petals white. Taken as they are, light red would keep only its low bits and be black.
constexpr uint8_t CgaPalette[9] = {0, 2, 1, 2, 1, 2, 3, 3, 0};

VectorPoints Points;

struct Placement {
  double xf, yf, x0, y0;
};

int ScreenX(const Placement& at, int i) { return static_cast<int>(Trunc(Points.point[i].x * at.xf + at.x0)); }
int ScreenY(const Placement& at, int i) { return static_cast<int>(Trunc(Points.point[i].y * at.yf + at.y0)); }

bool IsColourCommand(const VectorPoint& p) { return p.x >= -99 && p.x <= -1; }
bool IsFillCommand(const VectorPoint& p) { return p.x < -100 || p.y < -100; }

// The frame of the reduced copy, beside the main menu.
void DrawThumbnailFrame() {
  Rectangle(static_cast<int>(Trunc(20 * XScale)), static_cast<int>(Trunc(224 * YScale)),
            static_cast<int>(Trunc(130 * XScale)), static_cast<int>(Trunc(320 * YScale)));
}

// One pass over the points. A command whose palette index lies beyond the palette is a broken file:
// it keeps its place in the points but changes nothing.
void DrawPass(const Placement& at) {
  SetColor(ClrYellow);
  const int last = Points.count - 1;  // the last point drawn
  int i = 1;
  while (i < last) {
    while (i + 1 <= last && Points.point[i + 1].x == 0) ++i;
    if (i + 1 > last) break;
    const VectorPoint& next = Points.point[i + 1];
    if (IsColourCommand(next)) {
      if (-next.x < static_cast<int>(std::size(DrawPalette))) SetColor(DrawPalette[-next.x]);
      i += 2;
    } else if (IsFillCommand(next)) {
      const uint8_t c = static_cast<uint8_t>(-(next.x + 100));
      if (c < std::size(DrawPalette)) {
        SetFillStyle(SolidFill, DrawPalette[c]);
        FloodFill(ScreenX(at, i + 2), ScreenY(at, i + 2), DrawPalette[c]);
      }
      i += 2;
    } else {
      if (Points.point[i].x != 0) Line(ScreenX(at, i), ScreenY(at, i), ScreenX(at, i + 1), ScreenY(at, i + 1));
      ++i;
    }
  }
}

void ReadDrawingFile(const std::string& fullName) {
  std::vector<uint8_t> buffer(VectorFileBytes);
  DosFile f;
  Assign(f, fullName);
  Reset(f, 1);
  uint32_t got = 0;
  BlockRead(f, buffer.data(), VectorFileBytes, &got);
  Close(f);
  ParseVectorFile(buffer.data(), static_cast<int>(got), Points);
  if (Points.cutShort) RunError(ErrReadPastEnd, fullName);
}

// The recorded foragers flying over the title drawing, until a key or a button.
void FlyOverTitle() {
  LoadPathFile("a7p5.bin");
  PathOffset = 139;
  DrawThumbnailFrame();
  SetFlightDelay(160.0);
  PlayFlights({.pause = 0, .useDelay = true, .x0 = static_cast<int>(Round(XScale)),
               .y0 = static_cast<int>(Round(YScale)), .fx = 2.2, .fy = 2.0});
}

}  // namespace

void DrawVectorFile(std::string_view name, int x0, int y0, double xFactor, double yFactor, uint8_t draw) {
  const std::string fullName = DataPath.str() + std::string(name);
  if (GraphDriver == HercMono || (GraphDriver == CGA && GetGraphMode() == CGAHi))
    for (int c = 1; c <= 7; ++c) DrawPalette[c] = 1;
  else if (GraphDriver == CGA)
    std::copy(std::begin(CgaPalette), std::end(CgaPalette), DrawPalette);
  ReadDrawingFile(fullName);
  if (draw != 1) return;

  Placement at{xFactor * XScale, yFactor * YScale, static_cast<double>(ScaleX(x0)), static_cast<double>(ScaleY(y0))};
  int passes = 0;
  do {
    DrawPass(at);
    if (ThumbnailPending == 1) {
      at = {0.7 * XScale, 0.5 * YScale, static_cast<double>(Trunc(30 * XScale)), static_cast<double>(Trunc(220 * YScale))};
      ++passes;
      DrawThumbnailFrame();
      if (passes == 2) ThumbnailPending = 0;
    }
  } while (ThumbnailPending == 1);

  if (fullName == DataPath.str() + "butfla.dat") FlyOverTitle();
}
