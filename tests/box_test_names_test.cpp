// The flights of the four-box bench: every name that the bench's release rules can produce, found by
// playing every action of every mode from the bench's start until no new state appears, has its flight
// file in the installation directory, and that file holds a record the flight player accepts; and
// every bench scenario of data/flights is such a name (no flight that the bench can never play).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "box_test_rules.h"
#include "experiment_state.h"
#include "flights.h"
#include "harness.h"
#include "kit_state.h"

namespace fs = std::filesystem;

namespace {

// Everything the rules read and change, copied out of the program-wide state and back.
struct BenchState {
  std::array<uint8_t, 4> numbers, bait, smell;
  uint8_t painted, paintTrained, colourTrained, colourReleases, newPaperPending, ablationReleases, antennae;
  auto operator<=>(const BenchState&) const = default;
};

BenchState Take() {
  BenchState s{};
  std::copy(BoxNumbers, BoxNumbers + 4, s.numbers.begin());
  std::copy(BaitAt, BaitAt + 4, s.bait.begin());
  std::copy(SmellAt, SmellAt + 4, s.smell.begin());
  // The rules tell the counts apart only as 0, 1 and more.
  s.painted = PaintedNumber;
  s.paintTrained = PaintTrained;
  s.colourTrained = ColourTrained;
  s.colourReleases = std::min<uint8_t>(ColourReleases, 2);
  s.newPaperPending = NewPaperPending;
  s.ablationReleases = std::min<uint8_t>(AblationReleases, 2);
  s.antennae = AntennaeIntact;
  return s;
}

void Put(const BenchState& s) {
  std::copy(s.numbers.begin(), s.numbers.end(), BoxNumbers);
  std::copy(s.bait.begin(), s.bait.end(), BaitAt);
  std::copy(s.smell.begin(), s.smell.end(), SmellAt);
  PaintedNumber = s.painted;
  PaintTrained = s.paintTrained;
  ColourTrained = s.colourTrained;
  ColourReleases = s.colourReleases;
  NewPaperPending = s.newPaperPending;
  AblationReleases = s.ablationReleases;
  AntennaeIntact = s.antennae;
}

// One way the bench is entered: its mode, the blue paper, the antenna action, the bees' training.
struct Entry {
  const char* name;
  BenchMode mode;
  uint8_t trainedNumber;
  bool antennaAction;
  char trained;  // ConfigRecord byte 6
};
constexpr Entry Entries[] = {
    {"TD", BenchMode::TD, 2, false, 'O'},  {"TD untrained", BenchMode::TD, 2, false, 'N'},
    {"EXP", BenchMode::EXP, 2, false, 'O'}, {"EXP untrained", BenchMode::EXP, 2, false, 'N'},
    {"EV", BenchMode::EV, 2, false, 'N'},   {"CH", BenchMode::EV, 2, true, 'N'},
    {"OV", BenchMode::OV, 2, false, 'N'},   {"AA", BenchMode::AA, 10, false, 'N'},
    {"AA2", BenchMode::AA, 10, true, 'N'},
    // Bytes an older set-up left there: untrained, as any byte but 'O'.
    {"TD letter", BenchMode::TD, 2, false, 'E'}, {"EXP zero", BenchMode::EXP, 2, false, '\0'},
};

// Every action the pupil can take, applied to state s; each release adds its name.
std::vector<BenchState> Next(const Entry& e, const BenchState& s, std::set<std::string>& names) {
  std::vector<BenchState> out;
  auto apply = [&](auto action) {
    Put(s);
    action();
    out.push_back(Take());
  };
  for (int n = 1; n <= 4; ++n) {
    apply([&] { PlaceBait(e.mode == BenchMode::EV ? TrainedNumber : n); });
    apply([&] { ReplaceBox(n); });
    if (e.mode == BenchMode::OV) apply([&] { PaintBox(n); });
    for (int m = 1; m <= 4; ++m) apply([&] { ExchangeBoxes(n, m); });
  }
  apply([] { TakeBaitAway(); });
  if (e.antennaAction) apply([] { SwapAntennae(); });
  apply([&] { names.insert(ReleaseName()); });
  return out;
}

std::set<std::string> ReachableNames(const Entry& e) {
  ConfigRecord[CfgAlwaysTrained] = static_cast<uint8_t>(e.trained);
  TrainedNumber = e.trainedNumber;
  AntennaeIntact = 1;
  ResetBench(e.mode);
  std::set<BenchState> seen{Take()};
  std::vector<BenchState> todo{Take()};
  std::set<std::string> names;
  while (!todo.empty()) {
    const BenchState s = todo.back();
    todo.pop_back();
    for (const BenchState& t : Next(e, s, names))
      if (seen.insert(t).second) todo.push_back(t);
  }
  return names;
}

std::map<std::string, std::set<std::string>> NamesByEntry() {
  std::map<std::string, std::set<std::string>> byEntry;
  for (const Entry& e : Entries) byEntry[e.name] = ReachableNames(e);
  return byEntry;
}

// The names of the scenarios of data/flights that the bench's scene check holds against the bench.
std::set<std::string> BenchScenarios() {
  std::set<std::string> names;
  for (const auto& f : fs::directory_iterator(harness::SourcePath("data/flights"))) {
    std::ifstream in(f.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("\ncheck bench") != std::string::npos) names.insert(f.path().stem().string());
  }
  return names;
}

TEST(BoxTestFlights, EveryNameTheReleaseRulesMakeHasAFileThatThePlayerAccepts) {
  const auto byEntry = NamesByEntry();
  std::set<std::string> all;
  for (const auto& [entry, names] : byEntry) all.insert(names.begin(), names.end());

  for (const std::string& name : all) {
    const std::string path = std::string(APIVO_DIR) + "/" + name + ".bin";
    ASSERT_TRUE(fs::exists(path)) << name << " is played by the bench but has no flight file";
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_LE(bytes.size(), static_cast<size_t>(PathFileBytes)) << name;
    PathBuffer = bytes.data();
    PathBytes = static_cast<uint16_t>(bytes.size());
    PathOffset = 139;
    ParsePaths();  // a record that does not fit its file stops the program
    EXPECT_EQ(BeeCount, 7) << name;
  }
  EXPECT_EQ(all, BenchScenarios()) << "a bench scenario that no release plays, or a name without scenario";
}

TEST(BoxTestFlights, EachModePlaysTheNamesItsExperimentCallsFor) {
  const auto byEntry = NamesByEntry();
  // Untrained bees find nothing, whatever the pupil does.
  EXPECT_EQ(byEntry.at("TD untrained"), (std::set<std::string>{"R7"}));
  EXPECT_EQ(byEntry.at("EXP untrained"), (std::set<std::string>{"R7"}));
  EXPECT_EQ(byEntry.at("TD letter"), (std::set<std::string>{"R7"}));
  EXPECT_EQ(byEntry.at("EXP zero"), (std::set<std::string>{"R7"}));
  // Trained to smell: the bait's position, then every box that still smells.
  EXPECT_EQ(byEntry.at("TD").size(), 33u);
  EXPECT_TRUE(byEntry.at("TD").count("R71234"));
  EXPECT_EQ(byEntry.at("TD"), byEntry.at("EXP"));
  EXPECT_EQ(byEntry.at("TD"), byEntry.at("AA"));
  // Only the blue paper ever smells of honey: the bees go to it, then straight to it.
  EXPECT_EQ(byEntry.at("EV"), (std::set<std::string>{"R7", "R71", "R72", "R73", "R74", "R611", "R622", "R633", "R644"}));
  EXPECT_EQ(byEntry.at("CH"), byEntry.at("EV"));
  // The painted box: the smell names, and the trained bees to the paint with the one box that smells.
  std::set<std::string> painted;
  for (const std::string& n : byEntry.at("OV"))
    if (n.starts_with("R6")) painted.insert(n);
  EXPECT_EQ(painted.size(), 20u);
  EXPECT_TRUE(painted.count("R63") && painted.count("R633") && painted.count("R631"));
  // Without antennae the bees wander once they had found the mint.
  EXPECT_TRUE(byEntry.at("AA2").count("hesit"));
  EXPECT_FALSE(byEntry.at("AA").count("hesit"));
}

}  // namespace
