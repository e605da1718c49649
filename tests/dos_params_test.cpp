// The command line as DOS programs read it, and the random numbers.
#include <set>
#include <string>
#include <vector>

#include "cp437.h"
#include "dos.h"
#include "dos_fixture.h"

TEST(DosParams, CommandLineIsCutAtBlanksWithQuotedRunsKept) {
  using V = std::vector<std::string>;
  // Quotes protect blanks but do not bound an argument: in a;b "c ;d"e the e after the closing
  // quote joins on, giving "c ;de". An empty pair still makes an argument, and a quote left open
  // runs to the end of the line.
  struct Case {
    const char* line;
    V args;
  } cases[] = {
      {"C:\\APIVO\\HYPOBS.QCM", V{"C:\\APIVO\\HYPOBS.QCM"}},
      {"  C:\\APIVO\\ \t A  ", V{"C:\\APIVO\\", "A"}},
      {"\"C:\\MES DOCS\\X.QCM\" A", V{"C:\\MES DOCS\\X.QCM", "A"}},
      {"a;b \"c ;d\"e", V{"a;b", "c ;de"}},
      {"\"\" x", V{"", "x"}},
      {"\"open", V{"open"}},
      {"\"C:\\L\"\"ELEVE\\X.QCM\" A", V{"C:\\L\"ELEVE\\X.QCM", "A"}},  // "" inside quotes: one quote
      {"", V{}},
  };
  for (const auto& c : cases) EXPECT_EQ(dosargs::SplitCommandLine(c.line), c.args) << c.line;
}

TEST(DosParams, ArgumentsArriveAsCodePage437AndTheProgramPathMapsBack) {
  mach::MachineStart("dos_test");
  char a0[] = "prog", a1[] = "C:\\élève", a2[] = "A";
  char* argv[] = {a0, a1, a2, nullptr};
  dosargs::SetArguments(3, argv);
  // The program name is not counted, so three entries give 2. An index past the last gives an
  // empty string instead of an error.
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(1), std::string("C:\\élève"_cp));
  EXPECT_EQ(ParamStr(2), "A");
  EXPECT_EQ(ParamStr(3), "");
  // ParamStr(0) comes from the running executable, not from argv[0], which is just "prog" here.
  EXPECT_EQ(HostPath(ParamStr(0)), std::filesystem::canonical("/proc/self/exe").string());
}

TEST(DosRandom, SameSeedSameSequenceWithinRange) {
  mach::MachineStart("dos_test");
  auto& s = mach::M().settings;
  s.seedGiven = true;
  s.seed = 1234;
  // Randomize goes back to the given seed at each draw, so two draws with one seed must match
  // number for number.
  auto draw = [] {
    Randomize();
    std::vector<int> v;
    for (int i = 0; i < 1000; ++i) v.push_back(Random(10));
    return v;
  };
  const std::vector<int> first = draw();
  EXPECT_EQ(draw(), first);
  // Comparing the sets checks two things at once: nothing falls outside 0 to 9, and each of the
  // ten values turns up.
  EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  s.seed = 1235;
  EXPECT_NE(draw(), first);
  for (int i = 0; i < 1000; ++i) {
    const double x = Random();
    ASSERT_TRUE(x >= 0.0 && x < 1.0);
  }
  // An empty range gives 0.
  EXPECT_EQ(Random(0), 0);
}
