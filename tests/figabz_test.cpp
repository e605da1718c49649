// The glyph font generator make_figabz: the layout of figabz.bin, the bee's 16 headings and two
// wing positions, the hand touch-ups, the sources it refuses, and the font made from data/glyphs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Row r of glyph c starts at byte 133 + 16c + 2r. The last glyph, 43, therefore begins at 133 +
// 688 = 821 and its bottom row is at 835.
constexpr int kHeader = 133;
constexpr int kGlyphs = 44;
// 133 + 44 x 16 = 837 bytes. Tests that walk through many glyphs assert this size first, because
// GlyphAt throws on a shorter font.
constexpr std::size_t kFontSize = kHeader + kGlyphs * 16;  // rows up to glyph 43, 2 bytes each

using Glyph = std::array<std::uint8_t, 8>;  // one byte per row, bit 7 the leftmost pixel

// The exit code stays -1 when the command did not end by a normal exit, so it can't be taken for
// success.
struct Result {
  int exitCode = -1;
  std::string errors;  // what the generator wrote on stderr
};

// A file that can't be opened reads as an empty string, so callers that need the content check for
// emptiness or size.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary: it is flushed and closed at the end of this statement, so the
// generator started next sees the whole text. An existing file is replaced.
void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The scratch directory of this run, removed when the run ends.
fs::path ScratchRoot() {
  // The process id keeps test processes running side by side out of each other's files, and gives
  // the same path at each call within one process.
  return fs::temp_directory_path() / ("figabz_test_" + std::to_string(::getpid()));
}

// TearDown of a global environment runs once, after the last test, so the files stay available
// while tests are still running.
struct RemoveScratch : ::testing::Environment {
  void TearDown() override { fs::remove_all(ScratchRoot()); }
};
// The registration has to happen before the tests are run, hence the initializer of a
// namespace-scope constant. GoogleTest owns the object and deletes it, so nothing here may.
const auto* const kRemoveScratch = ::testing::AddGlobalTestEnvironment(new RemoveScratch);

