// The input script driving a small program headless: keys, mouse, waits, `until`, the ends of a run,
// and what the text screen shows (dump, picture, trace).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

namespace {

harness::Run Probe(const std::string& script, std::map<std::string, std::string> env = {},
                   std::vector<std::string> args = {}) {
  harness::Options o;
  o.program = harness::TestProgram("keys_probe");
  o.args = std::move(args);
  o.script = script;
  o.env = std::move(env);
  o.timeoutSeconds = 30;
  return harness::RunHeadless(o);
}

// The texts of the probe's writes, in order, after its first line (the mouse reset).
std::vector<std::string> Writes(const harness::Run& run) {
  std::vector<std::string> out;
  for (const auto& f : run.Events("write"))
    if (f.size() == 5 && f[4].rfind("souris", 0) != 0) out.push_back(f[4]);
  return out;
}

std::string TrimEnd(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(InputScript, KeysReachTheProgramAsFromAPcKeyboard) {
  struct Case {
    std::string line, shown;
  } cases[] = {
      {"key A", "touche 65"},       {"key é", "touche 130"},       {"key $", "touche 36"},
      {"key ENTER", "touche 13"},   {"key BACKSPACE", "touche 8"}, {"key TAB", "touche 9"},
      {"key SPACE", "touche 32"},   {"key UP", "touche 0 72"},     {"key DOWN", "touche 0 80"},
      {"key LEFT", "touche 0 75"},  {"key RIGHT", "touche 0 77"},  {"key HOME", "touche 0 71"},
      {"key END", "touche 0 79"},   {"key PGUP", "touche 0 73"},   {"key PGDN", "touche 0 81"},
      {"key INS", "touche 0 82"},   {"key DEL", "touche 0 83"},    {"key F1", "touche 0 59"},
      {"key F10", "touche 0 68"},   {"type zé", "touche 122"},     {"", "touche 130"},
      // The whole BIOS word: scan code and ASCII.
      {"key k\nkey a", "bios 1E61"}, {"key k\nkey Z", "bios 2C5A"}, {"key k\nkey 7", "bios 0837"},
      {"key k\nkey ,", "bios 002C"}, {"key k\nkey ESC", "bios 011B"}, {"key k\nkey ENTER", "bios 1C0D"},
      {"key k\nkey SPACE", "bios 3920"}, {"key k\nkey F2", "bios 3C00"},
  };
  std::string script;
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    if (!c.line.empty()) script += c.line + "\n";
    expected.push_back(c.shown);
  }
  const harness::Run run = Probe(script + "end\n");
  EXPECT_EQ(run.exitCode, 124);
  EXPECT_EQ(Writes(run), expected);
}

TEST(InputScript, FlushedKeysCountAsTakenAndTypeAheadWaitsInTheBuffer) {
  // x arrives during the Delay before the flush and is dropped; q arrives during the long Delay of
  // 'd' and is read after it.
  const harness::Run run = Probe("key f\nkey x\nkey d\nkey q\nend\n");
  EXPECT_EQ(run.exitCode, 124);
  EXPECT_EQ(Writes(run), (std::vector<std::string>{"vidé", "écoulé 5000", "touche 113"}));
}

TEST(InputScript, ClicksAreSeenThroughFunctionThree) {
  const std::string script =
      "click left 100 50\nclick right\nmouse 700 300\nclick left\n"
      "press left\nwait 100\nrelease left\nwait 10\nkey a\nend\n";
  struct Case {
    std::string mouse;
    std::vector<std::string> shown;
  } cases[] = {
      {"1",
       {"bouton 1 100 50", "relâché", "bouton 2 100 50", "relâché", "bouton 1 639 199", "relâché",
        "bouton 1 639 199", "relâché", "touche 97"}},
      {"0", {"touche 97"}},  // no driver: buttons always up, the script goes on
  };
  for (const auto& c : cases) {
    const harness::Run run = Probe(script, {{"APIVOL_MOUSE", c.mouse}});
    EXPECT_EQ(run.exitCode, 124) << "mouse " << c.mouse;
    EXPECT_EQ(Writes(run), c.shown) << "mouse " << c.mouse;
    EXPECT_TRUE(run.Shows(c.mouse == "1" ? "souris 2 prêt" : "souris 0 prêt"));
  }
  // A click is one read with the button down.
  const harness::Run run = Probe("click left 8 8\nwait 10\nkey a\nend\n");
  EXPECT_EQ(Writes(run), (std::vector<std::string>{"bouton 1 8 8", "relâché", "touche 97"}));
}

TEST(InputScreen, CellsColoursWrappingAndScrolling) {
  const harness::Run run = Probe("key w\nsnap s\nend\n");
  ASSERT_EQ(run.exitCode, 124);
  const std::vector<std::string> dump = run.TextDump("s");
  ASSERT_EQ(dump.size(), 25u);
  // Rows as the fixture leaves them, after the last line has scrolled the screen up by one.
  struct Row {
    int index;
    std::string text;
  } rows[] = {
      {0, ""},
      {1, std::string(10, ' ') + "Abeille x"},
      {3, "abX"},                            // backspace
      {4, "32"},                             // carriage return
      {5, "    a"},                          // line feed keeps the column
      {6, "     b"},
      {8, std::string(75, ' ') + "ABCDE"},   // wraps at column 80
      {9, "FGH   42"},                       // Write(42:5)
      {10, "eff!"},                          // ClrEol; GotoXY outside the screen ignored
      {11, "ligne 14"},                      // DelLine
      {12, ""},
      {23, "bas"},
      {24, "fin 1 25"},                      // the cursor after the scroll
  };
  for (const auto& r : rows) EXPECT_EQ(TrimEnd(dump[r.index]), r.text) << "row " << r.index + 1;

  // The picture shows the cell colours: blue behind " Abeille", brown behind " x".
  const harness::Run::Picture pic = run.Snap("s");
  ASSERT_EQ(pic.width, 640);
  ASSERT_EQ(pic.height, 350);
  EXPECT_EQ(pic.At(9 * 8 + 4, 1 * 14 + 7), 0x0000AAu);
  EXPECT_EQ(pic.At(17 * 8 + 4, 1 * 14 + 7), 0xAA5500u);

  // One trace line per write: column, row, text colour (blink 128), background, text.
  const auto writes = run.Events("write");
  auto has = [&](std::vector<std::string> fields) {
    for (const auto& w : writes)
      if (w == fields) return true;
    return false;
  };
  EXPECT_TRUE(has({"10", "3", "14", "1", " Abeille"}));
  EXPECT_TRUE(has({"18", "3", "132", "6", " x"}));
  EXPECT_TRUE(has({"76", "10", "15", "0", "ABCDEFGH"}));
  EXPECT_TRUE(has({"4", "11", "15", "0", "   42"}));
}

TEST(InputScreen, ReadLnEchoesAndEditsAndReadTakesOneCharacter) {
  const harness::Run run =
      Probe("key l\ntype abx\nkey BACKSPACE\ntype c\nkey ENTER\nkey c\ntype ox\nkey ENTER\nsnap s\nend\n");
  ASSERT_EQ(run.exitCode, 124);
  const std::vector<std::string> dump = run.TextDump("s");
  ASSERT_EQ(dump.size(), 25u);
  EXPECT_EQ(TrimEnd(dump[1]), "ligne? abc");
  EXPECT_EQ(TrimEnd(dump[2]), "[abc]");
  EXPECT_EQ(TrimEnd(dump[3]), "car? ox");
  EXPECT_EQ(TrimEnd(dump[4]), "[o]");
}

TEST(InputClock, VirtualTimeIsTheSameEveryRun) {
  const std::string script = "key t\nwait 1500\nkey t\nkey d\nkey t\nend\n";
  const std::map<std::string, std::string> env = {{"APIVOL_START", "09:59:59.50"}};
  const auto start = std::chrono::steady_clock::now();
  const harness::Run first = Probe(script, env);
  const harness::Run second = Probe(script, env);
  // Two runs of 52 machine seconds each take no real time to speak of.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ASSERT_EQ(first.exitCode, 124);
  EXPECT_EQ(first.trace, second.trace);
  const std::vector<std::string> shown = Writes(first);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], "heure 09:59:59.50");
  EXPECT_GE(shown[1], "heure 10:00:01.00");
  EXPECT_LE(shown[1], "heure 10:00:01.05");
  EXPECT_EQ(shown[2], "écoulé 5000");  // Delay(50000) is exact
  EXPECT_GE(shown[3], "heure 10:00:51.00");
  EXPECT_LE(shown[3], "heure 10:00:51.05");
}

