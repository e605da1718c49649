// The numbers of the distance curve, the gap between the pupil's line and the curve, the reading.
#include "curve_arithmetic.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "dance_model.h"
#include "display_setup.h"
#include "dos.h"
#include "kit_math.h"

std::string FormatTenths(int n) {
  std::string digits = std::to_string(n);
  // Pads one digit to two, so that removing the last one still leaves a digit before the comma: 5
  // becomes "05", then "0,5".
  if (n >= 0 && n < 10) digits = "0" + digits;
  const std::string tenth = digits.substr(digits.size() - 1);
  digits.pop_back();
  return digits + "," + tenth;
}

std::string WithDecimalComma(std::string_view number) {
  std::string text(number);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

bool TextToReal(std::string_view text, double& value) {
  size_t i = 0;
  auto digits = [&] {
    const size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const bool whole = digits();
  // Remembers where the point or comma stood, so that a comma can be turned into the point strtod
  // reads.
  size_t separator = std::string_view::npos;
  bool tenths = false;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    separator = i++;
    tenths = digits();
  }
  if (!whole && !tenths) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  // Anything left over, even a trailing blank, refuses the whole text.
  if (i != text.size()) return false;
  std::string number(text);
  if (separator != std::string_view::npos) number[separator] = '.';
  value = std::strtod(number.c_str(), nullptr);
  // A huge exponent such as "1e999" converts to infinity and is refused here, after value has been
  // overwritten.
  return std::isfinite(value);
}

void SortByX(GraphPoint* points, int count) {
  // Each pass carries the largest remaining x to the end; points with equal x keep their order.
  for (int pass = 0; pass + 1 < count; ++pass)
    for (int i = 0; i + 1 < count - pass; ++i)
      if (points[i].x > points[i + 1].x) std::swap(points[i], points[i + 1]);
}

namespace {
// round(y1 + (x - x1) / (x2 - x1) x (y2 - y1)) on the line through two points.
int OnLine(int x, int x1, int y1, int x2, int y2) {
  return static_cast<int>(Round(static_cast<double>(x - x1) / (x2 - x1) * (y2 - y1) + y1));
}
}  // namespace

int WalkCurveGap(const GraphPoint* sorted, int count, GapVisitor visit) {
  if (count < 2) return 0;
  double sum = 0;
  // Starting at one keeps the division defined when no x is shared: three samples of 0.2 give 0.6
  // / 4, so 15.
  int samples = 1;
  const int axis = ScaleY(300);
  for (int i = 0; i + 1 < DancePoints; ++i) {
    const CurvePointXY a = CurveTable[i], b = CurveTable[i + 1];
    for (int x = a.x; x <= b.x; ++x) {
      const int yc = OnLine(x, a.x, a.y, b.x, b.y);
      for (int j = 0; j + 1 < count; ++j) {
        const GraphPoint p = sorted[j], q = sorted[j + 1];
        // The half-open interval counts an inner point for one segment only, and skips two points
        // of equal x, for which OnLine would divide by zero.
        if (!(p.x <= x && x < q.x)) continue;
        const int yu = OnLine(x, p.x, p.y, q.x, q.y);
        if (visit) visit({x, yu, yc});
        sum += std::fabs(static_cast<double>(ScaleY(yu) - ScaleY(yc)) / (ScaleY(yc) - axis));
        ++samples;
      }
    }
  }
  return static_cast<int>(Round(sum / samples * 100));
}

void DrawReadingQuestions(int16_t q[ReadingQuestions]) {
  q[0] = static_cast<int16_t>(Random(50) + 3);
  for (int k = 1; k < ReadingQuestions; ++k) {
    // Only neighbours are compared, so a distance may come back later. After 27, the draw repeats
    // until it gives 3..16 or 38..52.
    do q[k] = static_cast<int16_t>(Random(50) + 3);
    while (std::abs(q[k] - q[k - 1]) <= 10);
  }
}

ReadingQuestion AskedFor(int k, int q) {
  const double turns = TurnsFor(q / 10.0);
  if (k <= 5) return {2 * turns, q, " t."};
  // Twice the turns, in tenths: 3.27 gives 65, shown as "6,5".
  return {q / 10.0, static_cast<int>(Round(turns * 20)), " km"};
}

// The margin follows the right answer, not the typed one: for 2.0, 1.5 passes and 2.7 fails.
bool ReadingAnswerRight(double typed, double answer) { return std::fabs(typed - answer) < 0.3 * answer; }
