// Image buffers: sizes, the header and the driver's row layout, round trips in every mode, the put
// operations, clipping, and the check of buffers read from files.
#include <vector>

#include "graphics_fixture.h"

namespace graphtest {
namespace {

// Reads a 16-bit value with its low byte first, so 0x73 0x00 gives 115.
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

std::vector<uint8_t> Take(int x1, int y1, int x2, int y2) {
  // The 16 extra bytes keep the value 0xEE unless GetImage writes past the size that ImageSize
  // gave.
  std::vector<uint8_t> b(ImageSize(x1, y1, x2, y2) + 16, 0xEE);
  GetImage(x1, y1, x2, y2, b.data());
  return b;
}

// A picture using every colour of the mode over a w x h area.
void Paint(int x0, int y0, int w, int h) {
  // The sum is reduced to the mode's colours: the pixel at (1, 2) gets 7 + 6 + 2 = 15 on the EGA
  // but 1 in a two-colour mode. The OrPut check further down repeats this formula, so the two must
  // change together.
  const int colours = GetMaxColor() + 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) PutPixel(x0 + x, y0 + y, static_cast<uint16_t>((x * 7 + y * 3 + x * y) % colours));
}

TEST(GraphImage, EgaImageOfTheDanceChart) {
  OpenEga();
  // 116 x 109 pixels: 15 bytes a plane row, four planes, 109 rows.
  EXPECT_EQ(ImageSize(0, 10, 115, 118), 4 + 109 * 4 * 15);
  EXPECT_EQ(ImageSize(0, 10, 115, 118), 6544);
  EXPECT_EQ(ImageSize(200, 91, 313, 199), 6544) << "the reader's rectangle needs as many bytes";
  // 117 pixels still fit in 15 bytes a plane row, so just the added row counts: 4 + 110 x 60 =
  // 6604.
  EXPECT_EQ(ImageSize(0, 10, 116, 119), 6604) << "the writer reserves one pixel more each way";
  Paint(0, 10, 116, 109);
  const std::vector<uint8_t> b = Take(0, 10, 115, 118);
  // The header holds the width and the height less one: 116 x 109 pixels are stored as 115 and
  // 108.
  EXPECT_EQ(Le16(b, 0), 115);
  EXPECT_EQ(Le16(b, 2), 108);
  EXPECT_EQ(b[6544], 0xEE) << "GetImage writes ImageSize bytes, no more";
  // The last byte of the image no longer holds the marker, so the data reaches the full size.
  EXPECT_NE(b[6543], 0xEE);
  CloseGraph();
}

// A size of 0 stands for an image that is too large, and the test then expects grError as well.
struct SizeCase {
  const char* mode;
  int x1, y1, x2, y2;
  uint16_t size;
};

TEST(GraphImage, ImageSizeInEachLayout) {
  // Rows are rounded up to whole bytes, on the EGA once for each plane. Nine pixels take 2 bytes a
  // plane there, but 18 bits and so 3 bytes in CGA1. The full EGA screen would need 4 + 350 x 4 x
  // 80 = 112004 bytes, more than 16 bits can count.
  const SizeCase cases[] = {
      {"EGA", 1, 1, 9, 9, 4 + 9 * 4 * 2},  // the sprites' buffers
      {"EGA", 9, 9, 1, 1, 4 + 9 * 4 * 2},  // corners in any order
      {"EGA", 0, 0, 7, 7, 4 + 8 * 4},
      {"EGA", 0, 0, 639, 349, 0},           // beyond 64 KB
      {"VGA", 0, 0, 7, 0, 8},
      {"CGA1", 0, 0, 7, 7, 4 + 8 * 2},
      {"CGA1", 0, 0, 8, 0, 4 + 3},
      {"CGA4", 0, 0, 7, 7, 4 + 8},
      {"CGA4", 0, 0, 639, 199, 4 + 200 * 80},
      {"Hercules", 1, 1, 9, 9, 4 + 9 * 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // The mode is found by its name in AllModes, so a case's name must match one there exactly or
    // no mode is opened.
    for (const ModeCase& m : AllModes)
      if (std::string(m.name) == c.mode) Open(m);
    EXPECT_EQ(ImageSize(c.x1, c.y1, c.x2, c.y2), c.size);
    EXPECT_EQ(GraphResult(), c.size ? grOk : grError);
    CloseGraph();
  }
}

struct LayoutCase {
  const char* mode;
  std::vector<uint8_t> pixels;  // one row, from x = 0
  std::vector<uint8_t> row;     // its bytes in the buffer
};

TEST(GraphImage, RowsInTheDriversLayout) {
  // The leftmost pixel sits in the highest bits. In CGA1 the pixels 1, 2, 3, 0 are 01 10 11 00, or
  // 0x6C, and the last 3 starts a new byte as 0xC0. On the EGA the 15 at x = 9 sets 0x40 in the
  // second byte of all four planes.
  const LayoutCase cases[] = {
      // Four planes of 2 bytes, plane 0 first: 1 is plane 0, 2 plane 1, 4 plane 2, 8 plane 3.
      {"EGA", {1, 2, 4, 8, 0, 0, 0, 0, 0, 15}, {0x80, 0x40, 0x40, 0x40, 0x20, 0x40, 0x10, 0x40}},
      {"CGA1", {1, 2, 3, 0, 3}, {0x6C, 0xC0}},
      {"CGA4", {1, 0, 1, 1, 0, 0, 0, 0, 1}, {0xB0, 0x80}},
      {"Hercules", {0, 1, 0, 0, 0, 0, 0, 1}, {0x41}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    for (const ModeCase& m : AllModes)
      if (std::string(m.name) == c.mode) Open(m);
    for (size_t x = 0; x < c.pixels.size(); ++x) PutPixel(static_cast<int>(x) + 16, 3, c.pixels[x]);
    const std::vector<uint8_t> b = Take(16, 3, 16 + static_cast<int>(c.pixels.size()) - 1, 3);
    ASSERT_EQ(ImageSize(16, 3, 16 + static_cast<int>(c.pixels.size()) - 1, 3), 4 + c.row.size());
    // The comparison skips the 4 header bytes and stops before the marker bytes that Take adds.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 4, b.begin() + 4 + static_cast<long>(c.row.size())), c.row);
    CloseGraph();
  }
}

TEST(GraphImage, RoundTripInEveryMode) {
  for (const ModeCase& m : AllModes) {
    SCOPED_TRACE(m.name);
    Open(m);
    // The source starts at x = 3 and the copy at x = 40, so the pixels change their place within a
    // byte. The width of 21 leaves spare bits at the end of a row, which must not show up in
    // column 61.
    Paint(3, 2, 21, 9);
    const std::string before = Area(3, 2, 21, 9);
    const std::vector<uint8_t> b = Take(3, 2, 23, 10);
    ClearDevice();
    PutImage(40, 30, b.data(), NormalPut);
    EXPECT_EQ(Area(40, 30, 21, 9), before);
    EXPECT_EQ(Area(39, 29, 23, 1), std::string(23, '.') + "\n") << "nothing beside the image";
    EXPECT_EQ(Area(61, 30, 1, 9), ".\n.\n.\n.\n.\n.\n.\n.\n.\n");
    CloseGraph();
  }
}

// The results follow bit by bit: xor gives 1010, or 1110, and 0100. NotPut inverts the image and
// ignores the screen, giving 1001.
struct PutCase {
  const char* name;
  uint16_t op;
  uint8_t result;  // of the image pixel 0b0110 put over the screen pixel 0b1100
};

TEST(GraphImage, PutOperationsCombinePixels) {
  OpenEga();
  PutPixel(0, 0, 6);
  const std::vector<uint8_t> image = Take(0, 0, 0, 0);
  const PutCase cases[] = {
      {"normal", NormalPut, 6}, {"xor", XORPut, 10}, {"or", OrPut, 14}, {"and", AndPut, 4}, {"not", NotPut, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen pixel is set again for each case, because the put before has changed it.
    PutPixel(5, 5, 12);
    PutImage(5, 5, image.data(), c.op);
    EXPECT_EQ(GetPixel(5, 5), c.result);
  }
  CloseGraph();
}

TEST(GraphImage, XorTwiceRestoresAndOrKeepsTheBackground) {
  for (const ModeCase& m : AllModes) {
    SCOPED_TRACE(m.name);
    Open(m);
    Paint(0, 0, 12, 10);
    const std::vector<uint8_t> sprite = Take(0, 0, 7, 7);
    ClearDevice();
    SetFillStyle(XHatchFill, GetMaxColor());
    Bar(20, 20, 60, 40);
    const std::string scene = Area(20, 20, 41, 21);
    PutImage(25, 22, sprite.data(), XORPut);
    // The sprite must show after the first put, or the restored scene would prove nothing.
    EXPECT_NE(Area(20, 20, 41, 21), scene);
    PutImage(25, 22, sprite.data(), XORPut);
    EXPECT_EQ(Area(20, 20, 41, 21), scene);
    PutImage(25, 22, sprite.data(), OrPut);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // A line of the scene is 41 pixels and a line break, hence 42. The scene holds just 0 and
        // the highest colour, so '#' is enough to recover the pixel under the sprite. The second
        // XORPut has brought that scene back, so OrPut starts from it.
        const int under = scene[(22 - 20 + y) * 42 + (25 - 20 + x)] == '#' ? GetMaxColor() : 0;
        EXPECT_EQ(GetPixel(25 + x, 22 + y), (under | ((x * 7 + y * 3 + x * y) % (GetMaxColor() + 1))));
      }
    CloseGraph();
  }
}

TEST(GraphImage, ClippedAtTheScreenEdges) {
  OpenEga();
  Paint(0, 0, 20, 10);
  const std::vector<uint8_t> b = Take(0, 0, 19, 9);
  const std::string whole = Area(0, 0, 20, 10);
  ClearDevice();
  PutImage(GetMaxX() - 9, GetMaxY() - 4, b.data(), NormalPut);  // half off to the right and bottom
  PutImage(-10, -5, b.data(), NormalPut);                         // half off to the left and top
  // Cuts a rectangle out of the whole picture, whose lines are 20 pixels and a line break.
  // part(10, 5, 10, 5) starts at 5 x 21 + 10 = 115, the quarter that stays visible at the top left
  // corner.
  auto part = [&](int x, int y, int w, int h) {
    std::string s;
    for (int r = 0; r < h; ++r) s += whole.substr(static_cast<size_t>((y + r) * 21 + x), static_cast<size_t>(w)) + "\n";
    return s;
  };
  EXPECT_EQ(Area(GetMaxX() - 9, GetMaxY() - 4, 10, 5), part(0, 0, 10, 5));
  EXPECT_EQ(Area(0, 0, 10, 5), part(10, 5, 10, 5));
  // Taken partly off the screen, the missing pixels read as 0.
  PutPixel(GetMaxX() - 1, 0, 5);
  PutPixel(GetMaxX(), 0, 9);
  const std::vector<uint8_t> edge = Take(GetMaxX() - 1, 0, GetMaxX() + 2, 0);
  // The header keeps the requested width of 4 pixels, although just two of them are on the screen.
  EXPECT_EQ(Le16(edge, 0), 3);
  ClearDevice();
  PutImage(0, 0, edge.data(), NormalPut);
  EXPECT_EQ(Area(0, 0, 5, 1), "59...\n");
  CloseGraph();
}

struct FitCase {
  const char* name;
  uint16_t widthMinus1, heightMinus1;
  uint32_t bytes;
  bool fits;
};

TEST(GraphImage, ImageFitsChecksTheHeaderAgainstBufferAndScreen) {
  OpenEga();
  // The two cases beyond the screen come with 60000 bytes, more than their pixels need, so they
  // can fail by their dimensions alone. A full EGA row takes 4 x 80 = 320 bytes after the header.
  const FitCase cases[] = {
      {"exact", 115, 108, 6544, true},
      {"padded", 115, 108, 6604, true},
      {"one byte short", 115, 108, 6543, false},
      {"the whole screen width", 639, 0, 4 + 320, true},
      {"wider than the screen", 640, 0, 60000, false},
      {"taller than the screen", 0, 350, 60000, false},
      {"no header", 0, 0, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The buffer has at least 4 bytes so that the header can be written even in the 3-byte case;
    // ImageFits is told the case's own count.
    std::vector<uint8_t> b(std::max<uint32_t>(c.bytes, 4), 0);
    b[0] = static_cast<uint8_t>(c.widthMinus1);
    b[1] = static_cast<uint8_t>(c.widthMinus1 >> 8);
    b[2] = static_cast<uint8_t>(c.heightMinus1);
    b[3] = static_cast<uint8_t>(c.heightMinus1 >> 8);
    EXPECT_EQ(ImageFits(b.data(), c.bytes), c.fits);
  }
  CloseGraph();
  // The same header needs fewer bytes in a mode of fewer bits a pixel.
  Open(mach::Adapter::CGA, CGA, CGAC1);
  std::vector<uint8_t> b(4 + 9 * 2, 0);
  // Two low bytes of 7 describe 8 x 8 pixels. At 2 bits a pixel that is 4 + 16 = 20 bytes, so 19
  // are refused; on the EGA it would be 36.
  b[0] = b[2] = 7;
  EXPECT_FALSE(ImageFits(b.data(), 4 + 8 * 2 - 1));
  EXPECT_TRUE(ImageFits(b.data(), 4 + 8 * 2));
  CloseGraph();
}

}  // namespace
}  // namespace graphtest
