// The flight-file writer: the leg bytes it stores are those the flight engine computes again from
// the coordinates, and the scenarios it must not write are refused with their French message.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "flights.h"
#include "harness.h"

namespace {

struct Made {
  int exitCode = -1;
  std::string errors;
  std::string outPath;
};

Made Make(const std::string& scenario) {
  const std::string dir = harness::TempDir("writer");
  harness::WriteFile(dir + "/scenario.txt", scenario);
  Made m;
  m.outPath = dir + "/out.bin";
  const std::string command = std::string(MAKE_FLIGHTS) + " " + dir + "/scenario.txt " + m.outPath + " 2> " + dir +
                              "/errors.txt";
  const int status = std::system(command.c_str());
  m.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  m.errors = harness::ReadFile(dir + "/errors.txt");
  return m;
}

// The leg fields of a record as the file stores them (ParsePaths reads them) and as the engine
// prepares them from the coordinates at offset 0 and factor 1.
struct Leg {
  int x, y, pose, slope, intercept;
  bool alongX, backward, subtract;
  bool operator==(const Leg&) const = default;
};
std::vector<Leg> Legs() {
  std::vector<Leg> legs;
  for (int b = 0; b < BeeCount; ++b)
    for (int s = 0; s < SegmentCount; ++s)
      legs.push_back({Waypoints[b][s].x, Waypoints[b][s].y, LegPose[b][s], LegSlope[b][s], Waypoints[b][s].intercept,
                      LegAlongX[b][s], LegBackward[b][s], LegSubtract[b][s]});
  return legs;
}
std::ostream& operator<<(std::ostream& o, const Leg& l) {
  return o << "(" << l.x << "," << l.y << " pose " << l.pose << " slope " << l.slope << " c " << l.intercept
           << (l.alongX ? " x" : " y") << (l.backward ? " back" : "") << (l.subtract ? " sub" : "") << ")";
}

void ExpectStoredLegsArePrepared(std::string file, const std::vector<int>& offsets) {
  ASSERT_FALSE(file.empty());
  PathBuffer = reinterpret_cast<uint8_t*>(file.data());
  PathBytes = static_cast<uint16_t>(file.size());
  for (int offset : offsets) {
    SCOPED_TRACE("record at " + std::to_string(offset));
    PathOffset = static_cast<uint16_t>(offset);
    ParsePaths();
    const std::vector<Leg> stored = Legs();
    PreparePaths(0, 0, 1.0, 1.0);
    EXPECT_EQ(stored, Legs());
  }
}

TEST(FlightWriter, LegBytesAreWhatTheEnginePrepares) {
  // The recorded foragers as installed: one record at byte 139, seven bees of five legs.
  const std::string foragers = harness::ReadFile(harness::PackageProgram("A7P5.bin"));
  EXPECT_EQ(foragers.size(), 139u + 2 + 13 * 5 * 7 + 4);
  ExpectStoredLegsArePrepared(foragers, {139});

  // Records back to back: a vertical leg, legs at 45 degrees both ways, steep and backward legs.
  const Made m = Make(
      "layout records\n"
      "record\n"
      "bee 100,50 100,150 150,100 100,50\n"
      "end\n"
      "record\n"
      "bee 20,175 30,15 60,50 10,100 20,175\n"
      "bee 20,175 200,10 200,300 5,301 20,175\n"
      "end\n");
  ASSERT_EQ(m.exitCode, 0) << m.errors;
  const std::string records = harness::ReadFile(m.outPath);
  EXPECT_EQ(records.size(), (13u * 3 + 6) + (2 + 13 * 4 * 2 + 4));
  ExpectStoredLegsArePrepared(records, {0, 13 * 3 + 6});
}

TEST(FlightWriter, BrokenScenariosAreRefused) {
  auto bees = [](int count, const std::string& tour) {
    std::string s = "layout records\nrecord\n";
    for (int i = 0; i < count; ++i) s += "bee " + tour + "\n";
    return s + "end\n";
  };
  std::string longTour = "1,1";
  for (int i = 0; i < 25; ++i) longTour += " " + std::to_string(10 + i) + ",5";
  longTour += " 1,1";  // 27 points, 26 legs
  std::string swapped = harness::ReadFile(harness::SourcePath("data/flights/A7P5.txt"));
  const std::string bee0 = "bee 1,97 20,43 64,50 ";
  ASSERT_NE(swapped.find(bee0), std::string::npos);
  swapped.replace(swapped.find(bee0), bee0.size(), "bee 1,97 64,50 20,43 ");

  struct Case {
    const char* name;
    std::string scenario, message;
  };
  const Case cases[] = {
      {"eight bees", bees(8, "1,1 5,5 1,1"), "un record a de 1 à 7 abeilles"},
      {"26 legs", bees(1, longTour), "une abeille a de 1 à 25 étapes"},
      {"tours that do not join", "layout records\nrecord\nbee 1,1 5,5 2,2\nbee 3,3 6,6 1,1\nend\n",
       "le tour d'une abeille finit là où commence celui de la suivante"},
      {"last tour away from the start", bees(1, "1,1 5,5 2,2"),
       "le dernier tour finit au départ de la première abeille"},
      {"first flower not the nearest", swapped, "abeille 0 : la fleur 1 n'est pas nettement la plus proche"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Made m = Make(c.scenario);
    EXPECT_EQ(m.exitCode, 1);
    EXPECT_NE(m.errors.find(c.message), std::string::npos) << m.errors;
    EXPECT_TRUE(harness::ReadFile(m.outPath).empty());  // nothing written
  }
}

}  // namespace
