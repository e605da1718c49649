// The kit's services that deal with the world outside, run in the outside probe: the exercise runner
// started on the same machine (its path, its argument, the cursor it leaves) and the screen hard copy
// on the printer (the ESC/P stream, the page it prints, no printer, ESC during the printing).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "files.h"
#include "harness.h"

namespace fs = std::filesystem;

namespace {

struct ProbeRun {
  harness::Run run;
  std::string workDir;
  // The last value reported under name ("" when none).
  std::string Value(const std::string& name) const {
    std::istringstream report(harness::ReadFile(workDir + "/probe.txt"));
    std::string line, value;
    while (std::getline(report, line))
      if (line.rfind(name + "=", 0) == 0) value = line.substr(name.size() + 1);
    return value;
  }
};

ProbeRun RunProbe(const std::string& probe, const std::string& script, std::map<std::string, std::string> env,
                  const std::vector<std::string>& args = {}, const std::string& workDir = "") {
  ProbeRun r;
  r.workDir = workDir.empty() ? harness::TempDir("outside") : workDir;
  harness::Options o;
  o.program = harness::TestProgram("outside_probe");
  o.args = args;
  o.script = script;
  o.workDir = r.workDir;
  o.env = std::move(env);
  o.env["OUTSIDE_PROBE"] = probe;
  r.run = harness::RunHeadless(o);
  return r;
}

// A directory whose runner is the test child: it writes each argument it received as "arg N=[...]"
// and ends with the cursor at column 1, row 1.
void PutHomeRunner(const std::string& dir) {
  fs::create_directories(dir);
  fs::copy_file(harness::TestProgram("dos_child"), dir + "/tutorat3", fs::copy_options::overwrite_existing);
}

std::vector<std::string> Modes(const harness::Run& run) {
  std::vector<std::string> modes;
  for (const auto& m : run.Events("mode")) modes.push_back(m.at(0).substr(0, m.at(0).find(' ')));
  return modes;
}

TEST(RunnerStart, RunsTheRunnerOfTheDataDirectoryOnTheFullPathOfTheFile) {
  const std::string data = harness::TempDir("rdata");
  PutHomeRunner(data);
  const std::string dos = DosPath(data);
  const ProbeRun r = RunProbe("runner", "", {{"OUTSIDE_FILE", "HYPOBS.QCM"}}, {dos});
  EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  using V = std::vector<std::vector<std::string>>;
  EXPECT_EQ(r.run.Events("exec"), (V{{dos + "\\tutorat3.exe", dos + "\\HYPOBS.QCM"}}));
  EXPECT_TRUE(r.run.Shows("arg 1=[" + dos + "\\HYPOBS.QCM]"));
  EXPECT_FALSE(r.run.Shows("arg 2="));
  // Graphics closed for the runner and opened again for the caller.
  EXPECT_EQ(Modes(r.run), (std::vector<std::string>{"text", "graphics", "text", "graphics"}));
  EXPECT_EQ(r.Value("MaxX"), "639");
  EXPECT_EQ(r.Value("MaxY"), "349");
  EXPECT_EQ(r.Value("RunnerAtHome"), "1");
}

TEST(RunnerStart, WithoutDataDirectoryBothNamesAreRelativeToTheCurrentDirectory) {
  const std::string work = harness::TempDir("rcwd");
  PutHomeRunner(work);
  const ProbeRun r = RunProbe("runner", "", {{"OUTSIDE_FILE", "INFODOR.QCM"}}, {}, work);
  using V = std::vector<std::vector<std::string>>;
  EXPECT_EQ(r.run.Events("exec"), (V{{"tutorat3.exe", "INFODOR.QCM"}}));
  EXPECT_TRUE(r.run.Shows("arg 1=[INFODOR.QCM]"));
}

TEST(RunnerStart, ADataDirectoryWithBlanksOrQuotesReachesTheRunnerAsOneArgument) {
  struct Case {
    std::string name, argument;  // the directory's last name, and how the command line quotes it
  } cases[] = {{"mes donnees", "\"@\\HYPOBS.QCM\""},
               {"l\"eleve", "\"@\\HYPOBS.QCM\""},
               {"a;b$(x)", "@\\HYPOBS.QCM"}};
  for (const auto& c : cases) {
    const std::string data = harness::TempDir("rblank") + "/" + c.name;
    PutHomeRunner(data);
    const std::string dos = DosPath(data);
    std::string argument = c.argument, quotedDos;
    for (char ch : dos) quotedDos += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    argument.replace(argument.find('@'), 1, argument[0] == '"' ? quotedDos : dos);
    const ProbeRun r = RunProbe("runner", "", {{"OUTSIDE_FILE", "HYPOBS.QCM"}}, {dos});
    using V = std::vector<std::vector<std::string>>;
    EXPECT_EQ(r.run.Events("exec"), (V{{dos + "\\tutorat3.exe", argument}})) << c.name;
    EXPECT_TRUE(r.run.Shows("arg 1=[" + dos + "\\HYPOBS.QCM]")) << c.name;
    EXPECT_FALSE(r.run.Shows("arg 2=")) << c.name;
    EXPECT_EQ(r.Value("RunnerAtHome"), "1") << c.name;
  }
}

// The cursor the runner leaves is the only thing it hands back: at home only when it asks for the
// animation again; a runner that never started asks for nothing.
TEST(RunnerStart, RunnerAtHomeOnlyWhenTheRunnerLeftTheCursorAtHome) {
  // The package's runner, left from its choice screen.
  ProbeRun r = RunProbe("runner", "until quitter\nkey ESC\n", {{"OUTSIDE_FILE", "HYPOBS.QCM"}}, {APIVO_DIR});
  EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  ASSERT_EQ(r.run.Events("exit").size(), 1u);
  EXPECT_EQ(r.Value("RunnerAtHome"), "0");

  // No runner in the data directory: nothing starts, graphics comes back all the same.
  r = RunProbe("runner", "", {{"OUTSIDE_FILE", "HYPOBS.QCM"}}, {DosPath(harness::TempDir("rnone"))});
  EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.run.Events("exec").size(), 1u);
  EXPECT_TRUE(r.run.Events("exit").empty());
  EXPECT_EQ(Modes(r.run), (std::vector<std::string>{"text", "graphics", "text", "graphics"}));
  EXPECT_EQ(r.Value("RunnerAtHome"), "0");
}

