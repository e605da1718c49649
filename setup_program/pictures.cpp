// Drawing the hive picture and the dance chart on the display in use, and saving them as screen
// image files for the social-life module.
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "crt.h"
#include "dos.h"
#include "files.h"
#include "graph.h"
#include "setup_state.h"

// Draws one hive body at design position x, y: a thick-edged block half as high as it is wide,
// then the cells, then a thin inner frame. HiveColours and the scale factors must be set
// beforehand.
void DrawHiveBody(int x, int y, int w) {
  const int X = TruncX(x), Y = TruncY(y), B = TruncX(w), h = B / 2;
  SetFillStyle(EmptyFill, HiveColours.fill);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(HiveColours.body);
  Bar3D(X, Y, X + B + 2, Y + h + 2, 8, true);
  const int r = B / 40;
  SetColor(7);
  SetLineStyle(SolidLn, 0, NormWidth);
  // A body under 40 pixels wide gives r = 0, and then cx and cy would not advance and the loops
  // would not end. At width 180, r is 4: circles of radius 3, 8 pixels apart.
  if (DriverInUse != CGA && r > 0) {
    int cy = Y + r;
    do {
      int i = 1;
      int cx;
      do {
        cx = X + 2 * i * r - 2;
        Circle(cx, cy, r - 1);
        // Half a step right and down, which staggers the cells like a comb.
        Circle(cx + r, cy + r, r - 1);
        ++i;
      } while (X + B - 2 * r > cx);
      cy += 2 * r;
    } while (cy < Y + h - r);
  }
  SetColor(HiveColours.line);
  Rectangle(X + 2, Y + 2, X + B, Y + h);
}

namespace {
struct Area {
  int x1, y1, x2, y2;
};

// The parts of the line from (x1, y1) to (x2, y2) that lie outside `hidden`, in the current line
// style: what stands behind a frame held up in front is not drawn over it.
void LineOutside(int x1, int y1, int x2, int y2, const Area& hidden) {
  // The line's stretch inside the area, as fractions of its length (Liang and Barsky's clipping).
  double in = 0, out = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(x1 - hidden.x1), static_cast<double>(hidden.x2 - x1),
                       static_cast<double>(y1 - hidden.y1), static_cast<double>(hidden.y2 - y1)};
  for (int i = 0; i < 4 && in <= out; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) in = 2;  // parallel to that side and beyond it: no stretch inside
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) in = std::max(in, t);
    else out = std::min(out, t);
  }
  if (in > out) {
    Line(x1, y1, x2, y2);
    return;
  }
  auto at = [&](double t) { return std::pair{static_cast<int>(std::lround(x1 + t * dx)), static_cast<int>(std::lround(y1 + t * dy))}; };
  if (in > 0) {
    const auto [x, y] = at(in);
    Line(x1, y1, x, y);
  }
  if (out < 1) {
    const auto [x, y] = at(out);
    Line(x, y, x2, y2);
  }
}

// A picture written whole, or the run-time error report: an adaptation without its pictures would
// leave sociale stopping at every start.
void SaveBuffer(const char* name, const std::vector<uint8_t>& buffer) {
  DosFile f;
  Assign(f, name);
  Rewrite(f, 1);
  BlockWrite(f, buffer.data(), static_cast<uint32_t>(buffer.size()));
  Close(f);
}
}  // namespace

