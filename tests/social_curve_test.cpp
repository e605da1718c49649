// The arithmetic of the distance curve, in process: the numbers as written and typed, the gap between
// the pupil's line and the curve with its error, and the questions of the curve reading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "curve_arithmetic.h"
#include "dance_model.h"
#include "kit_state.h"

namespace {

// The graph of a screen whose design and screen coordinates are the same.
class CurveArithmetic : public ::testing::Test {
 protected:
  void SetUp() override {
    XScale = 1;
    YScale = 1;
    PrepareCurveTable();
  }
  // The curve's vertices i and after, as the pupil would place them exactly.
  static GraphPoint Vertex(int i) { return {CurveTable[i].x, CurveTable[i].y}; }
};

TEST(CurveNumbers, TenthsAreWrittenWithADecimalCommaAndALeadingZero) {
  struct Case {
    int n;
    const char* text;
  };
  for (const Case& c : {Case{5, "0,5"}, Case{0, "0,0"}, Case{23, "2,3"}, Case{61, "6,1"}, Case{100, "10,0"}})
    EXPECT_EQ(FormatTenths(c.n), c.text) << c.n;
}

TEST(CurveNumbers, NumbersConvertInTheFormsAPupilTypesThem) {
  struct Case {
    const char* text;
    bool converts;
    double value;
  };
  for (const Case& c : {Case{"4.3", true, 4.3}, Case{"-2", true, -2}, Case{"+7.95", true, 7.95}, Case{"1E1", true, 10},
                        Case{"2,3", true, 2.3}, Case{".5", true, 0.5}, Case{",5", true, 0.5}, Case{"5.", true, 5},
                        Case{"5,", true, 5}, Case{"-.5", true, -0.5}, Case{"-3,", true, -3},
                        Case{"", false, 0}, Case{".", false, 0}, Case{",", false, 0}, Case{"-,", false, 0},
                        Case{"1,2,3", false, 0}, Case{"1.2.3", false, 0}, Case{"1,2.3", false, 0}, Case{"2X", false, 0},
                        Case{"4 ", false, 0}, Case{"-", false, 0}, Case{"S", false, 0}}) {
    double v = -99;
    EXPECT_EQ(TextToReal(c.text, v), c.converts) << "[" << c.text << "]";
    if (c.converts) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST_F(CurveArithmetic, PointsOnTheCurveGiveNoError) {
  GraphPoint on[4] = {Vertex(0), Vertex(1), Vertex(2), Vertex(3)};
  int lines = 0;
  static int* counted;
  counted = &lines;
  EXPECT_EQ(WalkCurveGap(on, 4, [](const GapLine& g) {
              ++*counted;
              EXPECT_EQ(g.yu, g.yc) << g.x;
            }),
            0);
  // x 305 to 374, the ends shared by two segments (325 and 350) visited twice.
  EXPECT_EQ(lines, 72);
}

TEST_F(CurveArithmetic, NoSampleNoErrorAndTheDivisorCountsOneMore) {
  GraphPoint one[1] = {{350, 150}};
  EXPECT_EQ(WalkCurveGap(one, 1, nullptr), 0);
  // Two points with the same x: no x lies between them.
  GraphPoint same[2] = {{350, 150}, {350, 250}};
  EXPECT_EQ(WalkCurveGap(same, 2, nullptr), 0);
  // One sample at x 326, where the curve stands 111 above the axis (y 189), the pupil's line 111
  // above it: a gap of 100 % over one sample, divided by two.
  GraphPoint single[2] = {{326, 78}, {327, 78}};
  int seen = 0;
  static int* counted;
  counted = &seen;
  EXPECT_EQ(WalkCurveGap(single, 2, [](const GapLine& g) {
              ++*counted;
              EXPECT_EQ(g.x, 326);
              EXPECT_EQ(g.yc, 189);
            }),
            50);
  EXPECT_EQ(seen, 1);
}

TEST_F(CurveArithmetic, TheGapIsMeasuredOnlyWhereThePupilsLineReaches) {
  // A line from 10 pixels under the curve at 1 km to 10 under it at 2 km (the curve from y 210 to 234).
  GraphPoint under[2] = {{350, 220}, {400, 244}};
  static int lo, hi;
  lo = 1000;
  hi = 0;
  const int error = WalkCurveGap(under, 2, [](const GapLine& g) {
    lo = std::min(lo, g.x);
    hi = std::max(hi, g.x);
    EXPECT_GT(g.yu, g.yc);  // below the curve: the dotted yellow side
  });
  EXPECT_EQ(lo, 350);
  EXPECT_EQ(hi, 399);
  // 6 to 10 pixels under a curve 66 to 90 pixels high: about 10 %.
  EXPECT_GE(error, 9);
  EXPECT_LE(error, 12);
}

TEST(CurveNumbers, PointsAreSortedByDistanceWithTheirTempo) {
  GraphPoint p[4] = {{500, 1}, {300, 2}, {450, 3}, {300, 4}};
  SortByX(p, 4);
  EXPECT_EQ(p[0].x, 300);
  EXPECT_EQ(p[1].x, 300);
  EXPECT_EQ(p[0].y + p[1].y, 6);
  EXPECT_EQ(p[2].x, 450);
  EXPECT_EQ(p[2].y, 3);
  EXPECT_EQ(p[3].y, 1);
}

TEST(CurveReading, AFlowerAt2Point3KmIsAnsweredWithin30Percent) {
  const ReadingQuestion turns = AskedFor(1, 23);
  EXPECT_NEAR(turns.answer, 6.12, 1e-9);
  EXPECT_STREQ(turns.unit, " t.");
  EXPECT_EQ(turns.shownValue, 23);
  // Accepted strictly between 4.284 and 7.956.
  for (double typed : {4.29, 6.12, 7.95}) EXPECT_TRUE(ReadingAnswerRight(typed, turns.answer)) << typed;
  for (double typed : {4.28, 7.96, 0.0, 61.2}) EXPECT_FALSE(ReadingAnswerRight(typed, turns.answer)) << typed;

  // The same flower asked the other way: the dance of 6.1 turns, 2.3 km expected.
  const ReadingQuestion distance = AskedFor(6, 23);
  EXPECT_DOUBLE_EQ(distance.answer, 2.3);
  EXPECT_EQ(distance.shownValue, 61);
  EXPECT_STREQ(distance.unit, " km");
  EXPECT_TRUE(ReadingAnswerRight(1.7, distance.answer));
  EXPECT_FALSE(ReadingAnswerRight(1.6, distance.answer));
}

TEST(CurveReading, QuestionsLieOnTheGraphAndChangeByMoreThanAKilometre) {
  for (int draw = 0; draw < 50; ++draw) {
    int16_t q[ReadingQuestions];
    DrawReadingQuestions(q);
    for (int k = 0; k < ReadingQuestions; ++k) {
      EXPECT_GE(q[k], 3);
      EXPECT_LE(q[k], 52);
      if (k > 0) {
        EXPECT_GT(std::abs(q[k] - q[k - 1]), 10);
      }
    }
  }
}

}  // namespace
