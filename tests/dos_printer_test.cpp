// The printer on LPT1: the raw stream in the printer file, each job drawn as a page, no printer.
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "dos_fixture.h"

using DosPrinter = DosFixture;

namespace {
using Dots = std::set<std::pair<int, int>>;

// The black dots of a page picture, which must be white everywhere else.
Dots BlackDots(const harness::Run::Picture& p) {
  Dots dots;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint32_t c = p.At(x, y);
      if (c == 0x000000) dots.insert({x, y});
      else EXPECT_EQ(c, 0xFFFFFFu) << x << "," << y;
    }
  return dots;
}
}  // namespace

TEST_F(DosPrinter, StreamGoesToThePrinterFileAndEachJobToAPage) {
  const std::string printerFile = At("LPT1.PRN");
  std::snprintf(mach::M().settings.printerPath, mach::PathCapacity, "%s", printerFile.c_str());
  // Job 1: line spacing 24/216 inch (8 dots), a line end, three columns, a line end, two columns
  // whose bytes are ESC '@' as image data (no reset). Job 2, after a real reset: one dot.
  using namespace std::string_literals;
  const std::string job1 = "\x1b@\x1b" "3\x18\r\n"s + "\x1bL\x03\x00\x80\x01\xff\r\n"s + "\x1bL\x02\x00\x1b\x40"s;
  const std::string job2 = "\x1b@\x1bL\x01\x00\x80"s;
  DosFile lpt;
  Assign(lpt, "LPT1");
  Rewrite(lpt, 1);
  ASSERT_EQ(IOResult(), 0);
  BlockWrite(lpt, job1.data(), static_cast<uint32_t>(job1.size()));
  BlockWrite(lpt, job2.data(), static_cast<uint32_t>(job2.size()));
  Close(lpt);
  ASSERT_EQ(IOResult(), 0);
  EXPECT_EQ(harness::ReadFile(printerFile), job1 + job2);

  harness::Run pages;
  pages.outDir = dir;
  const harness::Run::Picture first = pages.Snap("LPT1.PRN-1");
  ASSERT_EQ(first.width, 1020);   // 8.5 inches at 120 dots an inch
  ASSERT_EQ(first.height, 792);   // 11 inches at 72
  // Row 8 after the first line end, row 16 after the second; the most significant bit on top.
  Dots expected = {{0, 8}, {1, 15}};
  for (int y = 8; y < 16; ++y) expected.insert({2, y});
  for (int y : {19, 20, 22, 23}) expected.insert({0, y});  // 0x1B
  expected.insert({1, 17});                                 // 0x40
  EXPECT_EQ(BlackDots(first), expected);

  const harness::Run::Picture second = pages.Snap("LPT1.PRN-2");
  ASSERT_EQ(second.width, 1020);
  EXPECT_EQ(BlackDots(second), (Dots{{0, 0}}));
  EXPECT_EQ(pages.Snap("LPT1.PRN-3").width, 0);
}

TEST_F(DosPrinter, WithoutAPrinterTheFirstWriteFails) {
  mach::M().settings.printerPath[0] = '\0';
  DosFile lpt;
  Assign(lpt, "prn");
  Rewrite(lpt, 1);
  EXPECT_EQ(IOResult(), 0);
  BlockWrite(lpt, "\x1b@", 2);
  EXPECT_EQ(IOResult(), ErrDeviceWrite);
  Close(lpt);
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(DosPrinter, ProgramPrintingIsTracedAndAMissingPrinterIsFatal) {
  const std::string printerFile = At("out.prn");
  harness::Options o;
  o.program = harness::TestProgram("dos_files");
  o.args = {"print", "LPT1"};
  o.workDir = dir;
  o.env = {{"APIVOL_PRINTER", printerFile}};
  const harness::Run printed = harness::RunHeadless(o);
  EXPECT_EQ(printed.exitCode, 0);
  using V = std::vector<std::vector<std::string>>;
  EXPECT_EQ(printed.Events("open"), (V{{"LPT1", "write", "ok"}}));
  EXPECT_EQ(printed.Events("print"), (V{{"2"}, {"5"}}));
  EXPECT_EQ(harness::ReadFile(printerFile).size(), 7u);

  o.env = {{"APIVOL_PRINTER", "none"}};
  const harness::Run none = harness::RunHeadless(o);
  EXPECT_EQ(none.exitCode, ErrDeviceWrite);
  EXPECT_EQ(none.Events("error"), (V{{"160", "LPT1"}}));
  EXPECT_TRUE(none.Events("print").empty());
}
