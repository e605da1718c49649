// Leg lines and bearings of recorded flights.
#include "flight_legs.h"

#include <cmath>
#include <cstdlib>

#include "kit_math.h"

// Turns the two ends of a leg into a bearing, a line in 1/128 steps of slope and a pose number.
// PrepareLeg moves the start one pixel right when both ends share x, and everything after that,
// its call to Bearing included, works from the moved start.
int Bearing(int x1, int y1, int x2, int y2) {
  if (x2 == x1) return 0;
  const int a = static_cast<int>(
      Round(std::atan(static_cast<double>(y2 - y1) / static_cast<double>(x2 - x1)) * 180.0 / M_PI));
  if (x1 < x2) return 180 - a;
  return a < 0 ? -a : 360 - a;
}

LegLine PrepareLeg(int x1, int y1, int x2, int y2) {
  LegLine leg{};
  if (x2 == x1) x1 += 1;
  leg.startX = x1;
  double m = static_cast<double>(y2 - y1) / static_cast<double>(x2 - x1);
  const bool steep = m > 1 || m < -1;
  int d;
  if (steep) {
    m = 1 / m;
    d = y2 > y1 ? 1 : -1;
  } else {
    d = x2 > x1 ? 1 : -1;
  }
  leg.backward = d == -1;
  const int g = m < 0 ? -1 : 1;
  // Inverting a steep slope has brought it within 1, so q is at most 128 and fits its byte.
  const long q = Round(std::fabs(m) * 128);
  const double mq = g * static_cast<double>(q) / 128.0;
  long c;
  if (!steep) {
    c = Round(y2 - x2 * mq);
    leg.alongX = true;
  } else {
    c = Round(x2 - y2 * mq);
    leg.alongX = false;
  }
  leg.subtract = (c < 0) != (g == -1);
  leg.intercept = static_cast<uint16_t>(std::labs(c));
  leg.slope = static_cast<uint8_t>(q);
  // The extra 12 degrees roughly centre the 22.5-degree sectors: a move right gives 180 + 192 =
  // 372, wrapped to 12, so pose 0.
  int a = Bearing(x1, y1, x2, y2) + 180 + 12;
  while (a > 360) a -= 360;
  int pose = a * 16 / 360;
  if (pose == 16) pose = 15;
  leg.pose = static_cast<uint8_t>(pose);
  return leg;
}