TEST(InputClock, ALoopOfDelayZeroWaitsLikeAnyOther) {
  // A program that polls with Delay(0) in between still lets machine time pass: the script's next key
  // reaches it, and with the script used up the idle end comes.
  const harness::Run answered = Probe("key y\nkey A\nend\n");
  EXPECT_TRUE(answered.Shows("boucle 65"));
  const harness::Run idle = Probe("key y\n", {{"APIVOL_IDLE", "2"}});
  EXPECT_EQ(idle.exitCode, 124);
}

TEST(InputClock, ALongDelayOnTheRealClockPassesAtOnceWithItsWholeLength) {
  // The speed test's Delay(50000) shows nothing moving: on the real clock it is skipped (the trace
  // says so), and the program still reads 50 s gone.
  const harness::Run run = Probe("key d\nkey t\nend\n", {{"APIVOL_CLOCK", "real"}});
  const std::vector<std::string> shown = Writes(run);
  ASSERT_GE(shown.size(), 1u);
  EXPECT_GE(shown[0], "écoulé 5000");
  EXPECT_LE(shown[0], "écoulé 5010");
  EXPECT_EQ(run.Events("wait").size(), 1u);
}

TEST(InputSettings, AValueTheMachineDoesNotTakeIsSaidOnceAndTheDefaultServes) {
  struct Case {
    std::string name, value;
  } cases[] = {{"APIVOL_IDLE", "-1"},       {"APIVOL_IDLE", "abc"}, {"APIVOL_CLOCK", "virtuel"},
               {"APIVOL_SCREEN", "fenetre"}, {"APIVOL_SEED", "x1"},  {"APIVOL_START", "25:00"},
               {"APIVOL_DISPLAY", "vga2"},   {"APIVOL_LONGWAIT", "jamais"}};
  for (const auto& c : cases) {
    const harness::Run run = Probe("key t\n", {{c.name, c.value}, {"APIVOL_SCREEN", "headless"}});
    EXPECT_EQ(run.exitCode, 124) << c.name;  // the idle end came, on the virtual clock
    EXPECT_EQ(Writes(run), std::vector<std::string>{"heure 10:00:00.00"}) << c.name;
    const std::string line = c.name + "=" + c.value + " n'est pas reconnu";
    EXPECT_NE(run.stderrText.find(line), std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stderrText.find(line), run.stderrText.rfind(line)) << "one line, " << c.name;
  }
  // A path of 1024 bytes or more, which the machine could only cut: refused the same way.
  const std::string dir = harness::TempDir("long");
  std::string longPath = dir;
  while (longPath.size() < 1100) longPath += "/sous-repertoire";
  for (const char* name : {"APIVOL_OUT", "APIVOL_PRINTER", "APIVOL_INPUT", "APIVOL_JOURNAL", "APIVOL_FONT8"}) {
    const harness::Run run = Probe("key t\n", {{name, longPath}, {"APIVOL_SCREEN", "headless"}});
    EXPECT_EQ(run.exitCode, 124) << name << run.stderrText;
    const std::string line = std::string(name) + "=" + longPath.substr(0, 60) +
                             "... n'est pas reconnu (un chemin de moins de 1024 octets) ; ";
    EXPECT_NE(run.stderrText.find(line), std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stderrText.find(line), run.stderrText.rfind(line)) << "one line, " << name;
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir)) << "something was written under the cut path";

  // An output directory that does not exist: said, and no trace anywhere.
  harness::Options o;
  o.program = harness::TestProgram("keys_probe");
  o.script = "key t\n";
  o.env = {{"APIVOL_OUT", "/nonexistent/apivol"}};
  const harness::Run run = harness::RunHeadless(o);
  EXPECT_EQ(run.exitCode, 124);
  EXPECT_NE(run.stderrText.find("APIVOL_OUT=/nonexistent/apivol n'est pas reconnu"), std::string::npos);
}

