// Circles, ellipses and pie slices.
//
// Angles are degrees counter-clockwise from 3 o'clock with y up on the screen, measured on the
// ellipse's own parameter: the point at angle a is (x + rx cos a, y - ry sin a). Arcs take the current
// colour and thickness; the line style does not apply to them. A circle's vertical radius is its
// radius times Xasp / Yasp, so that it is round on the monitor.
#include <algorithm>
#include <cmath>
#include <vector>

#include "private/graph_state.h"
#include "private/machine_services.h"

using namespace gfx;

namespace {
struct OutlinePoint {
  int dx, dy;  // offsets of the first quadrant, dx >= 0, dy >= 0 (dy counts downwards from the top)
  bool flat;   // the outline runs mostly along x here
};

// The first quadrant of the outline by the midpoint method, from (0, ry) to (rx, 0), each point
// touching the next.
void Quadrant(int rx, int ry, std::vector<OutlinePoint>& out) {
  out.clear();
  if (ry == 0) {
    for (int x = 0; x <= rx; ++x) out.push_back({x, 0, true});
    return;
  }
  const int64_t rx2 = int64_t{rx} * rx, ry2 = int64_t{ry} * ry;
  int64_t x = 0, y = ry;
  int64_t px = 0, py = 2 * rx2 * y;
  // Decision values times 4, to stay in integers.
  int64_t p = 4 * ry2 - 4 * rx2 * ry + rx2;
  while (px < py) {
    out.push_back({static_cast<int>(x), static_cast<int>(y), true});
    ++x;
    px += 2 * ry2;
    if (p < 0) {
      p += 4 * (ry2 + px);
    } else {
      --y;
      py -= 2 * rx2;
      p += 4 * (ry2 + px - py);
    }
  }
  p = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
  while (y >= 0) {
    out.push_back({static_cast<int>(x), static_cast<int>(y), false});
    --y;
    py -= 2 * rx2;
    if (p > 0) {
      p += 4 * (rx2 - py);
    } else {
      ++x;
      px += 2 * ry2;
      p += 4 * (rx2 - py + px);
    }
  }
  // A very flat ellipse leaves the method before reaching rx: the rest is on the axis.
  for (int64_t rest = out.back().dx + 1; rest <= rx; ++rest) out.push_back({static_cast<int>(rest), 0, true});
}

struct Arc {
  bool full;
  double start, length;  // degrees, start in [0, 360)
};

Arc MakeArc(int startAngle, int endAngle) {
  Arc a{};
  a.start = ((startAngle % 360) + 360) % 360;
  if (endAngle == startAngle) return a;
  const int length = (((endAngle - startAngle) % 360) + 360) % 360;
  a.length = length == 0 ? 360 : length;
  a.full = a.length == 360;
  return a;
}

// The angle of the point at offset (ox, oy) from the centre (oy downwards).
double AngleOf(int ox, int oy, int rx, int ry) {
  const double a = rx > 0 && ry > 0 ? std::atan2(-static_cast<double>(oy) * rx, static_cast<double>(ox) * ry)
                                    : std::atan2(-static_cast<double>(oy), static_cast<double>(ox));
  const double degrees = a * 180.0 / M_PI;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

bool InArc(const Arc& arc, double angle) {
  if (arc.full) return true;
  double d = angle - arc.start;
  if (d < 0) d += 360.0;
  return d <= arc.length + 1e-9;
}

// The end point of an arc at the given angle.
void EndPoint(int cx, int cy, int angle, int rx, int ry, int& x, int& y) {
  const double a = angle * M_PI / 180.0;
  x = cx + static_cast<int>(std::lround(rx * std::cos(a)));
  y = cy - static_cast<int>(std::lround(ry * std::sin(a)));
}

std::vector<OutlinePoint> outline;

void DrawArc(int cx, int cy, const Arc& arc, int startAngle, int rx, int ry) {
  const uint8_t ink = Ink(state.colour);
  if (!arc.full && arc.length == 0) {
    int x, y;
    EndPoint(cx, cy, startAngle, rx, ry, x, y);
    PlotWide(x, y, ink, true);
    return;
  }
  Quadrant(rx, ry, outline);
  for (const OutlinePoint& p : outline) {
    const int mirrors[4][2] = {{p.dx, -p.dy}, {-p.dx, -p.dy}, {-p.dx, p.dy}, {p.dx, p.dy}};
    for (int m = 0; m < 4; ++m) {
      const int ox = mirrors[m][0], oy = mirrors[m][1];
      // Points on an axis have one mirror image, not two.
      if ((p.dx == 0 && (m == 1 || m == 2)) || (p.dy == 0 && (m == 2 || m == 3))) continue;
      if (arc.full || InArc(arc, AngleOf(ox, oy, rx, ry))) PlotWide(cx + ox, cy + oy, ink, p.flat);
    }
  }
}

// Fills the inside of the outline that lies within the arc's angles with the fill style.
void FillSector(int cx, int cy, const Arc& arc, int rx, int ry) {
  Quadrant(rx, ry, outline);
  std::vector<int> halfWidth(static_cast<size_t>(ry) + 1, 0);
  for (const OutlinePoint& p : outline) halfWidth[p.dy] = std::max(halfWidth[p.dy], p.dx);
  const int top = std::max(cy - ry, 0), bottom = std::min(cy + ry, Height() - 1);
  for (int y = top; y <= bottom; ++y) {
    const int oy = y - cy, hw = halfWidth[std::abs(oy)];
    if (arc.full) {
      FillSpan(y, cx - hw, cx + hw);
      continue;
    }
    const int left = std::max(cx - hw, 0), right = std::min(cx + hw, Width() - 1);
    uint8_t* row = Row(y);
    for (int x = left; x <= right; ++x)
      if ((x == cx && oy == 0) || InArc(arc, AngleOf(x - cx, oy, rx, ry))) row[x] = FillPixel(x, y);
  }
}

int Radius(int r) { return std::clamp(r, 0, 32767); }

// The vertical radius of a circle of radius r: r * Xasp / Yasp, rounded.
int CircleYRadius(int r) {
  uint16_t xasp, yasp;
  GetAspectRatio(xasp, yasp);
  return static_cast<int>((int64_t{r} * xasp + yasp / 2) / yasp);
}
}  // namespace

void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  if (!GraphicsOpen()) return;
  DrawArc(Clamp16(x), Clamp16(y), MakeArc(startAngle, endAngle), startAngle, Radius(xRadius), Radius(yRadius));
  mach::DisplayTouched();
}

void Circle(int x, int y, int radius) {
  if (!GraphicsOpen()) return;
  const int r = Radius(radius);
  DrawArc(Clamp16(x), Clamp16(y), MakeArc(0, 360), 0, r, CircleYRadius(r));
  mach::DisplayTouched();
}

// The sector filled with the fill style, then its arc and its two radii in the current colour.
void PieSlice(int x, int y, int startAngle, int endAngle, int radius) {
  if (!GraphicsOpen()) return;
  const int cx = Clamp16(x), cy = Clamp16(y), rx = Radius(radius), ry = CircleYRadius(rx);
  const Arc arc = MakeArc(startAngle, endAngle);
  if (arc.full || arc.length > 0) FillSector(cx, cy, arc, rx, ry);
  DrawArc(cx, cy, arc, startAngle, rx, ry);
  int ex, ey;
  EndPoint(cx, cy, startAngle, rx, ry, ex, ey);
  SolidLine(cx, cy, ex, ey);
  EndPoint(cx, cy, endAngle, rx, ry, ex, ey);
  SolidLine(cx, cy, ex, ey);
  mach::DisplayTouched();
}
