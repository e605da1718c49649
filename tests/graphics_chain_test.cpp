// The drawing state belongs to each program: a child started through Exec shares the screen but
// leaves its parent's colour, fill, line and text style and current position as they were.
#include "cp437.h"
#include "graphics_fixture.h"
#include "harness.h"

namespace graphtest {
namespace {

TEST(GraphChain, ChildLeavesTheParentsDrawingStateAlone) {
  std::string child = "C:" + cp437::Upper(harness::TestProgram("graphics_chain")) + ".EXE";
  for (char& c : child)
    if (c == '/') c = '\\';
  harness::Options o;
  o.program = harness::TestProgram("graphics_chain");
  o.args = {"parent", child};
  o.env = {{"APIVOL_DISPLAY", "ega"}};
  const harness::Run run = harness::RunHeadless(o);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(run.Shows("exec=0 child=9 colour=4 text=32 line=44..44..44../44..44..44.. bar=2...2.../22222222"))
      << (run.Events("text").empty() ? std::string("no text") : run.Events("text").back().back());
}

}  // namespace
}  // namespace graphtest
