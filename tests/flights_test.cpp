// The flight engine: path records read and turned into screen lines (in process), records refused,
// the player's staggered starts, stop events, crowding, waits and clean erase, and the flower field
// (run headless in the flight probe on an EGA screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "flights.h"
#include "harness.h"
#include "kit_state.h"

namespace {

// --- Records as the flight files hold them

using Tour = std::vector<std::array<int, 2>>;  // a bee's waypoints, its first and last included

// Header, 13 bytes a waypoint with only X and Y filled (the engine recomputes the rest), then X and Y
// of the very last waypoint. Consecutive bees share their boundary waypoint.
std::vector<uint8_t> RecordBytes(const std::vector<Tour>& bees) {
  const int n = static_cast<int>(bees[0].size()) - 1, k = static_cast<int>(bees.size());
  std::vector<uint8_t> out(2 + 13 * n * k + 4, 0);
  out[0] = static_cast<uint8_t>(n);
  out[1] = static_cast<uint8_t>(k);
  auto put = [&](size_t at, const std::array<int, 2>& p) {
    out[at] = static_cast<uint8_t>(p[0] >> 8);
    out[at + 1] = static_cast<uint8_t>(p[0]);
    out[at + 2] = static_cast<uint8_t>(p[1] >> 8);
    out[at + 3] = static_cast<uint8_t>(p[1]);
  };
  for (int b = 0; b < k; ++b)
    for (int j = 0; j < n; ++j) put(2 + 13 * (n * b + j), bees[b][j]);
  put(2 + 13 * n * k, bees.back().back());
  return out;
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Seven bees on rows 40 pixels apart, none near another: bee b < 6 flies right along its row from
// (10, y) to (630, y); bee 6 (the first to start) makes a short tour on the top row and ends at bee
// 0's start, so its tour is the first to end, at a step that the geometry fixes.
int RowY(int b) { return b < 6 ? 60 + 40 * b : 20; }
std::vector<Tour> Rows() {
  std::vector<Tour> bees;
  for (int b = 0; b < 6; ++b) bees.push_back({{10, RowY(b)}, {630, RowY(b)}, {10, RowY(b + 1)}});
  bees.push_back({{10, 20}, {150, 20}, {10, 60}});
  return bees;
}

// Two bees at the hive (20, 100): bee 0 makes a square tour of four legs; bee 1 waits its 185 steps,
// so that its WaitSteps tell how many steps the show has run.
std::vector<Tour> Square() {
  return {{{20, 100}, {60, 100}, {60, 60}, {20, 60}, {20, 100}},
          {{20, 100}, {100, 180}, {140, 180}, {140, 140}, {20, 100}}};
}

// Two bees at the hive (20, 200): bee 1 leaves first, at 45 degrees, and comes back; bee 0, due 15
// steps later, flies right.
std::vector<Tour> Crossing() {
  return {{{20, 200}, {500, 200}, {20, 200}}, {{20, 200}, {140, 80}, {20, 200}}};
}

// --- In process: reading and preparing records

struct Loaded {
  std::vector<uint8_t> bytes;
};

void Use(Loaded& l, uint16_t offset) {
  PathBuffer = l.bytes.data();
  PathBytes = static_cast<uint16_t>(l.bytes.size());
  PathOffset = offset;
}

// The coordinate that the stored line of leg s of bee b gives at `along` (x for a leg along x, else y).
int LineAt(int b, int s, int along) {
  const int v = along * LegSlope[b][s] / 128;
  const int c = Waypoints[b][s].intercept;
  return LegSubtract[b][s] ? std::abs(v - c) : v + c;
}

TEST(FlightPaths, LegsBecomeLinesThroughTheirEnds) {
  struct Case {
    const char* name;
    std::array<int, 2> from, to;
    int slope, intercept;
    bool alongX, backward, subtract;
    int pose;
  };
  const Case cases[] = {
      // Equal x: prepared from one pixel further right, a steep line that ends at x = 100.
      {"vertical down", {100, 50}, {100, 150}, 1, 101, false, false, true, 12},
      // |m| = 1 advances along x.
      {"45 degrees up-right", {10, 100}, {60, 50}, 128, 110, true, false, true, 2},
      {"45 degrees down-left", {60, 50}, {10, 100}, 128, 110, true, true, true, 10},
      {"right", {10, 20}, {150, 20}, 0, 20, true, false, false, 0},
      {"left, slightly down", {150, 20}, {10, 60}, 37, 63, true, true, true, 9},
      {"steep up", {20, 175}, {30, 15}, 8, 31, false, true, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l{RecordBytes({{c.from, c.to}})};
    Use(l, 0);
    ParsePaths();
    PreparePaths(0, 0, 1.0, 1.0);
    EXPECT_EQ(LegSlope[0][0], c.slope);
    EXPECT_EQ(Waypoints[0][0].intercept, c.intercept);
    EXPECT_EQ(LegAlongX[0][0], c.alongX);
    EXPECT_EQ(LegBackward[0][0], c.backward);
    EXPECT_EQ(LegSubtract[0][0], c.subtract);
    EXPECT_EQ(LegPose[0][0], c.pose);
    // The waypoint itself stays where the file has it.
    EXPECT_EQ(Waypoints[0][0].x, c.from[0]);
    EXPECT_EQ(Waypoints[0][0].y, c.from[1]);
    const int startX = c.from[0] == c.to[0] ? c.from[0] + 1 : c.from[0];
    if (c.alongX) {
      EXPECT_NEAR(LineAt(0, 0, startX), c.from[1], 1);
      EXPECT_NEAR(LineAt(0, 0, c.to[0]), c.to[1], 1);
    } else {
      EXPECT_NEAR(LineAt(0, 0, c.from[1]), startX, 1);
      EXPECT_NEAR(LineAt(0, 0, c.to[1]), c.to[0], 1);
    }
  }
}

TEST(FlightPaths, ForagersMapOntoTheFieldAndComeHome) {
  Loaded l{Bytes(harness::ReadFile(harness::PackageProgram("A7P5.bin")))};
  ASSERT_GT(l.bytes.size(), 139u);
  Use(l, 139);
  ParsePaths();
  EXPECT_EQ(SegmentCount, 5);
  EXPECT_EQ(BeeCount, 7);
  for (int b = 0; b < 7; ++b) EXPECT_TRUE(PoseToggle[b]);
  // The foraging module on EGA: offset (80, 40), factors 1.5 x 639 / 640 and 1.5 x 349 / 350.
  XScale = 639.0 / 640.0;
  YScale = 349.0 / 350.0;
  PreparePaths(80, 40, 1.5 * XScale, 1.5 * YScale);
  // File (20, 43), bee 0's first flower: round(29.95) + 80, round(64.32) + 40.
  EXPECT_EQ(Waypoints[0][1].x, 110);
  EXPECT_EQ(Waypoints[0][1].y, 104);
  // File (1, 97), the hive: every bee starts and ends there.
  for (int b = 0; b < 7; ++b) {
    EXPECT_EQ(Waypoints[b][0].x, 81) << b;
    EXPECT_EQ(Waypoints[b][0].y, 185) << b;
    EXPECT_EQ(Waypoints[b][5].x, 81) << b;
    EXPECT_EQ(Waypoints[b][5].y, 185) << b;
  }
}

TEST(FlightPaths, RecordsBackToBackShareTheLastWaypointsBytes) {
  // Two one-bee records as in the dance file: the second starts 13 x n + 6 bytes after the first,
  // over the 9 unused bytes of the first one's last waypoint; the second ends at the end of the data.
  const std::vector<uint8_t> first = RecordBytes({{{300, 2}, {258, 40}, {300, 2}}});
  const std::vector<uint8_t> second = RecordBytes({{{500, 100}, {520, 90}, {510, 60}, {500, 100}}});
  ASSERT_EQ(first.size(), 13u * 2 + 6);
  Loaded l{first};
  l.bytes.insert(l.bytes.end(), second.begin(), second.end());
  Use(l, 0);
  ParsePaths();
  EXPECT_EQ(SegmentCount, 2);
  EXPECT_EQ(BeeCount, 1);
  EXPECT_EQ(Waypoints[0][1].x, 258);  // high byte first
  EXPECT_EQ(Waypoints[0][2].x, 300);
  EXPECT_EQ(Waypoints[0][2].y, 2);
  Use(l, static_cast<uint16_t>(first.size()));
  ParsePaths();
  EXPECT_EQ(SegmentCount, 3);
  EXPECT_EQ(Waypoints[0][2].x, 510);
  EXPECT_EQ(Waypoints[0][3].y, 100);
}

TEST(FlightPaths, FlightDelayIsNeverNegative) {
  struct Case {
    uint16_t timing;
    double speedFactor, speed;
    int delay;
  };
  const Case cases[] = {
      {0, 1, 120, 3},
      {1000, 1, 100, 2},
      {0, 2, 5, 126},
      // The machine's drawing time exceeds the step: no wait instead of 65 seconds.
      {3000, 1, 120, 0},
      {60000, 2, 5, 0},
  };
  for (const Case& c : cases) {
    TimingWord = c.timing;
    SpeedFactor = c.speedFactor;
    SetFlightDelay(c.speed);
    EXPECT_EQ(FlightDelay, c.delay) << c.timing << " " << c.speed;
  }
}

// --- Headless in the flight probe

struct BeeState {
  int x, y, leg, wait, blocked;
};

struct FlightRun {
  harness::Run run;
  std::map<std::string, std::string> values;  // the last value of each name in probe.txt
  std::string Value(const std::string& name) const {
    const auto it = values.find(name);
    return it == values.end() ? "" : it->second;
  }
  int Int(const std::string& name) const { return std::stoi(Value(name)); }
  BeeState Bee(int b) const {
    BeeState s{};
    std::sscanf(Value("bee" + std::to_string(b)).c_str(), "%d,%d,%d,%d,%d", &s.x, &s.y, &s.leg, &s.wait,
                &s.blocked);
    return s;
  }
};

// Runs the probe in a fresh directory holding the glyph font, A7P5.bin and the given files.
FlightRun RunFlight(std::map<std::string, std::string> env, const std::string& script,
                    const std::map<std::string, std::vector<uint8_t>>& files = {}) {
  const std::string work = harness::TempDir("flights");
  for (const char* name : {"figabz.bin", "A7P5.bin"})
    harness::WriteFile(work + "/" + name, harness::ReadFile(harness::PackageProgram(name)));
  for (const auto& [name, bytes] : files) harness::WriteFile(work + "/" + name, Text(bytes));
  harness::Options o;
  o.program = harness::TestProgram("flight_probe");
  o.script = script;
  o.workDir = work;
  o.env = env;
  FlightRun r;
  r.run = harness::RunHeadless(o);
  for (const auto& [name, values] : harness::ReadReport(work + "/probe.txt")) r.values[name] = values.back();
  return r;
}

TEST(FlightRecords, RecordsThatDoNotFitAreRefused) {
  const std::vector<uint8_t> eightBees = RecordBytes(std::vector<Tour>(8, Tour{{10, 10}, {20, 20}, {10, 10}}));
  const std::vector<uint8_t> tooManyLegs = RecordBytes({Tour(MaxLegs + 2, {30, 30})});
  std::vector<uint8_t> noBee = RecordBytes({{{10, 10}, {20, 20}}});
  noBee[1] = 0;
  std::vector<uint8_t> noLeg = RecordBytes({{{10, 10}, {20, 20}}});
  noLeg[0] = 0;
  std::vector<uint8_t> cut = RecordBytes({{{10, 10}, {20, 20}, {10, 10}}});
  cut.pop_back();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int offset, error;
  };
  const Case cases[] = {
      {"eight bees", eightBees, 0, 201},
      {"more legs than the tables hold", tooManyLegs, 0, 201},
      {"no bee", noBee, 0, 201},
      {"no leg", noLeg, 0, 201},
      {"last waypoint cut short", cut, 0, 100},
      // 2281 bytes: more than a flight file is read of.
      {"seven bees of 25 legs", RecordBytes(std::vector<Tour>(7, Tour(26, {40, 40}))), 0, 100},
      {"header past the bytes read", RecordBytes({{{10, 10}, {20, 20}}}), 18, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FlightRun r = RunFlight({{"FLIGHT_PROBE", "parse"}, {"FLIGHT_FILE", "BAD.BIN"},
                                   {"FLIGHT_OFFSET", std::to_string(c.offset)}},
                                  "", {{"bad.bin", c.bytes}});
    EXPECT_EQ(r.run.exitCode, c.error) << r.run.stderrText;
    EXPECT_EQ(r.Value("BeeCount"), "");  // nothing decoded
    const auto errors = r.run.Events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0][0], std::to_string(c.error));
    EXPECT_EQ(errors[0][1], "BAD.BIN");
  }
  // The largest records the tables hold are read, as far as the 999 bytes of a flight file go.
  struct Fits {
    int bees, legs;
  };
  for (const Fits f : {Fits{1, 25}, Fits{7, 10}}) {
    SCOPED_TRACE(std::to_string(f.bees) + " bees of " + std::to_string(f.legs) + " legs");
    const FlightRun r = RunFlight({{"FLIGHT_PROBE", "parse"}, {"FLIGHT_FILE", "big.bin"}}, "",
                                  {{"big.bin", RecordBytes(std::vector<Tour>(f.bees, Tour(f.legs + 1, {40, 40})))}});
    EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
    EXPECT_EQ(r.Int("SegmentCount"), f.legs);
    EXPECT_EQ(r.Int("BeeCount"), f.bees);
  }
}

// The probe plays a file of our own with pause 0, no delay, on a black screen, once a key waits.
std::map<std::string, std::string> Show(const std::string& file, std::map<std::string, std::string> more) {
  std::map<std::string, std::string> env = {{"FLIGHT_PROBE", "play"}, {"FLIGHT_FILE", file},
                                            {"FLIGHT_WAIT_KEY", "1"}, {"FLIGHT_KEYSTOP", "0"}};
  for (const auto& [k, v] : more) env[k] = v;
  return env;
}

TEST(FlightPlayer, StartsAreStaggeredAndAWaitingKeyWaitsForTheFirstTour) {
  // Bee 6 starts after 110 steps and ends its tour of 2 x 138 steps (step 1, arrival within 2) at
  // step 385; the key waiting since the start stops the show only then. Bee b < 6 has moved since
  // step 200 - 15 b, a pixel a step; with FirstBeeAtOnce bee 0 since step 1.
  for (const bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce ? "first bee at once" : "every bee waits");
    const FlightRun r = RunFlight(Show("rows.bin", {{"FLIGHT_STEP", "1"}, {"FLIGHT_AT_ONCE", atOnce ? "1" : "0"}}),
                                  "key x\n", {{"rows.bin", RecordBytes(Rows())}});
    ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
    EXPECT_EQ(r.Value("ArriveDistance"), "2");
    for (int b = 0; b < 6; ++b) {
      const int moved = b == 0 && atOnce ? 385 : 385 - (200 - 15 * b) + 1;
      const BeeState s = r.Bee(b);
      EXPECT_EQ(s.x, 10 + moved) << "bee " << b;
      EXPECT_EQ(s.y, RowY(b)) << "bee " << b;
      EXPECT_EQ(s.leg, 0) << "bee " << b;
    }
    const BeeState six = r.Bee(6);  // home again: back at its first waypoint, ready for leg 0
    EXPECT_EQ(six.x, 10);
    EXPECT_EQ(six.y, 20);
    EXPECT_EQ(six.leg, 0);
    EXPECT_EQ(r.Value("LastKey"), std::to_string('x'));
    EXPECT_EQ(r.Value("KeyWaiting"), "0");
    EXPECT_EQ(r.Value("KeyStop"), "1");
    EXPECT_EQ(r.Value("ScreenChanged"), "0");  // every bee erased
  }
}

