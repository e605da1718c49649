// The field of the foraging module as the flight writer checks it: the order "nearest flower first"
// measured on the screen as the pupil sees it (4:3), with a clear margin, and hit boxes apart on
// every display.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

struct Made {
  int exitCode = -1;
  std::string errors;
};

// The installed field's scenario with one bee's line replaced.
Made MakeWith(const std::string& bee, const std::string& line) {
  std::string scenario = harness::ReadFile(harness::SourcePath("data/flights/A7P5.txt"));
  const size_t at = scenario.find(bee);
  EXPECT_NE(at, std::string::npos) << bee;
  if (at != std::string::npos) scenario.replace(at, scenario.find('\n', at) - at, line);
  const std::string dir = harness::TempDir("field");
  harness::WriteFile(dir + "/A7P5.txt", scenario);
  harness::Options o;
  o.program = MAKE_FLIGHTS;
  o.args = {dir + "/A7P5.txt", dir + "/A7P5.bin"};
  const harness::Run run = harness::RunHeadless(o);
  return {run.exitCode, run.stderrText};
}

TEST(ForagingField, NearestFirstIsJudgedOnTheScreenAsShown) {
  struct Case {
    const char* name;
    std::string bee, line, message;  // message empty: the field is accepted
  };
  const Case cases[] = {
      {"the installed field", "bee 1,97 60,138", "bee 1,97 60,138 84,156 65,178 124,170 1,97", ""},
      // In file units flower 3 is clearly nearer (29.1 against 36.1), but a pixel is 1.37 times as
      // tall as wide on the screen: there it is only about 5 % nearer.
      {"nearer only in file units", "bee 1,97 60,138", "bee 1,97 60,138 84,156 65,178 118,168 1,97",
       "abeille 5 : la fleur 3 n'est pas nettement la plus proche (53,5 contre 56,7 pour la fleur 4"},
      // The first flower from the hive, 8 % nearer than the second: not the 10 % asked for.
      {"a first flower barely nearest", "bee 1,97 20,43", "bee 1,97 20,43 60,55 81,44 99,13 1,97",
       "abeille 0 : la fleur 1 n'est pas nettement la plus proche (114,7 contre 123,7 pour la fleur 2"},
      // Apart on EGA and Hercules, but sharing pixels of their hit boxes on CGA's 320 x 200.
      {"flowers overlapping on CGA only", "bee 1,97 110,56", "bee 1,97 110,56 115,26 138,21 189,50 1,97",
       "deux fleurs se recouvrent (CGA) : 189,50 et 196,52"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Made m = MakeWith(c.bee, c.line);
    if (c.message.empty()) {
      EXPECT_EQ(m.exitCode, 0) << m.errors;
    } else {
      EXPECT_EQ(m.exitCode, 1);
      EXPECT_NE(m.errors.find(c.message), std::string::npos) << m.errors;
      EXPECT_NE(m.errors.find("A7P5.txt:"), std::string::npos) << m.errors;
    }
  }
}

}  // namespace