TEST(InputClock, RealClockSleepsWhileAProgramWaits) {
  // The probe waits for a key until the idle end; two waits of different lengths give the cost of a
  // second of waiting, without the cost of starting the program.
  struct Cost {
    double wall = 0, cpu = 0;
  };
  auto wait = [](const std::string& idle) {
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    const auto start = std::chrono::steady_clock::now();
    const harness::Run run = Probe("key a\n", {{"APIVOL_CLOCK", "real"}, {"APIVOL_IDLE", idle}});
    Cost c;
    c.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    getrusage(RUSAGE_CHILDREN, &after);
    c.cpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
            seconds(before.ru_stime);
    EXPECT_EQ(run.exitCode, 124);
    EXPECT_GE(c.wall, std::stod(idle));  // idle seconds are real seconds on this clock
    return c;
  };
  const Cost shortWait = wait("0.5"), longWait = wait("2.5");
  const double cpuPerSecond = (longWait.cpu - shortWait.cpu) / (longWait.wall - shortWait.wall);
  EXPECT_LT(cpuPerSecond, 0.02) << "cpu " << longWait.cpu << " s in " << longWait.wall << " s";
}

TEST(InputScript, ALineTheProgramNeverTakesGivesUpAfterTheIdleTime) {
  // 'k' reads the keyboard alone: a click is never seen, yet the line ends after the idle time, says
  // so, and the next key comes.
  const harness::Run run = Probe("key k\nclick left 10 10\nkey A\n");
  EXPECT_EQ(run.exitCode, 124);
  EXPECT_TRUE(run.Shows("bios 1E41"));
  EXPECT_NE(run.stderrText.find("ligne 2 : la souris n'a pas été lue"), std::string::npos) << run.stderrText;
}

