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

constexpr int Band = 4 + 640 + 5;  // ESC 'L' 128 2, the columns, ESC '3' 24 CR LF
const std::string Feed = "\x1b" "3\x18\r\n";

// The stream of a screen whose bands have the given printer lines (empty bands elsewhere).
std::string Stream(const std::map<int, std::string>& lines) {
  std::string out = std::string("\x1b@") + Feed + Feed;
  for (int band = 0; band < 44; ++band) {
    const auto it = lines.find(band);
    out += std::string("\x1bL\x80\x02") + (it == lines.end() ? std::string(640, '\0') : it->second) + Feed;
  }
  for (int i = 0; i < 8; ++i) out += Feed;
  return out;
}

// The stream the EGA pattern of the probe prints.
std::string PatternStream() {
  std::map<int, std::string> lines;
  for (int band : {0, 10, 43}) {
    std::string line(640, '\0');
    if (band == 0) {
      line[0] = 27;  // rows 3, 4, 6: 26, which the printer gets as 27
      for (int c = 0; c < 8; ++c) line[8 + c] = static_cast<char>(0x80 >> c);
      for (int c = 16; c < 20; ++c) line[c] = static_cast<char>(0x80);
    }
    if (band == 10)
      for (int c = 100; c <= 200; ++c) line[c] = static_cast<char>(0xFF);
    if (band == 43) line[639] = 0x04;
    lines[band] = line;
  }
  return Stream(lines);
}

using Dots = std::set<std::pair<int, int>>;

Dots BlackDots(const harness::Run::Picture& p) {
  Dots dots;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.At(x, y) == 0x000000) dots.insert({x, y});
  return dots;
}

TEST(PrintScreen, PrintsEveryPixelNotInColourZeroAsADotOfABitImageBand) {
  const std::string work = harness::TempDir("print");
  const std::string printer = work + "/imprimante.prn";
  const ProbeRun r = RunProbe("print", "key I\nwait 1000\nkey ESC\n", {{"APIVOL_PRINTER", printer}}, {}, work);
  EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  EXPECT_EQ(r.Value("printed"), "1");
  const std::string stream = harness::ReadFile(printer);
  const std::string expected = PatternStream();
  ASSERT_EQ(stream.size(), expected.size());
  EXPECT_EQ(stream, expected);

  // The page: two line feeds of 8 dots, then the screen one dot per pixel, 8 rows a band.
  harness::Run page;
  page.outDir = work;
  const harness::Run::Picture picture = page.Snap("imprimante.prn-1");
  ASSERT_EQ(picture.width, 1020);
  Dots want;
  for (int row : {3, 4, 6, 7}) want.insert({0, 16 + row});  // 27 is 26 with row 7
  for (int c = 0; c < 8; ++c) want.insert({8 + c, 16 + c});
  for (int c = 16; c < 20; ++c) want.insert({c, 16});
  for (int x = 100; x <= 200; ++x)
    for (int y = 80; y <= 87; ++y) want.insert({x, 16 + y});
  want.insert({639, 16 + 349});
  EXPECT_EQ(BlackDots(picture), want);
}

// A four-colour screen packs two bits a pixel: any colour but 0 prints; beyond its 320 x 200 pixels
// the page stays blank.
TEST(PrintScreen, OnCgaEveryColourButZeroPrintsToo) {
  const std::string work = harness::TempDir("printcga");
  const std::string printer = work + "/lpt.prn";
  const ProbeRun r = RunProbe("print", "key I\nwait 1000\nkey ESC\n",
                              {{"APIVOL_PRINTER", printer}, {"APIVOL_DISPLAY", "cga"}, {"OUTSIDE_DRIVER", "1"}}, {}, work);
  EXPECT_EQ(r.run.exitCode, 0) << r.run.stderrText;
  std::string first(640, '\0'), last(640, '\0');
  first[0] = first[1] = first[2] = static_cast<char>(0x80);
  last[319] = 0x01;
  EXPECT_EQ(harness::ReadFile(printer), Stream({{0, first}, {24, last}}));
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
  const std::string stream = harness::ReadFile(printer);
  const size_t head = 2 + 2 * Feed.size();
  ASSERT_GT(stream.size(), head);
  const size_t bands = (stream.size() - head) / Band;
  EXPECT_EQ((stream.size() - head) % Band, 0u) << "the stream ends after a whole band, without the last feeds";
  EXPECT_GE(bands, 1u);
  EXPECT_LT(bands, 44u);
  EXPECT_EQ(stream, PatternStream().substr(0, stream.size()));
}

}  // namespace
