// The soak: seeded random keys, clicks and mouse moves through every program of the package, on the
// virtual clock, from a table of start points: each module of each program reached by a fixed script,
// then random input. Nothing may crash, report a sanitizer error, hang (a run must end within its
// real-time watchdog, and by itself or by the idle end in machine time), or damage par_ab.dat. Every
// start point is run plainly and in the deep mode, in which the keys and clicks that leave a screen
// (ESC, Q, O, right clicks) are rare, so that a run goes on inside its module. At the end the soak
// prints how far it reached: the questions of the questionnaires shown, and the flight files opened.
//
// Each run prints its seed; APIVOL_SOAK_SEED=N replays it. APIVOL_SOAK_RUNS and APIVOL_SOAK_EVENTS
// make it longer (scripts/soak.sh runs the long form).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apivol_fixture.h"
#include "cp437.h"
#include "experiments_fixture.h"
#include "harness.h"
#include "installation_fixture.h"

namespace {

long Setting(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// A random script: mostly the keys the package answers, some clicks and moves anywhere, short waits
// so that animations run. The quit confirmation 'O' is rarer, so that a run goes deep; in the deep
// mode ESC, Q, O and right clicks are rarer still.
std::string RandomScript(uint32_t seed, int events, bool deep) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  static const char* named[] = {"ENTER", "UP", "DOWN", "LEFT", "RIGHT", "SPACE", "BACKSPACE", "TAB", "F1", "HOME",
                                "END", "ESC"};
  const int namedCount = static_cast<int>(std::size(named)) - (deep ? 1 : 0);  // ESC apart in the deep mode
  const std::string letters = deep ? "NSICVFRPTABMD$123456789xyzé" : "NSICVFQRPTABMD$123456789xyzé";
  const int rare = deep ? 3 : 20;  // per thousand: ESC, Q and O each
  std::string s;
  for (int i = 0; i < events; ++i) {
    const int r = pick(1000);
    if (r < rare) s += "key ESC\n";
    else if (r < 2 * rare) s += "key Q\n";
    else if (r < 3 * rare) s += "key O\n";
    else if (r < 450) s += std::string("key ") + named[pick(namedCount)] + "\n";
    else if (r < 700) s += std::string("key ") + letters.substr(static_cast<size_t>(pick(static_cast<int>(letters.size()))), 1) + "\n";
    else if (r < 840)
      s += std::string("click ") + (pick(deep ? 50 : 4) ? "left " : "right ") + std::to_string(pick(640)) + " " +
           std::to_string(pick(350)) + "\n";
    else if (r < 940) s += "mouse " + std::to_string(pick(640)) + " " + std::to_string(pick(350)) + "\n";
    else s += "wait " + std::to_string(50 + pick(1500)) + "\n";
  }
  return s;
}

std::string Keys(const char* key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string("key ") + key + "\n";
  return s;
}

// Where a run starts: a program, its arguments and the fixed script that reaches one of its modules.
struct StartPoint {
  std::string name;
  const char* program;
  std::vector<std::string> args;
  std::string script;
};

std::vector<StartPoint> StartPoints() {
  using apivoltest::ToMainMenu;
  const std::string experiments = ToMainMenu + Keys("DOWN", 2) + "key ENTER\nuntil EXPERIENCES\n";
  std::vector<StartPoint> points = {
      {"APIVOL", "APIVOL", {}, ""},
      {"APIVOL observer", "APIVOL", {}, ToMainMenu + "key ENTER\n"},
      {"APIVOL hypotheses", "APIVOL", {}, ToMainMenu + "key DOWN\nkey ENTER\n"},
      {"APIVOL morphologie", "APIVOL", {}, ToMainMenu + Keys("DOWN", 3) + "key ENTER\nuntil petite croix\n"},
      {"sociale", "sociale", {}, ""},
      {"adapte", "adapte", {"/CARTE"}, ""},
  };
  for (int m = 1; m <= 4; ++m)
    points.push_back({"APIVOL experience " + std::to_string(m), "APIVOL", {},
                      experiments + Keys("DOWN", m - 1) + "key ENTER\nuntil QUITTER L'EXPERIENCE\n" +
                          // Into one step of the module, picked by the seed below.
                          "@STEP\n"});
  // Inside the benches, the training and the tones, past their first release or show.
  using experimentstest::Bench;
  using experimentstest::IntoModule;
  using experimentstest::IntoStep;
  const std::string toExperiments = experimentstest::ToExperiments(false);
  points.push_back({"APIVOL banc odorat", "APIVOL", {}, toExperiments + IntoModule(1) + IntoStep(4) + Bench().Place(2).Release().script});
  points.push_back({"APIVOL banc vue", "APIVOL", {}, toExperiments + IntoModule(2) + IntoStep(3) + Bench().PlaceOnBlue().Release().script});
  points.push_back({"APIVOL banc odorat et vue", "APIVOL", {},
                    toExperiments + IntoModule(3) + IntoStep(3) + Bench(6).Place(3).Release().script});
  points.push_back({"APIVOL dressage", "APIVOL", {},
                    toExperiments + "key ENTER\nuntil ODORAT\nkey DOWN\nkey DOWN\nkey ENTER\nuntil (touche)-suite\nkey SPACE\n"});
  points.push_back({"APIVOL tons", "APIVOL", {},
                    toExperiments + "key DOWN\nkey ENTER\nuntil LA VUE\n" + Keys("DOWN", 3) + "key ENTER\nuntil LES TONS\n"});
  for (int item = 0; item < 7; ++item)
    points.push_back({"sociale item " + std::to_string(item + 1), "sociale", {},
                      "until EXPERIENCES SUR LA VIE SOCIALE\nwait 100\n" + Keys("DOWN", item) + "key ENTER\n"});
  for (const auto& e : std::filesystem::directory_iterator(APIVO_DIR)) {
    const std::string file = e.path().filename().string();
    if (file.ends_with(".QCM") || file.ends_with(".EXO")) points.push_back({"tutorat3 " + file, "tutorat3", {file}, ""});
  }
  return points;
}

// How far the runs reached: the questions of each questionnaire shown, the flight files opened.
struct Reach {
  std::set<std::string> questionsShown;  // FILE#number
  std::set<std::string> flightsOpened;   // upper-case names without .bin
  int questionnaireRuns = 0, runsWithAQuestion = 0;