// --- The hard copy

const std::string Feed = "\x1b" "3\x18\r\n";

// The printer stream of a screen hard copy cut into its bands: the reset and two feeds, then for each
// band ESC 'L' n1 n2, n1 + 256 n2 columns and a feed, then eight feeds unless the printing was stopped.
struct Printout {
  bool wellFormed = false, finished = false;
  int columns = 0;
  std::vector<std::string> bands;
};

Printout Parse(const std::string& stream) {
  Printout p;
  const std::string head = std::string("\x1b@") + Feed + Feed;
  if (stream.compare(0, head.size(), head) != 0) return p;
  size_t at = head.size();
  std::string tail;
  for (int i = 0; i < 8; ++i) tail += Feed;
  while (at + 4 <= stream.size() && stream.compare(at, 2, "\x1bL") == 0) {
    const int columns = static_cast<uint8_t>(stream[at + 2]) + 256 * static_cast<uint8_t>(stream[at + 3]);
    if (p.columns != 0 && columns != p.columns) return p;
    p.columns = columns;
    if (at + 4 + columns + Feed.size() > stream.size()) return p;
    p.bands.push_back(stream.substr(at + 4, columns));
    at += 4 + columns;
    if (stream.compare(at, Feed.size(), Feed) != 0) return p;
    at += Feed.size();
  }
  p.finished = stream.compare(at, std::string::npos, tail) == 0;
  p.wellFormed = p.finished || at == stream.size();
  return p;
}

using Dots = std::set<std::pair<int, int>>;

Dots BlackDots(const harness::Run::Picture& p, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = -1) {
  Dots dots;
  if (x2 < 0) x2 = p.width - 1;
  if (y2 < 0) y2 = p.height - 1;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (p.At(x, y) == 0x000000) dots.insert({x, y});
  return dots;
}

// The page lies two feeds of 8 dots below the top, one dot a pixel.
constexpr int PageTop = 16;

// Single pixels and thin marks print as dots of their own, whatever their colour but 0; a filled
// block prints solid at its edges round a light tint.
TEST(PrintScreen, PrintsEachMarkAsDotsAndAFilledBlockAsAnOutlinedTint) {
  const std::string work = harness::TempDir("print");
  const std::string printer = work + "/imprimante.prn";
  const ProbeRun r = RunProbe("print", "key I\nwait 1000\nkey ESC\n", {{"APIVOL_PRINTER", printer}}, {}, work);
  EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("printed"), "1");
  const Printout out = Parse(harness::ReadFile(printer));
  ASSERT_TRUE(out.wellFormed);
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.columns, 640);
  ASSERT_EQ(out.bands.size(), 44u);  // rows 0 to 351
  std::string first(640, '\0');
  first[0] = 27;  // rows 3, 4, 6: 26, which the printer gets as 27
  for (int c = 0; c < 8; ++c) first[8 + c] = static_cast<char>(0x80 >> c);
  for (int c = 16; c < 20; ++c) first[c] = static_cast<char>(0x80);
  EXPECT_EQ(out.bands[0], first);
  std::string last(640, '\0');
  last[639] = 0x04;  // row 349, the sixth of the band
  EXPECT_EQ(out.bands[43], last);
  for (int band = 1; band < 43; ++band) {
    if (band != 10) {
      EXPECT_EQ(out.bands[band], std::string(640, '\0')) << band;
    }
  }

  // The page: the block's outline whole, its inside tinted, nothing round it.
  harness::Run page;
  page.outDir = work;
  const harness::Run::Picture picture = page.Snap("imprimante.prn-1");
  ASSERT_EQ(picture.width, 1020);
  const Dots block = BlackDots(picture, 90, PageTop + 70, 210, PageTop + 97);
  int inside = 0;
  for (const auto& [x, y] : block) {
    EXPECT_TRUE(x >= 100 && x <= 200 && y >= PageTop + 80 && y <= PageTop + 87) << x << "," << y;
    inside += x > 100 && x < 200 && y > PageTop + 80 && y < PageTop + 87;
  }
  for (int x = 100; x <= 200; ++x)
    for (int y : {80, 87}) EXPECT_TRUE(block.count({x, PageTop + y})) << x << "," << y;
  for (int y = 80; y <= 87; ++y)
    for (int x : {100, 200}) EXPECT_TRUE(block.count({x, PageTop + y})) << x << "," << y;
  EXPECT_GT(inside, 0);
  EXPECT_LT(inside, 99 * 6) << "the block prints solid, as a bar would";
  std::string band10(640, '\0');
  EXPECT_NE(out.bands[10], band10);
}