TEST(InputScript, HowARunEnds) {
  struct Case {
    std::string script;
    int exitCode;
    bool endSnapshot;
  } cases[] = {
      {"key a\nend\nkey b\n", 124, true},  // `end`: at once
      {"key a\n", 124, true},              // idle once the script is used up
      {"", 124, true},                     // no script at all
      {"until jamais vu\nkey a\n", 125, true},
      {"key a\nkey ESC\n", 3, false},      // the program's own exit code
  };
  for (const auto& c : cases) {
    const harness::Run run = Probe(c.script);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
    EXPECT_EQ(run.TextDump("end").size(), c.endSnapshot ? 25u : 0u) << c.script;
    EXPECT_FALSE(run.Shows("touche 98")) << c.script;
    if (c.exitCode == 125) {
      EXPECT_FALSE(run.Shows("touche 97"));
      EXPECT_NE(run.stderrText.find("ligne 1"), std::string::npos) << run.stderrText;
    }
  }
}

TEST(InputScript, ADelayBeforeAnyLookForInputIsNoWaiting) {
  // The probe starts with Delay(50000), as the speed test of a program does: neither an `until` nor
  // the idle end (5 s here) counts it as waiting.
  struct Case {
    std::string script;
    int exitCode;
  } cases[] = {{"until prêt\nkey ESC\n", 3}, {"", 124}};
  for (const auto& c : cases) {
    const harness::Run run = Probe(c.script, {}, {"lent"});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.stderrText;
    if (c.exitCode == 124) {
      const std::vector<std::string> last = run.TextDump("end");
      ASSERT_EQ(last.size(), 25u);
      EXPECT_EQ(TrimEnd(last[0]), "souris 2 prêt");
    }
  }
}

TEST(InputScript, UntilSeesTextShownSinceThePreviousLine) {
  // "prêt" stands on the screen already; "éphémère" is written and cleared at once after 'e' is read,
  // before the `until` line is reached.
  const harness::Run run = Probe("until prêt\nkey e\nuntil éphémère\nkey f\nuntil vidé\nkey ESC\n");
  EXPECT_EQ(run.exitCode, 3) << run.stderrText;
}

TEST(InputScript, UntilLinesInARowAreFulfilledByTextsShownTogether) {
  // "premier" and "second ↑↓" are written one after the other and cleared before the probe reads
  // again: the second `until` watches from the moment the first is fulfilled, and names the arrows
  // as the trace writes them.
  const harness::Run run = Probe("until prêt\nkey p\nuntil premier\nuntil second ↑↓\nkey ESC\n");
  EXPECT_EQ(run.exitCode, 3) << run.stderrText;
  EXPECT_TRUE(run.Shows("second ↑↓"));
}

TEST(InputScript, MalformedLinesAreReportedOnceAndSkipped) {
  const std::string script =
      "# a comment\n"
      "\n"
      "jump 3\n"
      "key\n"
      "key FOO\n"
      "mouse 10\n"
      "click middle\n"
      "wait soon\n"
      "key €\n"
      "type a€\n"
      "until\n"
      "snap\n"
      "key a\n"
      "end\n";
  const harness::Run run = Probe(script);
  EXPECT_EQ(run.exitCode, 124);
  EXPECT_EQ(Writes(run), std::vector<std::string>{"touche 97"});
  for (int line = 1; line <= 14; ++line) {
    const std::string tag = "ligne " + std::to_string(line) + " ";
    const size_t first = run.stderrText.find(tag);
    const bool bad = line >= 3 && line <= 12;
    EXPECT_EQ(first != std::string::npos, bad) << tag << "\n" << run.stderrText;
    if (bad) {
      EXPECT_EQ(run.stderrText.find(tag, first + 1), std::string::npos) << tag;
    }
  }
}

TEST(InputScript, ProgramsOfAChainShareTheScript) {
  // 'x' runs the probe again as a child; the child reads the next keys, the parent the rest.
  struct Case {
    std::string script;
    int exitCode;
    std::vector<std::string> shown;
  } cases[] = {
      {"key x\nkey a\nkey ESC\nkey b\nend\n", 124, {"touche 97", "retour 3", "touche 98"}},
      {"key x\nkey a\nend\nkey b\n", 124, {"touche 97"}},  // `end` in the child ends the chain
  };
  for (const auto& c : cases) {
    const harness::Run run = Probe(c.script);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
    EXPECT_EQ(Writes(run), c.shown) << c.script;
    EXPECT_EQ(run.Events("exec").size(), 1u) << c.script;
  }
}

}  // namespace
