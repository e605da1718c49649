// The arithmetic of the distance curve: the numbers as the pupil reads and types them, the gap
// between the pupil's line and the true curve, and the questions of the curve reading.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A point of the graph in design coordinates (x 300..600 for 0..6 km, y 300..100 for 0..20 turns).
struct GraphPoint {
  int16_t x, y;
};

// n tenths as the pupil reads them, in the French form of the graph's labels: the decimal digits of n
// with a comma before the last one, a "0" put in front below 10: 5 gives "0,5", 23 "2,3", 100 "10,0".
std::string FormatTenths(int n);
// A number the pupil typed, written back in the same form: its decimal point, if any, as a comma.
std::string WithDecimalComma(std::string_view number);

// A number as a pupil types it: an optional sign, then digits with at most one decimal point or comma,
// digits on at least one side of it (".5", "5.", ",5" and "2,3" are numbers), optionally an exponent;
// nothing else (no blank). False when the text does not convert.
bool TextToReal(std::string_view text, double& value);

// Sorts the points by increasing x, each y going with its x.
void SortByX(GraphPoint* points, int count);

// One vertical line of the gap at x: the pupil's line at yu, the curve at yc (design coordinates).
struct GapLine {
  int x, yu, yc;
};
using GapVisitor = void (*)(const GapLine& line);
// Walks the gap between the pupil's line through the sorted points and the curve (CurveTable): for
// every design x of every curve segment (the shared end of two segments twice) that lies between two
// consecutive points x_j <= x < x_(j+1), one sample. `visit` (when given) draws each. Returns the
// error in percent: the mean relative gap |yu - yc| / (height of the curve above the axis), the sum
// divided by the number of samples plus one. With fewer than 2 points there is no sample and no error.
int WalkCurveGap(const GraphPoint* sorted, int count, GapVisitor visit);

// --- The curve reading

constexpr int ReadingQuestions = 10;
// The ten distances asked, in tenths of a kilometre (3..52), each more than 1 km from the one before.
void DrawReadingQuestions(int16_t q[ReadingQuestions]);

// What question k (1..10) for the distance q (tenths) asks and expects: questions 1 to 5 the turns
// per 30 seconds at that distance, 6 to 10 the distance for the turns shown.
struct ReadingQuestion {
  double answer;       // expected: turns per 30 s (1-5) or kilometres (6-10)
  int shownValue;      // the number written in the question, in tenths
  const char* unit;    // " t." or " km"
};
ReadingQuestion AskedFor(int k, int q);
// Right when |typed - answer| < 30 % of the answer.
bool ReadingAnswerRight(double typed, double answer);
