// The period of a dance seen in a series of pictures: the time after which the bee's positions repeat
// best. Shared by the tests (virtual clock) and the benchmark (real clock), which both take the time of
// each picture from the trace.
#pragma once
#include <cmath>
#include <vector>

namespace danceperiod {

struct Spot {
  double ms, x, y;  // machine time of the picture, the middle of the bee in it
};

// Pixels of the free part of the comb (640 x 350 screen) that differ between two pictures of the
// same width, and their middle: the dancing bee, against a picture taken before the dance.
struct Difference {
  int count = 0;
  double x = 0, y = 0;
};
template <typename Pixels>
Difference CombDifference(const Pixels& before, const Pixels& picture, int width) {
  Difference d;
  if (before.size() != picture.size() || before.empty()) return d;
  for (int y = 120; y <= 200; ++y)
    for (int x = 10; x <= 200; ++x) {
      const size_t at = static_cast<size_t>(y) * width + x;
      if (before[at] != picture[at]) d.x += x, d.y += y, ++d.count;
    }
  if (d.count > 0) d.x /= d.count, d.y /= d.count;
  return d;
}

// The lag, in milliseconds between lowMs and highMs, at which the bee's place differs least from her
// place that much later. The bee stands still between two pictures: her place at any time is that of
// the last picture before it, read every 10 ms. -1 when the series is shorter than highMs and a half.
inline double RepeatMs(const std::vector<Spot>& spots, double lowMs, double highMs) {
  constexpr double Grid = 10;
  if (spots.size() < 2) return -1;
  std::vector<Spot> even;
  size_t at = 0;
  for (double t = spots.front().ms; t <= spots.back().ms; t += Grid) {
    while (at + 1 < spots.size() && spots[at + 1].ms <= t) ++at;
    even.push_back(spots[at]);
  }
  const int n = static_cast<int>(even.size()), low = static_cast<int>(lowMs / Grid), high = static_cast<int>(highMs / Grid);
  if (low < 2 || high * 3 / 2 >= n) return -1;
  std::vector<double> cost(static_cast<size_t>(high) + 2, 0);
  for (int lag = low - 1; lag <= high + 1; ++lag) {
    double sum = 0;
    for (int i = 0; i + lag < n; ++i) sum += std::hypot(even[i].x - even[i + lag].x, even[i].y - even[i + lag].y);
    cost[lag] = sum / (n - lag);
  }
  int best = low;
  for (int lag = low; lag <= high; ++lag)
    if (cost[lag] < cost[best]) best = lag;
  return best * Grid;
}

}  // namespace danceperiod
