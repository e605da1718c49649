// Opening graphics: what each adapter detects and accepts, the modes' sizes, colours and aspect
// ratios, the drawing state InitGraph starts from, SetGraphMode and CloseGraph.
#include "graphics_fixture.h"

#include <iterator>

#include "screen_modes.h"

namespace graphtest {
namespace {

// One row per adapter. The driver and mode are expected twice: from DetectGraph, and from
// InitGraph when it is asked to detect. maxX and maxY are the highest coordinates, so a screen 640
// wide has 639; xasp is measured against a yasp of 10000.
struct DetectCase {
  const char* name;
  mach::Adapter adapter;
  int16_t driver, mode;
  int maxX, maxY, maxColour;
  uint16_t xasp;
};

TEST(GraphModes, DetectAndBestModeOfEachAdapter) {
  StartMachine();
  const DetectCase cases[] = {
      {"VGA", mach::Adapter::VGA, VGA, VGAHi, 639, 479, 15, 10000},
      {"EGA", mach::Adapter::EGA, EGA, EGAHi, 639, 349, 15, 7750},
      {"CGA", mach::Adapter::CGA, CGA, CGAHi, 639, 199, 1, 4166},
      {"Hercules", mach::Adapter::Hercules, HercMono, HercMonoHi, 719, 347, 1, 6444},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mach::M().settings.adapter = c.adapter;
    // No row expects -1, so a DetectGraph that leaves either variable unwritten fails the two
    // checks below.
    int16_t driver = -1, mode = -1;
    DetectGraph(driver, mode);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(mode, c.mode);
    // Only the driver is set back; mode still holds what DetectGraph gave, so both ways of
    // choosing must agree on it.
    driver = Detect;
    InitGraph(driver, mode, "C:\\APIVO\\");
    EXPECT_EQ(GraphResult(), grOk);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(GetGraphMode(), c.mode);
    EXPECT_EQ(GetMaxX(), c.maxX);
    EXPECT_EQ(GetMaxY(), c.maxY);
    EXPECT_EQ(GetMaxColor(), c.maxColour);
    uint16_t xasp = 0, yasp = 0;
    GetAspectRatio(xasp, yasp);
    EXPECT_EQ(xasp, c.xasp);
    EXPECT_EQ(yasp, 10000);
    CloseGraph();
  }
}

// The displays the scenes' geometry is worked out on are the modes the programs open.
TEST(GraphModes, TheScenesDisplaysAreTheModesTheProgramsOpen) {
  StartMachine();
  struct Opened {
    mach::Adapter adapter;
    int16_t driver, mode;
  };
  // Paired by index with ScreenModes, so the rows must stay in the order of that table.
  const Opened opened[] = {{mach::Adapter::EGA, EGA, EGAHi}, {mach::Adapter::CGA, CGA, CGAC1},
                           {mach::Adapter::Hercules, HercMono, HercMonoHi}};
  // Stops the test before the loop, which would read past the end of ScreenModes if that table
  // were the shorter one.
  ASSERT_EQ(std::size(ScreenModes), std::size(opened));
  for (size_t i = 0; i < std::size(opened); ++i) {
    const ScreenMode& m = ScreenModes[i];
    SCOPED_TRACE(m.name);
    mach::M().settings.adapter = opened[i].adapter;
    int16_t driver = opened[i].driver, mode = opened[i].mode;
    InitGraph(driver, mode, "C:\\APIVO\\");
    ASSERT_EQ(GraphResult(), grOk);
    EXPECT_EQ(GetMaxX(), m.maxX);
    EXPECT_EQ(GetMaxY(), m.maxY);
    uint16_t xasp = 0, yasp = 0;
    GetAspectRatio(xasp, yasp);
    // The cast keeps this from being an integer division: EGA gives 7750 / 10000 = 0.775, which
    // would otherwise be 0.
    EXPECT_DOUBLE_EQ(static_cast<double>(xasp) / yasp, m.aspect);
    EXPECT_EQ(m.cga, driver == CGA);
    CloseGraph();
  }
}

// result is the code GraphResult must give and, for a refused mode, also the value left in the
// driver variable. The sizes and colours are counts, not highest values; refused rows hold zeros
// there, which are not compared.
struct InitCase {
  const char* name;
  mach::Adapter adapter;
  int16_t driver, mode;
  int16_t result;
  int width, height, colours;  // of the mode when it opens
  uint16_t xasp;
};

TEST(GraphModes, InitGraphAcceptsOnlyWhatTheAdapterShows) {
  StartMachine();
  const InitCase cases[] = {
      {"VGA shows EGA", mach::Adapter::VGA, EGA, EGAHi, grOk, 640, 350, 16, 7750},
      {"VGA low", mach::Adapter::VGA, VGA, 0, grOk, 640, 200, 16, 4166},
      {"EGA low", mach::Adapter::EGA, EGA, 0, grOk, 640, 200, 16, 4166},
      {"CGA four colours", mach::Adapter::CGA, CGA, CGAC1, grOk, 320, 200, 4, 8333},
      {"EGA has no VGA", mach::Adapter::EGA, VGA, VGAHi, grNotDetected, 0, 0, 0, 0},
      {"CGA has no EGA", mach::Adapter::CGA, EGA, EGAHi, grNotDetected, 0, 0, 0, 0},
      {"Hercules has no CGA", mach::Adapter::Hercules, CGA, CGAC1, grNotDetected, 0, 0, 0, 0},
      {"VGA has no Hercules", mach::Adapter::VGA, HercMono, 0, grNotDetected, 0, 0, 0, 0},
      {"no such EGA mode", mach::Adapter::EGA, EGA, 2, grInvalidMode, 0, 0, 0, 0},
      {"no such driver", mach::Adapter::VGA, 42, 0, grInvalidDriver, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mach::M().settings.adapter = c.adapter;
    // InitGraph writes to both variables, so each case passes copies and the row stays intact for
    // the comparisons.
    int16_t driver = c.driver, mode = c.mode;
    InitGraph(driver, mode, "");
    // Reading the result also resets it, so this first read must be the one compared with the
    // expected code.
    EXPECT_EQ(GraphResult(), c.result);
    EXPECT_EQ(GraphResult(), grOk) << "GraphResult reports an error once";
    if (c.result == grOk) {
      EXPECT_TRUE(mach::M().display.graphics);
      EXPECT_EQ(driver, c.driver);
      EXPECT_EQ(GetMaxX() + 1, c.width);
      EXPECT_EQ(GetMaxY() + 1, c.height);
      EXPECT_EQ(GetMaxColor() + 1, c.colours);
      uint16_t xasp, yasp;
      GetAspectRatio(xasp, yasp);
      EXPECT_EQ(xasp, c.xasp);
    } else {
      EXPECT_FALSE(mach::M().display.graphics) << "the text screen stays";
      EXPECT_EQ(driver, c.result) << "the driver variable holds the error";
    }
    // Also brings the display back to text, which the next refused case relies on when it checks
    // that no graphics are open.
    CloseGraph();
  }
}

TEST(GraphModes, InitGraphStartsFromTheDefaultDrawingState) {
  OpenEga();
  SetColor(3);
  SetFillStyle(HatchFill, 2);
  SetLineStyle(DottedLn, 0, ThickWidth);
  SetTextStyle(DefaultFont, HorizDir, 2);
  MoveTo(100, 100);
  // Opened again without CloseGraph, so it is InitGraph itself that must undo the settings above,
  // each of which differs from its default.
  OpenEga();
  EXPECT_EQ(GetColor(), 15);
  // Two characters of 8 pixels at size 1; the size 2 set before would give 32.
  EXPECT_EQ(TextWidth("ab"), 16);
  EXPECT_EQ(TextHeight("ab"), 8);
  // Both ends are drawn, so columns 0 to 7 are set and column 8 stays empty. A dotted line would
  // leave gaps, and a thick one would mark row 1.
  LineTo(7, 0);  // from the current position 0, 0: solid and thin
  EXPECT_EQ(Area(0, 0, 9, 2),
            "########.\n"
            ".........\n");
  Bar(0, 3, 3, 4);  // solid fill in colour 15
  EXPECT_EQ(Area(0, 3, 5, 2),
            "####.\n"
            "####.\n");
  CloseGraph();

  // The highest colour of a two-colour mode is 1.
  Open(mach::Adapter::Hercules, HercMono, HercMonoHi);
  EXPECT_EQ(GetColor(), 1);
  Bar(0, 0, 1, 0);
  EXPECT_EQ(GetPixel(1, 0), 1);
  CloseGraph();
}

TEST(GraphModes, SetGraphModeSwitchesModesOfTheOpenDriver) {
  Open(mach::Adapter::CGA, CGA, CGAC1);
  // Colour 2 is not the default here and does not exist in the two-colour mode, so the later check
  // for 1 shows a reset.
  SetColor(2);
  PutPixel(5, 5, 3);
  SetGraphMode(CGAHi);
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(GetGraphMode(), CGAHi);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxColor(), 1);
  EXPECT_EQ(GetPixel(5, 5), 0) << "the screen is cleared";
  EXPECT_EQ(GetColor(), 1) << "the drawing state starts again";

  SetGraphMode(9);
  EXPECT_EQ(GraphResult(), grInvalidMode);
  EXPECT_EQ(GetGraphMode(), CGAHi) << "a mode the driver lacks changes nothing";
  SetGraphMode(CGAC1);
  EXPECT_EQ(GetMaxX(), 319);
  EXPECT_EQ(GetMaxColor(), 3);
  CloseGraph();

  SetGraphMode(CGAC1);
  EXPECT_EQ(GraphResult(), grNoInitGraph) << "after CloseGraph a driver must be opened again";
  EXPECT_FALSE(mach::M().display.graphics);
}

TEST(GraphModes, CloseGraphReturnsToTextAndLeavesATextScreenAlone) {
  OpenEga();
  CloseGraph();
  mach::Display& d = mach::M().display;
  EXPECT_FALSE(d.graphics);
  EXPECT_EQ(d.cursorX, 1);
  // A child program may have left its text screen and cursor: closing graphics that are not open
  // keeps them.
  d.text[3][4].ch = 'Z';
  d.cursorX = 17;
  CloseGraph();
  EXPECT_EQ(d.text[3][4].ch, 'Z');
  EXPECT_EQ(d.cursorX, 17);
}

// pixel is the part of colour that fits the mode's bits: 0x1E keeps its low four bits and gives
// 14, 6 in four colours gives 2, and 14 in two colours gives 0.
struct MaskCase {
  const char* name;
  mach::Adapter adapter;
  int16_t driver, mode;
  uint16_t colour;
  uint16_t pixel;
};

TEST(GraphModes, ColoursAreMaskedToTheMode) {
  const MaskCase cases[] = {
      {"EGA", mach::Adapter::EGA, EGA, EGAHi, 0x1E, 14},
      {"CGA four colours", mach::Adapter::CGA, CGA, CGAC1, 6, 2},
      {"CGA two colours", mach::Adapter::CGA, CGA, CGAHi, 15, 1},
      {"Hercules", mach::Adapter::Hercules, HercMono, HercMonoHi, 14, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.adapter, c.driver, c.mode);
    // The same colour goes through PutPixel, Line and Bar, one pixel each in columns 1, 3 and 5,
    // since each takes its colour by a different route.
    PutPixel(1, 1, c.colour);
    SetColor(c.colour);
    Line(3, 1, 3, 1);
    SetFillStyle(SolidFill, c.colour);
    Bar(5, 1, 5, 1);
    EXPECT_EQ(GetPixel(1, 1), c.pixel);
    EXPECT_EQ(GetPixel(3, 1), c.pixel);
    EXPECT_EQ(GetPixel(5, 1), c.pixel);
    CloseGraph();
  }
}

TEST(GraphModes, StyleErrorsAreReportedAndIgnored) {
  OpenEga();
  // The predefined patterns end at CloseDotFill, which is 11.
  SetFillStyle(12, 3);
  EXPECT_EQ(GraphResult(), grError);
  // A width of 2 lies between NormWidth (1) and ThickWidth (3), the two accepted.
  SetLineStyle(SolidLn, 0, 2);
  EXPECT_EQ(GraphResult(), grError);
  SetTextStyle(1, HorizDir, 2);
  EXPECT_EQ(GraphResult(), grFontNotFound);
  // The size 2 passed with the refused font is dropped too, or the width would be 16.
  EXPECT_EQ(TextWidth("a"), 8);
  // Drawn with the defaults: a solid bar in the highest colour and a thin solid line, so neither
  // refused style has left a trace.
  Bar(0, 0, 1, 0);
  Line(0, 1, 3, 1);
  EXPECT_EQ(Area(0, 0, 4, 2),
            "##..\n"
            "####\n");
  CloseGraph();
}

}  // namespace
}  // namespace graphtest