  void Take(const harness::Run& run) {
    std::string questionnaire;
    bool shown = false, ranOne = false;
    for (const auto& line : run.trace) {
      const auto f = harness::SplitTabs(line);
      if (f.size() < 4) continue;
      if (f[2] == "open" && f.size() >= 6 && f[5] == "ok") {
        std::string name = cp437::Upper(f[3].substr(f[3].find_last_of("\\/") + 1));
        if (name.ends_with(".QCM")) {
          questionnaire = name;
          ranOne = true;
        } else if (name.ends_with(".BIN")) {
          flightsOpened.insert(name.substr(0, name.size() - 4));
        }
      } else if (f[2] == "write" && !questionnaire.empty() && f.back().rfind("Question n°", 0) == 0) {
        questionsShown.insert(questionnaire + "#" + f.back().substr(std::string("Question n°").size()));
        shown = true;
      }
    }
    questionnaireRuns += ranOne;
    runsWithAQuestion += shown;
  }

  void Print() const {
    int questions = 0;
    for (const auto& e : std::filesystem::directory_iterator(APIVO_DIR)) {
      if (!e.path().filename().string().ends_with(".QCM")) continue;
      std::istringstream text(harness::ReadFile(e.path().string()));
      std::string line;
      while (std::getline(text, line)) questions += line.rfind("#Q", 0) == 0;
    }
    std::set<std::string> flights;
    for (const auto& e : std::filesystem::directory_iterator(harness::SourcePath("data/flights")))
      if (e.path().extension() == ".txt") flights.insert(cp437::Upper(e.path().stem().string()));
    std::string never;
    int opened = 0;
    for (const std::string& f : flights) {
      if (flightsOpened.count(f)) ++opened;
      else never += " " + f;
    }
    std::cout << "soak: questions shown " << questionsShown.size() << " of " << questions << " ("
              << runsWithAQuestion << " of " << questionnaireRuns << " questionnaire runs showed one)\n"
              << "soak: flight files opened " << opened << " of " << flights.size() << " ("
              << (flights.empty() ? 0 : 100 * opened / static_cast<int>(flights.size())) << " %); never:" << never
              << "\n";
  }
};

TEST(Soak, RandomInputBreaksNothing) {
  const long runs = Setting("APIVOL_SOAK_RUNS", 1), events = Setting("APIVOL_SOAK_EVENTS", 250);
  const uint32_t base = static_cast<uint32_t>(Setting("APIVOL_SOAK_SEED", 20261225));
  const std::vector<StartPoint> points = StartPoints();
  const char* displays[] = {"ega", "cga", "hercules"};
  Reach reach;
  long totalEvents = 0, machineMs = 0, count = 0;
  for (long r = 0; r < runs; ++r)
    for (size_t p = 0; p < points.size(); ++p)
      for (const bool deep : {false, true}) {
        const StartPoint& point = points[p];
        const uint32_t seed = base + static_cast<uint32_t>(count++);
        const char* display = displays[seed % 3];
        const std::string dir = installtest::LinkedInstallation(harness::TempDir("soak") + "/APIVO", display);
        const std::string config = harness::ReadFile(dir + "/par_ab.dat");
        std::string start = point.script;
        if (const size_t at = start.find("@STEP\n"); at != std::string::npos)
          start.replace(at, 6, Keys("DOWN", static_cast<int>(seed % 7)) + "key ENTER\n");
        harness::Options o;
        o.program = dir + "/" + point.program;
        o.args = point.args;
        o.workDir = dir;
        o.script = start + RandomScript(seed, static_cast<int>(deep ? events * 2 : events), deep);
        o.env = {{"APIVOL_DISPLAY", display}, {"APIVOL_SEED", std::to_string(seed)}, {"APIVOL_IDLE", "3"},
                 {"APIVOL_PRINTER", "none"}};
        o.timeoutSeconds = 240;
        const harness::Run run = harness::RunHeadless(o);
        const std::string what = point.name + (deep ? " (profond) " : " ") + display + " seed " + std::to_string(seed);
        std::cout << "soak: " << what << " -> " << run.exitCode << "\n";
        // Ends: by itself (0), the script's idle end (124, or 125 when a start's `until` is never
        // fulfilled), or Halt codes of the package; never a signal (the harness gives -1) nor a
        // run-time error.
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 124 || run.exitCode == 125 || run.exitCode == 1)
            << what << "\n" << run.stderrText;
        EXPECT_TRUE(run.Events("error").empty()) << what;
        EXPECT_EQ(run.stderrText.find("runtime error"), std::string::npos) << what << run.stderrText;
        EXPECT_EQ(run.stderrText.find("Sanitizer"), std::string::npos) << what << run.stderrText;
        const std::string after = harness::ReadFile(dir + "/par_ab.dat");
        EXPECT_EQ(after.size(), 256u) << what;
        if (std::string(point.program) != "adapte") {
          EXPECT_EQ(after, config) << what;
        }
        reach.Take(run);
        totalEvents += deep ? events * 2 : events;
        if (!run.trace.empty()) machineMs += std::strtol(run.trace.back().c_str(), nullptr, 10);
      }
  std::cout << "soak: " << totalEvents << " events, " << count << " runs from " << points.size()
            << " start points, " << machineMs / 1000 << " s of machine time, seeds from " << base << "\n";
  reach.Print();
}

}  // namespace