// Every display prints its whole screen: the bottom right pixel lands on the page, the width of the
// bit images is the screen's (CGA's 320 pixels doubled), the bands cover every row, and a pixel of each
// colour but 0 on row 0 prints (columns `colours` to `colours` + `count` - 1; Hercules keeps colour 1
// alone of 1, 2, 4 and 8).
TEST(PrintScreen, EveryDisplayPrintsItsWholeScreen) {
  struct Case {
    const char *display, *driver;
    int maxX, maxY, columns, bands, repeat, colours, count;
  } cases[] = {{"ega", "3", 639, 349, 640, 44, 1, 16, 4}, {"hercules", "7", 719, 347, 720, 44, 1, 16, 1},
               {"cga", "1", 319, 199, 640, 25, 2, 0, 6}};
  for (const Case& c : cases) {
    const std::string work = harness::TempDir("printall");
    const std::string printer = work + "/lpt.prn";
    const ProbeRun r = RunProbe("print", "key I\nwait 1000\nkey ESC\n",
                                {{"APIVOL_PRINTER", printer}, {"APIVOL_DISPLAY", c.display}, {"OUTSIDE_DRIVER", c.driver}},
                                {}, work);
    EXPECT_EQ(r.run.exitCode, 0) << c.display << r.run.stderrText;
    const Printout out = Parse(harness::ReadFile(printer));
    ASSERT_TRUE(out.wellFormed) << c.display;
    EXPECT_EQ(out.columns, c.columns) << c.display;
    ASSERT_EQ(out.bands.size(), static_cast<size_t>(c.bands)) << c.display;
    for (int k = 0; k < c.count; ++k) EXPECT_EQ(out.bands[0][c.colours + k], '\x80') << c.display << " " << k;
    harness::Run page;
    page.outDir = work;
    const harness::Run::Picture picture = page.Snap("lpt.prn-1");
    ASSERT_EQ(picture.width, 1020) << c.display;
    for (int k = 0; k < c.repeat; ++k)
      EXPECT_EQ(picture.At(c.repeat * c.maxX + k, PageTop + c.maxY), 0x000000u) << c.display << ": the corner pixel";
    // Nothing beyond the screen.
    EXPECT_TRUE(BlackDots(picture, c.repeat * (c.maxX + 1), 0, picture.width - 1, picture.height - 1).empty()) << c.display;
    EXPECT_TRUE(BlackDots(picture, 0, PageTop + c.maxY + 1, picture.width - 1, picture.height - 1).empty()) << c.display;
  }
}

TEST(PrintScreen, WithoutAPrinterNothingIsSentAndTheProgramGoesOn) {
  const ProbeRun r = RunProbe("print", "key I\nwait 1000\nkey ESC\n", {{"APIVOL_PRINTER", "none"}});
  EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("printed"), "1");
  EXPECT_TRUE(r.run.Events("print").empty());
  EXPECT_TRUE(r.run.Events("error").empty());
}

TEST(PrintScreen, EscDuringThePrintingStopsItAfterTheCurrentBand) {
  const std::string work = harness::TempDir("printesc");
  const std::string printer = work + "/lpt.prn";
  const ProbeRun r = RunProbe("print", "key I\nwait 10\nkey ESC\nkey ESC\n", {{"APIVOL_PRINTER", printer}}, {}, work);
  EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("printed"), "1");
  const Printout out = Parse(harness::ReadFile(printer));
  EXPECT_TRUE(out.wellFormed) << "the stream ends after a whole band";
  EXPECT_FALSE(out.finished) << "without the last feeds";
  EXPECT_GE(out.bands.size(), 1u);
  EXPECT_LT(out.bands.size(), 44u);
}

}  // namespace
