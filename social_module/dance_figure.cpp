// The figure of eight built for a distance, and its pace.
#include "dance_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dance_model.h"
#include "flights.h"
#include "kit_math.h"
#include "kit_state.h"

namespace {

constexpr double NominalStepMs = 70;   // the pace the figure is drawn for (the player's small steps)
constexpr double SwingSeconds = 0.14;  // one swing of the run from side to side: two such steps
constexpr double SwingWidth = 9;       // pixels from one side of the run to the other
constexpr double PixelsPerStep = 2;    // what the bee walks in a step of the return
constexpr int MostSwings = (MaxLegs - 2 * ReturnLegs) / 2;

struct Vec {
  double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

Vec RecordedPoint(const uint8_t* record, int i) {
  const uint8_t* p = record + 2 + 13 * i;
  return {static_cast<double>(p[0] << 8 | p[1]), static_cast<double>(p[2] << 8 | p[3])};
}

// Half the angle that an arc of length `arc` over a chord of length `chord` subtends at its centre:
// arc / chord = a / sin a, solved by halving the interval (0, pi).
double HalfAngle(double arc, double chord) {
  const double ratio = arc / chord;
  double lo = 1e-6, hi = std::numbers::pi - 1e-6;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (mid / std::sin(mid) < ratio ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

struct Writer {
  uint8_t* out;
  int count = 0;
  void Put(Vec p) {
    uint8_t* at = out + 2 + 13 * count++;
    const int x = static_cast<int>(Round(p.x)), y = static_cast<int>(Round(p.y));
    at[0] = static_cast<uint8_t>(x >> 8);
    at[1] = static_cast<uint8_t>(x);
    at[2] = static_cast<uint8_t>(y >> 8);
    at[3] = static_cast<uint8_t>(y);
  }
};

}  // namespace

// The curve, extended beyond 6 km, would reach no tour at all near 15 km: the slowest dance is kept
// there (no terrain of the module is so large).
double TourSeconds(double km) { return 30.0 / (2 * std::max(TurnsFor(km), 1.0)); }

namespace {

// The run gets longer with its swings, at most 2 pixels forward a swing, so that its direction reads
// at a glance even for a near flower and the farthest still fits on the comb.
double RunLength(int swings, double km) { return std::min(2.0 * swings, 20 + 3.5 * km); }

// What the figure is drawn from: where its run lies, how many swings it makes, how long it is.
struct FigurePlan {
  Vec centre, along, side;
  int swings;
  double run;
};

void WriteFigure(const FigurePlan& f, double arc, uint8_t* out) {
  const double a = HalfAngle(arc, f.run);
  const double radius = f.run / (2 * std::sin(a));
  const Vec from = f.centre - (f.run / 2) * f.along;
  std::fill(out, out + FigureRecordBytes, 0);
  out[0] = static_cast<uint8_t>(2 * (f.swings + ReturnLegs));
  out[1] = 1;
  Writer w{out};
  for (const double bulge : {1.0, -1.0}) {
    // The run, swinging from side to side, on the axis at both ends.
    for (int i = 0; i < f.swings; ++i) {
      const double across = i == 0 ? 0 : (i % 2 == 1 ? 0.5 : -0.5) * SwingWidth;
      w.Put(from + (f.run * i / f.swings) * f.along + across * f.side);
    }
    // The return: an arc on one side, from the end of the run (phi = a) back to its start (-a).
    const Vec outward = bulge * f.side;
    const Vec hub = f.centre - (radius * std::cos(a)) * outward;
    for (int j = 0; j < ReturnLegs; ++j) {
      const double phi = a - 2 * a * j / ReturnLegs;
      w.Put(hub + (radius * std::cos(phi)) * outward + (radius * std::sin(phi)) * f.along);
    }
  }
  w.Put(from);
}

// The delays of the record in `out` played at the comb's own scale in steps of PixelsPerStep: all
// of them, and those of its runs. Uses the engine's tables; the buffer, the offset and the step are
// given back.
struct Delays {
  int all, runs;
};
Delays DrawnDelays(uint8_t* out, int swings) {
  uint8_t* const buffer = PathBuffer;
  const uint16_t bytes = PathBytes, offset = PathOffset;
  const int16_t step = StepSize;
  PathBuffer = out;
  PathBytes = FigureRecordBytes;
  PathOffset = 0;
  StepSize = static_cast<int16_t>(PixelsPerStep);
  ParsePaths();
  PreparePaths(0, 0, 1.0, 1.0);
  Delays d{TourDelays(0), 0};
  for (int s = 0; s < swings; ++s) d.runs += LegDelays(0, s) + LegDelays(0, swings + ReturnLegs + s);
  PathBuffer = buffer;
  PathBytes = bytes;
  PathOffset = offset;
  StepSize = step;
  return d;
}

}  // namespace

void BuildWaggleFigure(const uint8_t* recorded, double km, uint8_t* out) {
  // The recorded figure: its run is the first three legs, its first return passes waypoint 5.
  FigurePlan f;
  const Vec start = RecordedPoint(recorded, 0), end = RecordedPoint(recorded, 3);
  f.centre = 0.5 * (start + end);
  // A damaged recording whose run has no length is danced straight up.
  const double length = std::hypot(end.x - start.x, end.y - start.y);
  f.along = length > 0 ? (1 / length) * (end - start) : Vec{0, -1};
  f.side = {-f.along.y, f.along.x};
  if (Dot(f.side, RecordedPoint(recorded, 5) - f.centre) < 0) f.side = -1 * f.side;

  // The return lasts a little longer for a farther flower, the run takes the rest of the tour.
  const double tour = TourSeconds(km);
  const double back = 1.0 + 0.07 * tour;
  f.swings = std::clamp(static_cast<int>(Round((tour - back) / SwingSeconds)), 1, MostSwings);

  f.run = RunLength(f.swings, km);
  // The swings are counted so that the runs take their time at the nominal step, then the returns
  // are sized so that the figure takes its two tours.
  const double wanted = 2 * tour * 1000 / NominalStepMs, wantedRuns = 2 * (tour - back) * 1000 / NominalStepMs;
  double arc = std::max(back * 1000 / NominalStepMs * PixelsPerStep, f.run * 1.05);
  for (int i = 0; i < 4; ++i) {
    WriteFigure(f, arc, out);
    const int runs = std::max(DrawnDelays(out, f.swings).runs, 1);
    f.swings = std::clamp(static_cast<int>(Round(f.swings * wantedRuns / runs)), 1, MostSwings);
    f.run = RunLength(f.swings, km);
  }
  double best = arc, bestMiss = 1e9;
  for (int i = 0; i < 12 && bestMiss > 1; ++i) {
    WriteFigure(f, arc, out);
    const double missing = wanted - DrawnDelays(out, f.swings).all;
    if (std::abs(missing) < bestMiss) {
      bestMiss = std::abs(missing);
      best = arc;
    }
    arc = std::max(arc + missing * PixelsPerStep / 2 * 0.7, f.run * 1.05);
  }
  WriteFigure(f, best, out);
}

double StepMsFor(double km, int tours) {
  const int delays = std::max(TourDelays(0), 1);
  return tours * TourSeconds(km) * 1000 / delays;
}