// A fresh directory per test, named after it.
fs::path TestDir() {
  // There is a current test only while one runs, SetUp included; elsewhere this pointer is null.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path dir = ScratchRoot() / (std::string(info->test_suite_name()) + "_" + info->name());
  // A second call within the same test wipes what the first one left. The refusal loop relies on
  // this to start each case without a font.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Runs the generator through the shell, each argument in single quotes so that a path with spaces
// stays one argument. `dir` must exist, since both output streams are redirected into files there.
Result RunGenerator(const std::vector<std::string>& args, const fs::path& dir) {
  std::string command = "'" MAKE_FIGABZ "'";
  for (const auto& a : args) command += " '" + a + "'";
  const fs::path errors = dir / "stderr.txt";
  command += " >'" + (dir / "stdout.txt").string() + "' 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  // The status of std::system is a wait status, not an exit code, and must be unpacked before it
  // is compared.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(errors)};
}

// Runs the generator on `source` and returns the font it wrote.
std::string MakeFont(const std::string& source, const fs::path& dir) {
  WriteAll(dir / "figabz.txt", source);
  const Result r =
      RunGenerator({(dir / "figabz.txt").string(), (dir / "figabz.bin").string()}, dir);
  // An ASSERT can't be used in a function that returns a value. After a failure the function goes
  // on and may return an empty font, which the callers' size check then stops.
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  return ReadAll(dir / "figabz.bin");
}

// Reads the first byte of each of the eight rows and skips the second, which the layout test
// checks by itself.
Glyph GlyphAt(const std::string& font, int c) {
  Glyph g{};
  for (int r = 0; r < 8; ++r) g[r] = static_cast<std::uint8_t>(font.at(kHeader + 16 * c + 2 * r));
  return g;
}

// Column 0 is bit 7: for a row of 0xC0, x = 0 and x = 1 are inked. Both x and y must lie in 0 to
// 7.
bool Ink(const Glyph& g, int x, int y) { return (g[y] >> (7 - x)) & 1; }

// Starts with a line break so that the picture begins on its own line in a failure message.
std::string Show(const Glyph& g) {
  std::string s;
  for (int y = 0; y < 8; ++y) {
    s += '\n';
    for (int x = 0; x < 8; ++x) s += Ink(g, x, y) ? '#' : '.';
  }
  return s;
}

// Counts the pixels set in just one of the two glyphs, from 0 to 64. Against an empty glyph this
// is the amount of ink.
int Differences(const Glyph& a, const Glyph& b) {
  int n = 0;
  for (int r = 0; r < 8; ++r) n += __builtin_popcount(a[r] ^ b[r]);
  return n;
}

// The direction, in degrees counter-clockwise from the right on the screen (y down), from the
// glyph's centre to the centre of its ink.
double InkDirection(const Glyph& g) {
  // The sums are never divided by n, since atan2 depends only on their ratio. Pixel centres lie at
  // half units and the glyph's centre at 4: a lone pixel at (7, 0) gives sx = 3.5, sy = -3.5,
  // hence 45 degrees.
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (Ink(g, x, y)) sx += x + 0.5 - 4, sy += y + 0.5 - 4, ++n;
  // Without ink both sums are zero and atan2 would give 0, which would pass for a glyph heading
  // right.
  EXPECT_GT(n, 0) << "empty glyph";
  const double degrees = std::atan2(-sy, sx) * 180 / std::numbers::pi;
  // atan2 gives -180 to 180; negative angles are moved up so that straight down is 270, as the
  // headings count it.
  return degrees < 0 ? degrees + 360 : degrees;
}

// The shorter way round the circle: 350 and 10 differ by 340, which becomes 20.
double AngleBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

// ---------------------------------------------------------------------------------------------

// A bee drawn as two blobs: '1' ahead of the centre, '2' behind it. The first wing position
// therefore shows only the front blob, the second only the back one.
const char* const kBlobBee =
    "bee 16\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "...22......11...\n"
    "..2222....1111..\n"
    "..2222....1111..\n"
    "..2222....1111..\n"
    "..2222....1111..\n"
    "...22......11...\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n";

// With a drawing that has no ink, whatever ink the font shows comes from the glyph blocks that a
// test adds.
const char* const kEmptyBee =
    "bee 8\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n";

// The source gives glyph 43 before glyph 32, so the place in the font must follow the number and
// not the order of the blocks.
TEST(FigabzLayout, GlyphRowsSitAfterTheHeaderTwoBytesApart) {
  const fs::path dir = TestDir();
  const std::string font = MakeFont(std::string(kEmptyBee) +
                                        "glyph 43   ; a diagonal from the top left\n"
                                        "#.......\n.#......\n..#.....\n...#....\n"
                                        "....#...\n.....#..\n......#.\n.......#\n"
                                        "glyph 32\n"
                                        "##......\n........\n........\n........\n"
                                        "........\n........\n........\n.......#\n",
                                    dir);
  ASSERT_EQ(font.size(), kFontSize);
  // The diagonal gives each row its own value, so swapped rows or reversed bits show. It looks the
  // same after a half turn; the uneven corners of glyph 32 cover that case.
  const Glyph diagonal{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
  EXPECT_EQ(GlyphAt(font, 43), diagonal) << Show(GlyphAt(font, 43));
  const Glyph corners{0xC0, 0, 0, 0, 0, 0, 0, 0x01};
  EXPECT_EQ(GlyphAt(font, 32), corners) << Show(GlyphAt(font, 32));
  // The second byte of every row, and every glyph without a picture, stay empty.
  for (std::size_t i = kHeader + 1; i < font.size(); i += 2) ASSERT_EQ(font[i], 0) << "byte " << i;
  // The ends of both groups of bee glyphs, and numbers beside or between the drawn ones, where a
  // misplaced row would spill over.
  for (int c : {0, 15, 16, 31, 33, 37, 42}) EXPECT_EQ(GlyphAt(font, c), Glyph{}) << "glyph " << c;
}

TEST(FigabzLayout, TheDrawingIsGlyphZeroAndEachWingMarkGoesToItsHalf) {
  const fs::path dir = TestDir();
  const std::string font = MakeFont(
      "bee 8\n"
      "11....22\n"
      "........\n"
      "...##...\n"
      "..####..\n"
      "..####..\n"
      "...##...\n"
      "........\n"
      "2......1\n",
      dir);
  ASSERT_EQ(font.size(), kFontSize);
  EXPECT_EQ(GlyphAt(font, 0), (Glyph{0xC0, 0, 0x18, 0x3C, 0x3C, 0x18, 0, 0x01}))
      << Show(GlyphAt(font, 0));
  EXPECT_EQ(GlyphAt(font, 16), (Glyph{0x03, 0, 0x18, 0x3C, 0x3C, 0x18, 0, 0x80}))
      << Show(GlyphAt(font, 16));
}

// Glyph d heads d x 22.5 degrees counter-clockwise from the right, in both wing positions: the
// front blob of the first position lies that way, the back blob of the second the opposite way.
TEST(FigabzHeadings, EachGlyphTurnsTheDrawingToItsDirection) {
  const fs::path dir = TestDir();
  const std::string font = MakeFont(kBlobBee, dir);
  ASSERT_EQ(font.size(), kFontSize);
  for (int g = 0; g < 32; ++g) {
    const double heading = (g % 16) * 22.5;
    // Glyph 20, for example, has heading 4 x 22.5 = 90, but shows the back blob, so its ink must
    // lie towards 270.
    const double expected = g < 16 ? heading : std::fmod(heading + 180, 360);
    // 11.25 is half the step between headings, so ink lying exactly at a neighbouring heading
    // fails.
    EXPECT_LT(AngleBetween(InkDirection(GlyphAt(font, g)), expected), 11.25)
        << "glyph " << g << " should lean to " << expected << " degrees" << Show(GlyphAt(font, g));
  }
}

// ---------------------------------------------------------------------------------------------

// A turned block drawn for direction 1 with a single pixel serves the other odd directions:
// quarter turns counter-clockwise for 5, 9, 13, mirror images across the up-right diagonal for
// 3, 7, 11, 15.
TEST(FigabzTouchUps, ATurnedBlockServesTheOtherDirectionsOfItsKind) {
  // The pixel lies on no axis of symmetry, so its eight images all fall on different places and a
  // wrong turn or mirror can't go unnoticed.
  const fs::path dir = TestDir();
  const std::string font = MakeFont(std::string(kEmptyBee) +
                                        "glyph 1 turned\n"
                                        "........\n........\n........\n......#.\n"
                                        "........\n........\n........\n........\n",
                                    dir);
  struct Case {
    int glyph, x, y;
  };
  // A quarter turn takes (x, y) to (y, 7 - x): (6, 3) goes to (3, 1), (1, 4) and (4, 6) for 5, 9
  // and 13. The mirror takes (x, y) to (7 - y, 7 - x), so glyph 3 has (4, 1), and quarter turns of
  // that give 7, 11 and 15.
  for (const Case c : {Case{1, 6, 3}, Case{5, 3, 1}, Case{9, 1, 4}, Case{13, 4, 6}, Case{3, 4, 1},
                       Case{7, 1, 3}, Case{11, 3, 6}, Case{15, 6, 4}}) {
    Glyph expected{};
    expected[c.y] = static_cast<std::uint8_t>(0x80 >> c.x);
    EXPECT_EQ(GlyphAt(font, c.glyph), expected)
        << "glyph " << c.glyph << Show(GlyphAt(font, c.glyph));
  }
  // The even directions and the other wing position keep the (empty) drawing.
  for (int c : {0, 2, 4, 8, 14, 17, 19, 31}) EXPECT_EQ(GlyphAt(font, c), Glyph{}) << "glyph " << c;
}

// Direction 2 lies on the mirror diagonal, so its turned block reaches only 6, 10 and 14. Glyph 10
// also has a block of its own, and glyph 4 has one where only the drawing would otherwise serve.
TEST(FigabzTouchUps, AGlyphsOwnBlockWinsOverTurnedCopiesAndTheDrawing) {
  const fs::path dir = TestDir();
  const std::string font = MakeFont(std::string(kBlobBee) +
                                        "glyph 2 turned\n"
                                        "#.......\n........\n........\n........\n"
                                        "........\n........\n........\n........\n"
                                        "glyph 10\n"
                                        "........\n........\n........\n........\n"
                                        "........\n........\n........\n......#.\n"
                                        "glyph 4\n"
                                        "........\n........\n...##...\n........\n"
                                        "........\n........\n........\n........\n",
                                    dir);
  EXPECT_EQ(GlyphAt(font, 2), (Glyph{0x80, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GlyphAt(font, 6), (Glyph{0, 0, 0, 0, 0, 0, 0, 0x80}));  // a quarter turn of 2
  // The turned copy would have put its pixel in the corner, 0x01; 0x02 shows that the glyph's own
  // block won.
  EXPECT_EQ(GlyphAt(font, 10), (Glyph{0, 0, 0, 0, 0, 0, 0, 0x02}));
  // This is still the turned block of 2. A quarter turn of glyph 10's own block would have put the
  // pixel at (7, 1).
  EXPECT_EQ(GlyphAt(font, 14), (Glyph{0x01, 0, 0, 0, 0, 0, 0, 0}));  // three quarter turns
  EXPECT_EQ(GlyphAt(font, 4), (Glyph{0, 0, 0x18, 0, 0, 0, 0, 0}));
  EXPECT_LT(AngleBetween(InkDirection(GlyphAt(font, 0)), 0), 11.25)
      << "the drawing still makes glyph 0";
}

// ---------------------------------------------------------------------------------------------

struct BadSource {
  const char* what;
  std::string text;
  int line;  // the line the message must name
};

// Builds n equal picture rows, each ending its line, so that the line numbers expected below can
// be counted from the calls.
std::string Rows(int n, const std::string& row = "........") {
  std::string s;
  for (int i = 0; i < n; ++i) s += row + "\n";
  return s;
}

TEST(FigabzRefusal, MalformedSourcesAreRefusedWithTheirLine) {
  const std::string bee = kEmptyBee;  // lines 1 to 9
  const std::vector<BadSource> cases = {
      {"short row", bee + "glyph 32\n" + Rows(3) + ".......\n" + Rows(4), 14},
      {"long row", bee + "glyph 32\n" + Rows(1) + ".........\n" + Rows(6), 12},
      {"unknown pixel", bee + "glyph 33\n" + Rows(2) + "...o....\n" + Rows(5), 13},
      {"wing mark outside the bee", bee + "glyph 34\n" + "...1....\n" + Rows(7), 11},
      {"rows missing at the end", bee + "; the sun\nglyph 33\n" + Rows(5), 11},
      {"next picture too early", bee + "glyph 33\n" + Rows(5) + "glyph 34\n" + Rows(8), 16},
      {"glyph out of range", bee + "glyph 44\n" + Rows(8), 10},
      {"glyph drawn twice", bee + "glyph 35\n" + Rows(8) + "\nglyph 35\n" + Rows(8), 20},
      {"unknown word", bee + "glyf 35\n" + Rows(8), 10},
      {"glyph without number", bee + "glyph\n" + Rows(8), 10},
      {"only bee glyphs turn", bee + "glyph 36 turned\n" + Rows(8), 10},
      {"stray row", bee + "glyph 36\n" + Rows(9), 19},
      {"bee size", "; the bee\nbee 12\n" + Rows(12, "............"), 2},
      {"second bee", bee + bee, 10},
      {"bee row too short", "bee 8\n" + Rows(2) + "...##..\n" + Rows(5), 4},
      {"two turned blocks reach one glyph",
       bee + "glyph 1 turned\n" + Rows(8) + "glyph 3 turned\n" + Rows(8), 19},
      {"no bee", "glyph 32\n" + Rows(8), 9},
  };
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = TestDir();
    const fs::path source = dir / "figabz.txt", font = dir / "figabz.bin";
    WriteAll(source, c.text);
    const Result r = RunGenerator({source.string(), font.string()}, dir);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(source.string() + ":" + std::to_string(c.line) + ": "),
              std::string::npos)
        << r.errors;
    EXPECT_FALSE(fs::exists(font)) << "no font is written from a refused source";
  }
}

TEST(FigabzRefusal, AMissingSourceOrAWrongCommandLineFails) {
  const fs::path dir = TestDir();
  EXPECT_NE(
      RunGenerator({(dir / "none.txt").string(), (dir / "figabz.bin").string()}, dir).exitCode, 0);
  // A single argument that is not preceded by --preview leaves out the font path.
  EXPECT_NE(RunGenerator({(dir / "none.txt").string()}, dir).exitCode, 0);
  EXPECT_FALSE(fs::exists(dir / "figabz.bin"));
}

TEST(FigabzPreview, ShowsEveryGlyphAsArt) {
  const fs::path dir = TestDir();
  WriteAll(dir / "figabz.txt",
           std::string(kEmptyBee) + "glyph 43\n" + Rows(3) + "#..##..#\n" + Rows(4));
  // --preview takes the source alone and prints to standard output, which RunGenerator keeps in
  // stdout.txt.
  const Result r = RunGenerator({"--preview", (dir / "figabz.txt").string()}, dir);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string shown = ReadAll(dir / "stdout.txt");
  EXPECT_NE(shown.find("43"), std::string::npos);
  // The pattern occurs only in glyph 43, the last one, so the preview has to run to the end of the
  // font.
  EXPECT_NE(shown.find("#..##..#"), std::string::npos) << shown;
  EXPECT_FALSE(fs::exists(dir / "figabz.bin"));
}

// ---------------------------------------------------------------------------------------------
// The package's own font, from data/glyphs/figabz.txt.

// The source without its hand-drawn bee glyphs: only the drawing, turned by the generator.
std::string WithoutBeeTouchUps(const std::string& source) {
  std::istringstream in(source);
  std::string out, line;
  int skipRows = 0;
  while (std::getline(in, line)) {
    // Everything from the semicolon on is a comment. Without one, find gives npos and substr keeps
    // the whole line.
    std::string text = line.substr(0, line.find(';'));
    std::istringstream words(text);
    std::string first;
    int number = -1;
    words >> first;
    if (skipRows > 0) {
      // Only lines with a word count as picture rows; blank and comment lines inside a block are
      // dropped without using up one of the eight.
      if (!first.empty()) --skipRows;
      continue;
    }
    // The extraction itself must be tested: a failed one stores 0 in `number`, which would pass
    // for a bee glyph. Blocks marked "turned" match too, since only the number is read.
    if (first == "glyph" && (words >> number) && number < 32) {
      skipRows = 8;
      continue;
    }
    out += line + "\n";
  }
  return out;
}

// Makes the font afresh from the package's source for each test. A fatal failure in SetUp keeps
// the test body from running, so the tests can index font_ freely.
class FigabzPackageFont : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = TestDir();
    const std::string source = ReadAll(FIGABZ_SOURCE);
    ASSERT_FALSE(source.empty()) << FIGABZ_SOURCE;
    font_ = MakeFont(source, dir_);
    ASSERT_EQ(font_.size(), kFontSize);
  }
  fs::path dir_;
  std::string font_;
};

