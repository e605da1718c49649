// The test picture: every colour, the 8 x 8 text in both sizes with French accents and the arrows,
// the fill patterns, line styles and shapes, rendered headless and compared pixel for pixel with the
// reference tests/reference/test_picture.png. To accept a deliberate change of the picture, run the
// test with APIVOL_UPDATE_REFERENCE=1: the fresh picture replaces the reference.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cp437.h"
#include "graphics_fixture.h"
#include "harness.h"

namespace graphtest {
namespace {

void DrawTestPicture() {
  SetColor(15);
  SetTextStyle(DefaultFont, HorizDir, 2);
  OutTextXY(8, 4, "Élève : été, à, ç, ù, ê"_cp);
  OutTextXY(420, 4, "\x18\x19\x1A\x1B");
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(14);
  OutTextXY(8, 26, "Élève : été, à, ç, ù, ê  \x18\x19\x1A\x1B  0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ"_cp);

  // The sixteen colours, numbered.
  for (int c = 0; c < 16; ++c) {
    const int x = 8 + c * 39;
    SetFillStyle(SolidFill, static_cast<uint16_t>(c));
    Bar(x, 40, x + 34, 66);
    SetColor(c == 15 ? 0 : 15);
    OutTextXY(x + 2, 44, std::to_string(c));
  }
  SetColor(7);
  Rectangle(6, 38, 8 + 15 * 39 + 36, 68);

  // The twelve fill patterns, outlined.
  for (int p = 0; p < 12; ++p) {
    const int x = 8 + p * 52;
    SetFillStyle(static_cast<uint16_t>(p), static_cast<uint16_t>(p == 0 ? 1 : 9 + p % 7));
    SetColor(15);
    Bar3D(x, 80, x + 40, 120, 0, true);
    OutTextXY(x + 14, 124, std::to_string(p));
  }

  // Line styles, thin and thick.
  for (int s = 0; s < 4; ++s) {
    SetColor(static_cast<uint16_t>(10 + s));
    SetLineStyle(static_cast<uint16_t>(s), 0, NormWidth);
    Line(8, 142 + s * 8, 300, 142 + s * 8);
    SetLineStyle(static_cast<uint16_t>(s), 0, ThickWidth);
    Line(330, 142 + s * 8, 630, 142 + s * 8);
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(12);
  for (int k = 0; k <= 8; ++k) Line(8, 180, 8 + k * 20, 260);

  // Shapes.
  SetColor(11);
  Circle(240, 230, 40);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Circle(240, 230, 25);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetFillStyle(WideDotFill, 13);
  FloodFill(240 + 32, 230, 11);
  SetColor(14);
  Ellipse(340, 230, 0, 360, 45, 25);
  Ellipse(340, 230, 45, 225, 30, 15);
  SetColor(15);
  SetFillStyle(SlashFill, 4);
  PieSlice(440, 230, 30, 150, 45);
  SetFillStyle(SolidFill, 2);
  PieSlice(440, 240, 200, 340, 45);
  SetColor(14);
  SetFillStyle(InterleaveFill, 10);
  Bar3D(510, 200, 560, 260, 12, true);
  Bar3D(585, 210, 615, 260, 8, false);

  // An image put normally, with XOR and with OR over a pattern.
  SetFillStyle(XHatchFill, 6);
  Bar(8, 280, 630, 340);
  SetColor(15);
  Rectangle(20, 290, 60, 330);
  Line(20, 290, 60, 330);
  SetColor(9);
  Circle(40, 310, 12);
  static uint8_t image[4 + 41 * 4 * 6];
  GetImage(20, 290, 60, 330, image);
  PutImage(120, 290, image, NormalPut);
  PutImage(220, 290, image, XORPut);
  PutImage(320, 290, image, OrPut);
  PutImage(420, 290, image, AndPut);
  PutImage(520, 290, image, NotPut);
}

TEST(GraphPicture, TestPictureMatchesTheReference) {
  OpenEga();
  DrawTestPicture();
  mach::Snapshot("test_picture");
  CloseGraph();

  harness::Run fresh;
  fresh.outDir = OutDir();
  const auto picture = fresh.Snap("test_picture");
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 350);

  const std::string referenceDir = harness::SourcePath("tests/reference");
  const char* update = std::getenv("APIVOL_UPDATE_REFERENCE");
  if (update && std::string(update) == "1") {
    std::filesystem::copy_file(OutDir() + "/test_picture.png", referenceDir + "/test_picture.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  harness::Run reference;
  reference.outDir = referenceDir;
  const auto expected = reference.Snap("test_picture");
  ASSERT_EQ(expected.width, 640) << "missing reference " << referenceDir << "/test_picture.png";
  ASSERT_EQ(expected.height, 350);
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (picture.At(x, y) != expected.At(x, y) && differing++ == 0) firstX = x, firstY = y;
  EXPECT_EQ(differing, 0) << "first at " << firstX << ", " << firstY << "; the fresh picture is "
                          << OutDir() << "/test_picture.png";
}

}  // namespace
}  // namespace graphtest
