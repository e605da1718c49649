// The dance model of sociale, in process: the sun, the sectors and the round dance, the dance tempo,
// the hour label, the chart, the command line, the calibration's arithmetic and the launcher text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <string>
#include <vector>

#include "dance_chart.h"
#include "dance_figure.h"
#include "dance_model.h"
#include "flights.h"
#include "harness.h"
#include "kit_state.h"
#include "calibration.h"
#include "launcher.h"
#include "sociale_start.h"
#include "terrain.h"
#include "timing.h"

namespace {

// The terrain of a 640 x 350 screen: the hive at (459, 175), aspect 0.775, an exact machine.
class DanceModel : public ::testing::Test {
 protected:
  void SetUp() override {
    HiveX = 459;
    HiveY = 175;
    Aspect = 0.775;
    SpeedFactor = 1;
    TimingWord = 0;
  }
};

TEST_F(DanceModel, TheSunStandsAtItsHourForEachOrientation) {
  struct Case {
    char letter;
    int hour, angle;
  };
  for (const Case& c : {Case{'S', 12, -270}, Case{'N', 12, -90}, Case{'O', 5, -75}, Case{'E', 12, -360},
                        Case{'S', 6, -180}, Case{'S', 18, -360}, Case{'O', 20, -300}})
    EXPECT_EQ(SunAngleFor(c.letter, c.hour), c.angle) << c.letter << " " << c.hour;
}

TEST_F(DanceModel, AFlowerIsLocatedCounterClockwiseFromTheRight) {
  struct Case {
    int x, y, angle, distance;
  };
  // Straight above, the hive itself, due right, up-left, down-left, down-right (the vertical corrected by the
  // aspect, the distance a multiple of 3).
  for (const Case& c : {Case{459, 100, 90, 96}, Case{459, 175, 270, 0}, Case{559, 175, 360, 99},
                        Case{400, 130, 135, 84}, Case{400, 220, 225, 84}, Case{500, 220, 305, 72}}) {
    int angle = 0, distance = 0;
    LocateFromHive(c.x, c.y, angle, distance);
    EXPECT_EQ(angle, c.angle) << c.x << "," << c.y;
    EXPECT_EQ(distance, c.distance) << c.x << "," << c.y;
  }
  // The tempo for that flower, 80 pixels a kilometre: 99 pixels is 1.24 km, 4.3 half-turns.
  int angle = 0, distance = 0;
  LocateFromHive(559, 175, angle, distance);
  EXPECT_EQ(FlightDelay, StepDelay(TurnsFor(99 / 80.0)));
}

TEST_F(DanceModel, SectorsFollowTheAngleBetweenFlowerAndSun) {
  struct Case {
    int angle, distance, sun;
    uint8_t sector;
  };
  for (const Case& c : {Case{90, 96, 90, 4}, Case{90, 96, -270, 4}, Case{360, 99, -270, 0}, Case{360, 99, 90, 0},
                        Case{348, 60, 90, 15},   // v = 360: sector 15, not 16
                        Case{349, 60, 90, 0},    // v = 361 wraps to 1
                        Case{180, 60, -270, 8}, Case{270, 60, -90, 4}, Case{90, 60, -90, 12},
                        Case{0 + 1, 24, -270, RoundDance}, Case{200, 0, -90, RoundDance},
                        Case{90, 27, -270, 4}})
    EXPECT_EQ(SectorFor(c.angle, c.distance, c.sun), c.sector) << c.angle << " " << c.distance << " " << c.sun;
  // On the screen: 8 pixels beside the hive, in any direction, is the round dance.
  DanceState.SunAngle = -270;
  for (const int d : {-8, 8})
    for (const auto& [x, y] : {std::pair<int, int>{HiveX + d, HiveY}, std::pair<int, int>{HiveX, HiveY + d}})
      EXPECT_EQ(DanceSector(x, y), RoundDance) << x << "," << y;
  EXPECT_EQ(DanceSector(HiveX, HiveY - 100), 4);
}

TEST_F(DanceModel, NeighboursWrapAndTheRoundDanceHasNone) {
  EXPECT_TRUE(SameOrNeighbour(15, 0));
  EXPECT_TRUE(SameOrNeighbour(1, 0));
  EXPECT_TRUE(SameOrNeighbour(0, 15));
  EXPECT_TRUE(SameOrNeighbour(14, 15));
  EXPECT_FALSE(SameOrNeighbour(2, 0));
  EXPECT_FALSE(SameOrNeighbour(RoundDance, 0));
  EXPECT_FALSE(SameOrNeighbour(0, RoundDance));
  EXPECT_TRUE(SameOrNeighbour(RoundDance, RoundDance));
}

TEST_F(DanceModel, TurnsAreReadOffTheDanceTable) {
  struct Case {
    double km, turns;
  };
  // The curve starts at 100 m: nearer flowers get its first value.
  for (const Case& c : {Case{0, 9.1}, Case{-1, 9.1}, Case{0.1, 9.1}, Case{0.5, 5.6}, Case{0.25, 7.7875},
                        Case{7.0, 1.6}, Case{6.0, 1.8}, Case{1.0, 4.5}, Case{2.3, 3.06}, Case{0.3, 7.35}})
    EXPECT_NEAR(TurnsFor(c.km), c.turns, 1e-9) << c.km;
  PrepareCurveTable();
  EXPECT_EQ(CurveTable[0].x, 305);
  EXPECT_EQ(CurveTable[0].y, 118);
  EXPECT_EQ(CurveTable[12].x, 600);
  EXPECT_EQ(CurveTable[12].y, 264);
}

// The figures built for a distance from the recordings of dirtout.bin, played in steps of 2 pixels at
// the scale of the comb: every one stays on the free part of the comb, the run gets more swings the
// farther the flower, and the step that gives each figure its curve's rate stays the same within a few
// per cent (the scout keeps her waggle rate).
TEST_F(DanceModel, FiguresForADistanceKeepTheirWaggleRateAndStayOnTheComb) {
  std::string file = harness::ReadFile(harness::PackageProgram("dirtout.bin"));
  ASSERT_GT(file.size(), 3000u);
  std::vector<uint8_t> bytes(file.begin(), file.end());
  static uint8_t figure[FigureRecordBytes];
  StepSize = 2;
  double fastest = 1e9, slowest = 0;
  for (const double km : {0.2, 0.5, 1.0, 2.0, 3.0, 4.5, 6.0, 6.1}) {
    int legs = 0, swingDelays = 0, swingCount = 0;
    for (int sector = 0, at = 0; sector < 16; at += 13 * bytes[at] + 6, ++sector) {
      BuildWaggleFigure(bytes.data() + at, km, figure);
      PathBuffer = figure;
      PathBytes = FigureRecordBytes;
      PathOffset = 0;
      ParsePaths();
      PreparePaths(0, 0, 1.0, 1.0);
      for (int j = 0; j <= SegmentCount; ++j) {
        // The 9 x 9 bee at each waypoint within the comb (18, 123)-(190, 188).
        EXPECT_GE(Waypoints[0][j].x, 18) << km << " " << sector;
        EXPECT_LE(Waypoints[0][j].x + 8, 190) << km << " " << sector;
        EXPECT_GE(Waypoints[0][j].y, 123) << km << " " << sector;
        EXPECT_LE(Waypoints[0][j].y + 8, 188) << km << " " << sector;
      }
      const double ms = StepMsFor(km, 2);
      fastest = std::min(fastest, ms);
      slowest = std::max(slowest, ms);
      EXPECT_NEAR(TourDelays(0) * ms / 2000, 30 / (2 * TurnsFor(km)), 1e-9);
      // Every full swing of the run (not the half swings at its ends) the same in every figure.
      const int swings = SegmentCount / 2 - ReturnLegs;
      for (int s = 1; s + 1 < swings; ++s) {
        swingDelays += LegDelays(0, s);
        ++swingCount;
      }
      if (sector == 4) {
        EXPECT_GT(SegmentCount, legs) << km;
        legs = SegmentCount;
      }
    }
    EXPECT_NEAR(static_cast<double>(swingDelays) / swingCount, 1.9, 0.15) << km;
  }
  EXPECT_LT(slowest / fastest, 1.15) << fastest << " to " << slowest << " ms a step";
}

// A damaged recording whose run ends where it starts has no direction: it is danced straight up,
// every waypoint a number (UndefinedBehaviorSanitizer stops the test on a NaN turned into a whole).
TEST_F(DanceModel, ARecordingWhoseRunHasNoLengthIsDancedStraightUp) {
  std::string file = harness::ReadFile(harness::PackageProgram("dirtout.bin"));
  ASSERT_GT(file.size(), 60u);
  std::vector<uint8_t> bytes(file.begin(), file.end());
  std::copy(bytes.begin() + 2, bytes.begin() + 6, bytes.begin() + 2 + 13 * 3);  // waypoint 3 := 0
  static uint8_t figure[FigureRecordBytes];
  StepSize = 2;
  BuildWaggleFigure(bytes.data(), 1.0, figure);
  PathBuffer = figure;
  PathBytes = FigureRecordBytes;
  PathOffset = 0;
  ParsePaths();
  PreparePaths(0, 0, 1.0, 1.0);
  ASSERT_GT(SegmentCount, 2);
  // The run goes up the screen: its end above its start.
  EXPECT_LT(Waypoints[0][3].y, Waypoints[0][0].y);
}

TEST_F(DanceModel, TheHourLabelCoversALongerOne) {
  EXPECT_EQ(HourLabel(9).view(), "\x85 9 h ");
  EXPECT_EQ(HourLabel(10).view(), "\x85 10 h");
  EXPECT_EQ(HourLabel(20).view(), "\x85 20 h");
}

TEST_F(DanceModel, ChartCellsStandForTheirRecordings) {
  const int expected[4][4] = {{4, 3, 2, 1}, {0, 15, 14, 13}, {12, 11, 10, 9}, {8, 7, 6, 5}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(ChartRecording(r, c), expected[r][c]) << r << "," << c;
}

TEST(SocialeCommandLine, DataDirectoryAndMode) {
  struct Case {
    std::vector<std::string> args;
    std::string path, mode;
  };
  for (const Case& c : {Case{{}, ".\\", ""}, Case{{"a"}, ".\\", "A"}, Case{{"A"}, ".\\", "A"},
                        Case{{"C:\\X\\", "A"}, "C:\\X\\", "A"}, Case{{"C:\\X\\"}, "C:\\X\\", ""},
                        Case{{"C:\\X\\", "a", "b"}, "C:\\X\\", ""}, Case{{"C:\\X\\", "ab"}, "C:\\X\\", "AB"},
                        Case{{"C:\\X"}, "C:\\X\\", ""}, Case{{"A:"}, "A:", ""}, Case{{""}, ".\\", ""}}) {
    const SocialeArguments a = ReadSocialeArguments(c.args);
    EXPECT_EQ(a.dataPath.view(), c.path) << c.args.size();
    EXPECT_EQ(a.mode.view(), c.mode) << c.args.size();
  }
}

TEST(SocialeCalibration, ElapsedTimeCountsSecondsAndHundredthsOnly) {
  EXPECT_EQ(CalibrationHundredths(10, 50, 12, 20), 170);
  EXPECT_EQ(CalibrationHundredths(59, 90, 0, 10), 20);   // over the minute
  EXPECT_EQ(CalibrationHundredths(10, 0, 40, 0), 3000);  // a minute and a half: the minute is lost
  EXPECT_EQ(CalibrationHundredths(30, 0, 30, 0), 0);
}

TEST(SocialeCalibration, ATimingWordNeverMeasuredGivesTheNormalPace) {
  SpeedFactor = 1;
  TimingWord = 0;
  ConfigRecord[CfgRecalibrate] = 0;
  const int normal = StepDelay(100);
  EXPECT_EQ(normal, 3);
  // After adapte, before the calibration: "/C" in the timing bytes, '#' in byte 99.
  TimingWord = 12099;
  ConfigRecord[CfgRecalibrate] = '#';
  EXPECT_EQ(MeasuredTiming(), 0);
  EXPECT_EQ(StepDelay(100), normal);
  // Measured: the drawing time is taken off.
  TimingWord = 1000;
  ConfigRecord[CfgRecalibrate] = 0;
  EXPECT_EQ(MeasuredTiming(), 1000);
  EXPECT_EQ(StepDelay(100), 2);
}

TEST(SocialeLauncher, TextIsExact) {
  EXPECT_EQ(LauncherText("C:\\X\\"), "@echo off\r\nCLS\r\nC:\\X\\APIVOL.EXE C:\\X\\\r\n");
  EXPECT_EQ(LauncherText(".\\"), "@echo off\r\nCLS\r\n.\\APIVOL.EXE .\\\r\n");
}

}  // namespace

namespace {

// The flight writer on the dances' scenario changed by `edit`: its exit status and what it said.
struct Written {
  int status;
  std::string message;
};
Written WriteDances(const std::function<void(std::string&)>& edit) {
  std::string text = harness::ReadFile(harness::SourcePath("data/flights/dirtout.txt"));
  edit(text);
  const std::string dir = harness::TempDir("dirtout");
  harness::WriteFile(dir + "/dirtout.txt", text);
  const std::string command =
      std::string(MAKE_FLIGHTS) + " " + dir + "/dirtout.txt " + dir + "/dirtout.bin 2> " + dir + "/err.txt";
  const int status = std::system(command.c_str());
  return {status, harness::ReadFile(dir + "/err.txt")};
}

// The bee line of the record of sector k.
size_t BeeLineOf(const std::string& text, int k) {
  const size_t at = text.find(k == 16 ? std::string("# the round dance") : "# sector " + std::to_string(k) + ":");
  return text.find("bee ", at);
}

TEST(SocialeDances, TheWriterChecksEachRunAgainstItsSector) {
  EXPECT_EQ(WriteDances([](std::string&) {}).status, 0);
  // The recordings of sectors 0 and 4 swapped: the run of record 0 points straight up.
  const Written swapped = WriteDances([](std::string& t) {
    const size_t a = BeeLineOf(t, 0), b = BeeLineOf(t, 4);
    const size_t ae = t.find('\n', a), be = t.find('\n', b);
    const std::string first = t.substr(a, ae - a), second = t.substr(b, be - b);
    t.replace(b, be - b, first);
    t.replace(a, ae - a, second);
  });
  EXPECT_NE(swapped.status, 0);
  EXPECT_NE(swapped.message.find("danse 0 : la course pointe dans le secteur 4"), std::string::npos) << swapped.message;
  // A dance whose return loops stay on one side of the run is no figure of eight.
  const Written oneSided = WriteDances([](std::string& t) {
    const size_t a = BeeLineOf(t, 0), e = t.find('\n', a);
    t.replace(a, e - a, "bee 78,152 100,152 122,152 116,139 100,133 84,139 78,152 100,152 122,152 116,139 100,133 84,139 78,152");
  });
  EXPECT_NE(oneSided.status, 0);
  EXPECT_NE(oneSided.message.find("huit"), std::string::npos) << oneSided.message;
  // Off the comb.
  const Written off = WriteDances([](std::string& t) {
    const size_t a = BeeLineOf(t, 16), e = t.find('\n', a);
    t.replace(a, e - a, "bee 10,10 20,10 10,10");
  });
  EXPECT_NE(off.status, 0);
  EXPECT_NE(off.message.find("sort du rayon"), std::string::npos) << off.message;
}

}  // namespace