TEST_F(FigabzPackageFont, TheTwoWingPositionsDifferInEveryDirection) {
  // Glyphs d and d + 16 show the same heading in the two wing positions; at least 4 of the 64
  // pixels must change for the wings to be seen moving.
  for (int d = 0; d < 16; ++d)
    EXPECT_GE(Differences(GlyphAt(font_, d), GlyphAt(font_, d + 16)), 4)
        << "direction " << d << Show(GlyphAt(font_, d)) << Show(GlyphAt(font_, d + 16));
}

// Every bee glyph, drawn by hand or not, looks most like the drawing turned to its own heading.
TEST_F(FigabzPackageFont, EveryBeeGlyphFacesItsOwnHeading) {
  // A subdirectory keeps this second source and font apart from the first pair. Calling TestDir
  // again would delete dir_ with its files.
  const fs::path plainDir = dir_ / "plain";
  fs::create_directories(plainDir);
  const std::string turned = MakeFont(WithoutBeeTouchUps(ReadAll(FIGABZ_SOURCE)), plainDir);
  ASSERT_EQ(turned.size(), kFontSize);
  for (int g = 0; g < 32; ++g) {
    std::array<int, 16> differences{};
    // g / 16 * 16 is integer arithmetic that gives 0 or 16, so a glyph is compared only with
    // headings of its own wing position: glyph 20 with 16 to 31.
    for (int d = 0; d < 16; ++d)
      differences[d] = Differences(GlyphAt(font_, g), GlyphAt(turned, g / 16 * 16 + d));
    const int own = differences[g % 16];
    for (int d = 0; d < 16; ++d) {
      if (d == g % 16) continue;
      // The comparison is strict, so a tie with another heading fails as well. For a glyph without
      // touch-ups `own` is 0, and the test then asks that no two turned drawings be identical.
      EXPECT_LT(own, differences[d]) << "glyph " << g << " looks as much like heading " << d * 22.5
                                     << " degrees" << Show(GlyphAt(font_, g));
    }
  }
}

TEST_F(FigabzPackageFont, TheMarksOfTheModulesAreDrawn) {
  // Compared with an empty glyph, the difference is the ink: each mark needs at least 8 pixels.
  for (int c : {32, 33, 34, 35, 36, 38})
    EXPECT_GE(Differences(GlyphAt(font_, c), Glyph{}), 8) << "glyph " << c;
  EXPECT_NE(GlyphAt(font_, 36), GlyphAt(font_, 38)) << "the two arrows";
}

// Compares byte for byte, so a change to the source needs the installed font made again. A missing
// installed font reads as empty and fails too.
TEST_F(FigabzPackageFont, TheInstalledFontIsTheOneMadeFromTheSource) {
  EXPECT_EQ(ReadAll(FIGABZ_INSTALLED), font_) << FIGABZ_INSTALLED;
}

}  // namespace