void MakeHivePicture() {
  const int W = TruncX(180), H = W / 2;
  DrawHiveBody(1, 120, 180);
  const int top = TruncY(120);
  std::vector<uint8_t> body(ImageSize(0, top - 6, W + 12, top + H + 3));
  GetImage(0, top - 6, W + 12, top + H + 3, body.data());
  ClearDevice();
  const int corners[5][2] = {{65, 160}, {51, 172}, {15, 120}, {23, 196}, {9, 208}};
  for (int i = 0; i < 5; ++i) {
    PutImage(TruncX(corners[i][0]), TruncY(corners[i][1]), body.data(), NormalPut);
    if (i == 2 && (DriverInUse == HercMono || DriverInUse == CGA)) {
      SetFillStyle(EmptyFill, HiveColours.fill);
      Bar(TruncX(15) + 3, TruncY(120) + 9, TruncX(15) + W - 1, TruncY(120) + H);
    }
  }
  const int P = TruncX(9), Q = TruncY(208);
  SetFillStyle(CloseDotFill, HiveColours.pattern);
  Bar3D(P + W - TruncX(20), Q + H + TruncY(17), P + W + TruncX(5), Q + H + TruncY(25), 5, false);
  Bar3D(P - TruncX(7), Q + H + TruncY(17), P + TruncX(18), Q + H + TruncY(25), 5, false);
  Bar3D(P + W + TruncX(73), Q + H - TruncY(30), P + W + TruncX(73), Q + H + TruncY(-22), 4, false);
  Line(P + W + TruncX(73), Q + H - TruncY(22), P + W + TruncX(63), Q + H - TruncY(22));
  // The hidden edges of the open hive, dashed, behind the frame held up in front of it: they meet
  // behind the comb, where the scout dances, and are not drawn over it (they would read as her path).
  const Area frame = {TruncX(15), TruncY(120), TruncX(15) + W + 12, TruncY(120) + H + 9};
  SetLineStyle(DashedLn, 0, NormWidth);
  SetColor(HiveColours.line);
  LineOutside(P - TruncX(7), Q + TruncY(15), P + H, Q + TruncY(30) - H, frame);
  LineOutside(P + H, Q + TruncY(30) - H, P + W + TruncX(10), Q + TruncY(15), frame);
  LineOutside(P + H, Q + TruncY(30) - H, P + W + TruncX(15), Q + TruncY(10) - H, frame);
  LineOutside(P + W + TruncX(15), Q + TruncY(10) - H, P + W + TruncX(80), Q - TruncY(37), frame);
  SetLineStyle(SolidLn, 0, NormWidth);
  Bar3D(P - TruncX(7), Q + TruncY(16), P + W + TruncX(10), Q + H + TruncY(15), 3, true);
  Line(P + W + TruncX(9), Q + TruncY(16), P + W + TruncX(80), Q - TruncY(37));
  Line(P + W + TruncX(80), Q - TruncY(37), P + W + TruncX(80), Q - TruncY(37) + H);
  Line(P + W + TruncX(80), Q - TruncY(37) + H, P + W + TruncX(10), Q + H + TruncY(15));
  Line(P + W + TruncX(80), Q + TruncY(-37), P + W + TruncX(70), Q + TruncY(-37));
  SetFillStyle(EmptyFill, HiveColours.fill);
  Bar3D(P + H - TruncX(30), Q + H, P + H + TruncX(30), Q + H + TruncY(10), 1, true);
  Bar3D(P + H - TruncX(35), Q + H + TruncY(16), P + H + TruncX(25), Q + H + TruncY(18), 5, true);

  // The hive was drawn with the factors 1.0 on Hercules; it is saved with the display's own.
  if (DriverInUse == HercMono) {
    XScale = GetMaxX() / 640.0;
    YScale = GetMaxY() / 350.0;
  }
  std::vector<uint8_t> picture(ImageSize(TruncX(1), TruncY(117), TruncX(274), TruncY(325)));
  const int y1 = DriverInUse == HercMono ? TruncY(120) : TruncY(117);
  const int y2 = DriverInUse == HercMono ? TruncY(327) : TruncY(324);
  GetImage(TruncX(1), y1, TruncX(273), y2, picture.data());
  Rectangle(TruncX(1), y1, TruncX(273), y2);
  Sound(1000);
  Delay(50);
  NoSound();
  ClearDevice();
  PutImage(TruncX(1), TruncY(117), picture.data(), NormalPut);
  SaveBuffer("ruche.map", picture);
}

namespace {
// The bitmap of the chart: rows of 40 bytes after a 133-byte header.
uint32_t LoadBitmap(std::vector<uint8_t>& buffer) {
  FileMode = 0;
  DosFile f;
  Assign(f, DataPath.str() + "enrond.bin");
  Reset(f, 1);
  uint32_t count = 0;
  BlockRead(f, buffer.data(), 9000, &count);
  Close(f);
  // The chart's picture takes the first 115 rows: a file that stops before them is cut short.
  if (count < 133 + 40 * 115) RunError(ErrReadPastEnd, DataPath.str() + "enrond.bin");
  return count;
}

void DrawBitmap(const std::vector<uint8_t>& buffer, uint32_t count, int16_t driver) {
  const uint16_t ink = driver == EGA ? 15 : 1;
  if (count < 133 + 40) return;
  // Halves round away from zero.
  const int rows = static_cast<int>((count - 133) / 40.0 + 0.5) - 2;
  // A file of 4733 bytes gives rows = 115 - 2 = 113, drawn at y 4 to 117, just above the bottom of
  // the chart's frame at 118.
  for (int r = 0; r <= rows; ++r)
    for (int j = 1; j <= 15; ++j) {
      const size_t at = 133 + 40 * static_cast<size_t>(r) + j - 1;
      if (at >= count) continue;
      const uint8_t b = buffer[at];
      // The highest bit is the leftmost point: for j = 1, bit 7 falls on x = 1 and bit 0 on x = 8.
      for (int k = 0; k < 8; ++k)
        if (b & (1 << k)) PutPixel(8 * j - k, r + 4, ink);
    }
}
}  // namespace

void MakeDanceChart() {
  // The driver of the configuration about to be written (par_ab.dat is written after the pictures).
  std::vector<uint8_t> buffer(10000, 0);
  const uint32_t count = LoadBitmap(buffer);
  // The chart is drawn on a clear ground: on the smaller screens the hive picture still standing
  // reaches into its rectangle, and its lines would be saved with the dances.
  SetFillStyle(EmptyFill, 0);
  Bar(0, 0, 118, 119);
  DrawBitmap(buffer, count, ConfigRecord[CfgDriver]);
  Bar(0, 0, 118, 9);
  Rectangle(0, 10, 115, 118);
  std::vector<uint8_t> chart(ImageSize(0, 10, 116, 119));
  GetImage(0, 10, 115, 118, chart.data());
  SaveBuffer("ronds.map", chart);
}
