// Child programs: a chain of two test programs on one machine, missing programs, the chain's end.
#include <string>

#include "cp437.h"
#include "dos_fixture.h"

using DosExec = DosFixture;

namespace {
// The DOS name of a test program, as the package writes it: upper case, with .EXE and a blank.
std::string DosProgram(const std::string& name) {
  // For a test program at /b/dos_child this gives "C:\B\DOS_CHILD.EXE " once the slashes are
  // turned, so finding it relies on the lookup ignoring case, the extension and the trailing
  // blank.
  std::string s = "C:" + cp437::Upper(harness::TestProgram(name)) + ".EXE ";
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

// Program and command line travel as two separate arguments of dos_parent, so blanks and quotes
// inside the line reach it uncut.
harness::Run RunParent(const std::string& program, const std::string& commandLine, const std::string& work) {
  harness::Options o;
  o.program = harness::TestProgram("dos_parent");
  o.args = {program, commandLine};
  o.workDir = work;
  return harness::RunHeadless(o);
}
}  // namespace

TEST_F(DosExec, ChildSharesTheScreenAndGetsItsArgumentsLiterally) {
  // Shell syntax used as plain text: only blanks outside quotes separate, which gives five
  // arguments. Had a shell read the line, touch would have left files in the work directory, and
  // that is why the directory must be empty afterwards.
  const std::string line = "\"a b;c\" ;touch pwned $(touch pwned2)";
  const harness::Run run = RunParent(DosProgram("dos_child"), line, dir);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(run.Shows("arg 1=[a b;c]"));
  EXPECT_TRUE(run.Shows("arg 2=[;touch]"));
  EXPECT_TRUE(run.Shows("arg 3=[pwned]"));
  EXPECT_TRUE(run.Shows("arg 4=[$(touch]"));
  EXPECT_TRUE(run.Shows("arg 5=[pwned2)]"));
  EXPECT_FALSE(run.Shows("arg 6="));
  EXPECT_TRUE(HostNames().empty()) << "nothing of the command line ran";
  // The child left the cursor at column 1, row 1 and ended with 7.
  EXPECT_TRUE(run.Shows("error=0 exit=7 cursor=1,1"));
  const auto execs = run.Events("exec");
  ASSERT_EQ(execs.size(), 1u);
  // The last field of the exec event is the line before any cutting, with its quotes still in
  // place.
  EXPECT_EQ(execs[0].back(), line);
  const auto exits = run.Events("exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0], std::vector<std::string>{"7"});
}

TEST_F(DosExec, MissingProgramFailsSilently) {
  // The number depends on how much of the path exists: 2 when the directory is there but the
  // program is not, 3 when the directory itself is missing. In both cases the parent carries on,
  // reports an exit code of 0 and finds its cursor where it was.
  struct Case {
    std::string program;
    const char* shown;
  } cases[] = {
      {DosProgram("nothere"), "error=2 exit=0 cursor=10,20"},
      {"C:\\NO\\SUCH\\DIR\\TUTORAT3.EXE ", "error=3 exit=0 cursor=10,20"},
  };
  for (const auto& c : cases) {
    const harness::Run run = RunParent(c.program, "x", dir);
    EXPECT_EQ(run.exitCode, 0) << c.program;
    EXPECT_TRUE(run.Shows(c.shown)) << c.program;
    EXPECT_EQ(run.stderrText, "") << c.program;
    EXPECT_TRUE(run.Events("exit").empty()) << c.program;
  }
}

TEST_F(DosExec, ChildEndedByTheScriptEndsTheParentWithTheSameCode) {
  // With 124 or 125 the parent must stop with that code before it prints its "error=" line. A 3 is
  // an ordinary result: the parent prints the line and ends with 0.
  struct Case {
    int childCode;
    bool parentEnds;
  } cases[] = {{124, true}, {125, true}, {3, false}};
  for (const auto& c : cases) {
    const harness::Run run = RunParent(DosProgram("dos_child"), "halt " + std::to_string(c.childCode), dir);
    EXPECT_EQ(run.exitCode, c.parentEnds ? c.childCode : 0) << c.childCode;
    EXPECT_EQ(run.Shows("error="), !c.parentEnds) << c.childCode;
  }
}