TEST(FlightPlayer, StopEvents) {
  struct Case {
    const char* name;
    std::string keyStop, waitKey, script;
    int lastKey;
    bool beesMoved;
  };
  const Case cases[] = {
      // With KeyStop the waiting key ends the show before any bee moves.
      {"key with KeyStop", "1", "1", "key x\n", 'x', false},
      {"key pressed later", "1", "0", "wait 1500\nkey A\n", 'A', true},
      // A button stops the show whatever KeyStop says.
      {"left button", "0", "0", "wait 1500\nclick left\n", 13, true},
      {"right button", "0", "0", "wait 1500\nclick right\n", 27, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FlightRun r = RunFlight(
        Show("rows.bin", {{"FLIGHT_KEYSTOP", c.keyStop}, {"FLIGHT_WAIT_KEY", c.waitKey}, {"FLIGHT_DELAY", "2"}}),
        c.script, {{"rows.bin", RecordBytes(Rows())}});
    ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
    EXPECT_EQ(r.Int("LastKey"), c.lastKey);
    bool moved = false;
    for (int b = 0; b < 7; ++b) {
      const BeeState s = r.Bee(b);
      moved = moved || s.x != 10 || s.y != RowY(b);
      if (!c.beesMoved) {
        EXPECT_EQ(s.wait, 200 - 15 * b) << "bee " << b;
      }
    }
    EXPECT_EQ(moved, c.beesMoved);
    EXPECT_EQ(r.Value("ScreenChanged"), "0");
  }
}

TEST(FlightPlayer, ABeeWaitsWhileAnotherCrowdsIt) {
  // Bee 1 leaves the hive at step 185 and comes back after 2 x 29 steps of 4 pixels (arrival within
  // 8), ending the show at step 242. It is within 8 pixels of bee 0 for its first 2 steps of 4
  // pixels but for its first 8 steps of 1 pixel; bee 0 may move once bee 1 is clear and ten moves
  // have followed: from step 200 with steps of 4, from step 203 with steps of 1 (bee 1 is then home
  // at step 185 + 2 x 119 - 1).
  struct Case {
    int step, bee0X;
  };
  const Case cases[] = {{4, 20 + 4 * (242 - 200 + 1)}, {1, 20 + (422 - 203 + 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    const FlightRun r = RunFlight(Show("cross.bin", {{"FLIGHT_STEP", std::to_string(c.step)}}), "key x\n",
                                  {{"cross.bin", RecordBytes(Crossing())}});
    ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
    const BeeState zero = r.Bee(0), one = r.Bee(1);
    EXPECT_EQ(zero.x, c.bee0X);
    EXPECT_EQ(zero.y, 200);
    EXPECT_EQ(zero.blocked, 0);
    EXPECT_EQ(one.x, 20);
    EXPECT_EQ(one.y, 200);
    EXPECT_EQ(one.leg, 0);
    EXPECT_EQ(r.Value("ScreenChanged"), "0");
  }
}

TEST(FlightPlayer, CountedShowsAndWaitsAtWaypoints) {
  // Bee 1 never starts: 185 minus its WaitSteps is the number of steps the show ran.
  auto steps = [](const std::string& pause, const std::string& counter, FlightRun* out = nullptr) {
    FlightRun r = RunFlight(Show("square.bin", {{"FLIGHT_AT_ONCE", "1"}, {"FLIGHT_PAUSE", pause},
                                                {"FLIGHT_COUNTER", counter}}),
                            "key x\n", {{"square.bin", RecordBytes(Square())}});
    EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
    EXPECT_EQ(r.Value("LastKey"), std::to_string('x'));
    EXPECT_EQ(r.Value("FlightCounter"), "10");
    const int n = 185 - r.Bee(1).wait;
    if (out) *out = r;
    return n;
  };
  FlightRun plain, counted;
  const int tour = steps("0", "10", &plain);
  EXPECT_GT(tour, 20);
  EXPECT_FALSE(plain.run.Shows("Patientez quelques secondes"));
  // Counting from 7, the waiting key makes three stop events: three tours, pause 0 going straight on.
  EXPECT_EQ(steps("0", "7", &counted), 3 * tour);
  EXPECT_TRUE(counted.run.Shows("Patientez quelques secondes"));
  EXPECT_EQ(counted.Value("FlightStartTime").rfind("10:0:0.", 0), 0u) << counted.Value("FlightStartTime");
  // Pause P: at each of the three waypoints of the tour, P / 2 to 3 P / 2 steps instead of 1.
  for (const int pause : {20, 30}) {
    SCOPED_TRACE("pause " + std::to_string(pause));
    const int extra = steps(std::to_string(pause), "10") - tour;
    EXPECT_GE(extra, 3 * (pause / 2 - 1));
    EXPECT_LE(extra, 3 * (3 * pause / 2 - 1));
  }
}

// The foraging module's show: A7P5.bin over its field at the module's place, StepDelay(120), pause 15.
std::map<std::string, std::string> Foraging(std::map<std::string, std::string> more) {
  std::map<std::string, std::string> env = {{"FLIGHT_PROBE", "play"}, {"FLIGHT_FILE", "A7P5.bin"},
                                            {"FLIGHT_OFFSET", "139"},  {"FLIGHT_FORAGING", "1"},
                                            {"FLIGHT_FIELD", "1"},     {"FLIGHT_PAUSE", "15"},
                                            {"FLIGHT_USE_DELAY", "1"}, {"FLIGHT_SPEED", "120"}};
  for (const auto& [k, v] : more) env[k] = v;
  return env;
}

TEST(FlightPlayer, TheScreenComesBackWhereverTheShowStops) {
  // Over stripes of every colour and the field drawn beforehand, the show stopped at the start, among
  // the crowd leaving the hive, and later with bees at their flowers and coming home.
  const char* scripts[] = {"key x\n", "wait 300\nkey x\n", "wait 2500\nkey x\n", "wait 6000\nclick right\n",
                           "wait 12000\nkey x\n"};
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    const bool atStart = std::string(script) == "key x\n";
    const FlightRun r = RunFlight(Foraging({{"FLIGHT_BACKDROP", "1"}, {"FLIGHT_FIELD_FIRST", "1"},
                                            {"FLIGHT_WAIT_KEY", atStart ? "1" : "0"}}),
                                  script);
    ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
    EXPECT_EQ(r.Value("FlightDelay"), "3");
    EXPECT_EQ(r.Value("ScreenChanged"), "0");
    int away = 0;
    for (int b = 0; b < 7; ++b) away += r.Bee(b).x != 81 || r.Bee(b).y != 185;
    if (atStart) {
      EXPECT_EQ(away, 0);
    } else {
      EXPECT_GT(away, 0);
    }
  }
}

// The EGA colours of the snapshots.
constexpr uint32_t Ega[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                              0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr uint32_t Yellow = Ega[14], LightGreen = Ega[10], Black = Ega[0];

TEST(FlightField, HiveAndTheFlowersOfSevenSpecies) {
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain" : "species");
    const FlightRun r = RunFlight({{"FLIGHT_PROBE", "field"}, {"FLIGHT_FILE", "A7P5.bin"}, {"FLIGHT_OFFSET", "139"},
                                   {"FLIGHT_FORAGING", "1"}, {"FLIGHT_PLAIN", plain ? "1" : "0"}},
                                  "snap field\nkey x\n");
    ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
    const auto pic = r.run.Snap("field");
    ASSERT_EQ(pic.width, 640);
    // The frame from (80, 40) to round(80 + 320 x 1.4977), round(40 + 200 x 1.4957); the hive at
    // (86, 190), its box from (81, 185) to (91, 193) and its roof up to y 180.
    EXPECT_EQ(pic.At(80, 40), Yellow);
    EXPECT_EQ(pic.At(559, 339), Yellow);
    EXPECT_EQ(pic.At(81, 190), Yellow);
    EXPECT_EQ(pic.At(86, 180), Yellow);
    // Each flower hangs 4 right and 5 below its waypoint, on a thin green stem; its head in the
    // species' colour (FlowerColours[i] + 1), species 0 and every plain flower the yellow mark.
    struct Head {
      int dx, dy;
    };
    const Head heads[7] = {{5, 0}, {3, 0}, {3, 0}, {-4, 0}, {3, 0}, {-3, -3}, {3, 0}};
    for (int i = 0; i < 7; ++i)
      for (int j = 1; j <= 4; ++j) {
        int px = 0, py = 0;
        std::sscanf(r.Value("point" + std::to_string(i) + "." + std::to_string(j)).c_str(), "%d,%d", &px, &py);
        const int x = px + 4, y = py + 5;
        SCOPED_TRACE("species " + std::to_string(i) + " flower " + std::to_string(j));
        EXPECT_EQ(pic.At(x, y + 12), LightGreen);
        EXPECT_EQ(pic.At(x - 1, y + 12), Black);
        EXPECT_EQ(pic.At(x + 1, y + 12), Black);
        if (plain) {
          EXPECT_EQ(pic.At(x + 5, y), Yellow);
          EXPECT_EQ(pic.At(x + 3, y + 2), Yellow);
        } else {
          EXPECT_EQ(pic.At(x + heads[i].dx, y + heads[i].dy), i == 0 ? Yellow : Ega[i + 1]);
        }
      }
  }
}

TEST(FlightField, HiveFrameIsDottedAndTheHiveSolid) {
  const FlightRun r = RunFlight({{"FLIGHT_PROBE", "field"}, {"FLIGHT_FILE", "A7P5.bin"}, {"FLIGHT_OFFSET", "139"},
                                 {"FLIGHT_HIVE_FRAME", "1"}, {"FLIGHT_X0", "100"}, {"FLIGHT_Y0", "100"}},
                                "snap hive\nkey x\n");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  const auto pic = r.run.Snap("hive");
  ASSERT_EQ(pic.width, 640);
  int dots = 0;
  for (int y = 1; y <= 349; ++y) dots += pic.At(280, y) == LightGreen;
  EXPECT_GT(dots, 60);
  EXPECT_LT(dots, 300);
  for (int x = 98; x <= 102; ++x) EXPECT_EQ(pic.At(x, 101), Yellow) << x;  // the entrance, solid
}

TEST(FlightForaging, SnapshotSeriesOfTheForagers) {
  // The module's show, looked at second by second: bees leave the hive, visit their flowers and come
  // back; stopped, the field is left as it was drawn.
  std::string script = "snap field\nkey s\n";
  constexpr int Shots = 14;
  for (int i = 1; i <= Shots; ++i) script += "wait 1000\nsnap s" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
  script += "key x\nsnap after\nkey y\n";
  const FlightRun r = RunFlight(Foraging({{"FLIGHT_FIELD_FIRST", "1"}, {"FLIGHT_WAIT_KEY", "2"}, {"FLIGHT_HOLD", "1"}}),
                                script);
  ASSERT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  std::cout << "snapshots in " << r.run.outDir << "\n";
  const auto field = r.run.Snap("field"), after = r.run.Snap("after");
  ASSERT_EQ(field.width, 640);
  EXPECT_EQ(field.rgb, after.rgb);
  // Pixels that differ from the field are bees; the farthest from the hive (86, 190) in each shot.
  int farthest = 0, shotsWithBees = 0;
  for (int i = 1; i <= Shots; ++i) {
    const auto shot = r.run.Snap("s" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    ASSERT_EQ(shot.width, 640);
    int far = -1;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x)
        if (shot.At(x, y) != field.At(x, y)) far = std::max(far, std::abs(x - 86) + std::abs(y - 190));
    shotsWithBees += far >= 0;
    farthest = std::max(farthest, far);
  }
  EXPECT_EQ(shotsWithBees, Shots);
  EXPECT_GT(farthest, 300);  // some bee reached the far flowers
}

}  // namespace
