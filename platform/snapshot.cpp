// Pictures of the screen: the image as shown, PNG files and the text dump of the text screen.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cp437.h"
#include "private/machine_services.h"
#include "png_writer.h"

namespace mach {

// Only the low four bits count, so an index of 17 gives colour 1.
uint32_t PaletteRgb(int i) {
  static constexpr uint32_t Rgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                       0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                       0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return Rgb[i & 15];
}

namespace {
// The mouse pointer as the driver draws it over the picture: an arrow in graphics mode.
constexpr uint16_t ArrowMask[11] = {0x8000, 0xC000, 0xE000, 0xF000, 0xF800, 0xFC00,
                                    0xFE00, 0xF800, 0xD800, 0x8C00, 0x0C00};
// Read together with ArrowMask: a mask bit with ink is white, a mask bit without ink is black, and
// the rest leaves the picture alone. Row 1 (mask C000, ink 4000) is one black pixel, then one
// white.
constexpr uint16_t ArrowInk[11] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
                                   0x7000, 0x5000, 0x0800, 0x0400, 0x0000};

void DrawPointer(uint32_t* rgb, int width, int height) {
  const Display& d = M().display;
  const Mouse& m = M().mouse;
  // The pointer appears only once the driver has been reset and while its show counter is above
  // zero.
  if (!m.reset || m.shown <= 0) return;
  if (d.graphics) {
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 16; ++c) {
        const int x = m.x + c, y = m.y + r;
        // Clipped pixel by pixel, so an arrow at the right or bottom edge is cut rather than
        // wrapped into the next row.
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        if (ArrowMask[r] & (0x8000 >> c)) rgb[y * width + x] = (ArrowInk[r] & (0x8000 >> c)) ? 0xFFFFFF : 0x000000;
      }
  } else {
    // In text mode the pointer inverts the cell under it.
    const int col = m.x / 8, row = m.y / 8;
    // Driver coordinates count 8 units a cell in both directions, but a cell is 14 pixels high in
    // the picture: y = 20 is text row 2, pixel rows 28 to 41.
    if (col < 0 || col >= TextCols || row < 0 || row >= TextRows) return;
    // Inverting is its own undo: drawing the pointer twice over the same pixels removes it, so the
    // rows under it must be rendered afresh first.
    for (int y = row * 14; y < row * 14 + 14; ++y)
      for (int x = col * 8; x < col * 8 + 8; ++x) rgb[y * width + x] ^= 0xFFFFFF;
  }
}
// A monochrome card knows few attributes: nothing shown (00, 08, 80, 88), reverse video (70, and 78
// or F0 with blink), and every other attribute normal text, light or bright (intensity bit),
// underlined when the ink is 1. A light ink on a light background is thus plain text, as on the card.
void MonochromeAttribute(uint8_t attr, uint32_t& ink, uint32_t& back, bool& underline) {
  const uint32_t black = PaletteRgb(0), light = PaletteRgb(7), bright = PaletteRgb(15);
  back = black;
  // The mask 77 drops the blink and intensity bits before the comparison.
  if ((attr & 0x77) == 0x00) {
    ink = black;
  } else if ((attr & 0x77) == 0x70) {
    ink = black;
    back = light;
  } else {
    ink = attr & 0x08 ? bright : light;
    // Set only in this branch, so the caller must start with underline false. Attribute 01 gives
    // light underlined text, 0F bright text without a line.
    underline = (attr & 0x07) == 0x01;
  }
}

}  // namespace

// Both rows are inclusive and clamped to the screen. The pointer rgb is the top of the whole
// picture, not the place of firstRow.
void RenderScreenRows(uint32_t* rgb, int firstRow, int lastRow) {
  const Display& d = M().display;
  const int width = d.width;
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, d.height - 1);
  if (d.graphics) {
    uint32_t colour[16];
    for (int i = 0; i < 16; ++i) colour[i] = PaletteRgb(d.rgbIndex[i]);
    for (int y = firstRow; y <= lastRow; ++y) {
      // Video memory keeps MaxWidth bytes a row in every mode, while the picture is packed at the
      // mode's own width; the two strides must not be mixed.
      const uint8_t* in = &d.vram[y * MaxWidth];
      uint32_t* out = rgb + y * width;
      for (int x = 0; x < width; ++x) out[x] = colour[in[x] & 15];
    }
  } else {
    const Font& font = Font14();
    const bool monochrome = M().settings.adapter == Adapter::Hercules;
    // Widens the request to whole text rows: pixel rows 20 to 30 touch text rows 1 and 2, so 14 to
    // 41 are drawn.
    for (int row = firstRow / 14; row <= lastRow / 14 && row < TextRows; ++row)
      for (int col = 0; col < TextCols; ++col) {
        const Cell c = d.text[row][col];
        // The low four bits are the ink and the next three the background; bit 7 is left out.
        // Attribute 1E is colour 14 on colour 1.
        uint32_t ink = PaletteRgb(c.attr & 15), back = PaletteRgb((c.attr >> 4) & 7);
        bool underline = false;
        if (monochrome) MonochromeAttribute(c.attr, ink, back, underline);
        // Picks ink or background without a branch: a set glyph bit becomes a mask of all ones,
        // and back ^ change is ink; a clear bit gives a zero mask and leaves back.
        const uint32_t change = ink ^ back;
        for (int r = 0; r < 14; ++r) {
          // The underline replaces the glyph's row 12, the last but one of the cell, across all 8
          // pixels.
          const uint32_t bits = underline && r == 12 ? 0xFF : font.glyph[c.ch][r];
          uint32_t* line = rgb + (row * 14 + r) * width + col * 8;
          for (int k = 0; k < 8; ++k) line[k] = back ^ (change & (0u - ((bits >> (7 - k)) & 1u)));
        }
      }
  }
}

void DrawMousePointer(uint32_t* rgb, int width, int height) { DrawPointer(rgb, width, height); }

void DrawTextBlink(uint32_t* rgb, int width, bool on) {
  const Display& d = M().display;
  if (d.graphics) return;
  auto fill = [&](int col, int row, int first, int last, uint32_t colour) {
    for (int y = row * 14 + first; y <= row * 14 + last; ++y) std::fill_n(rgb + y * width + col * 8, 8, colour);
  };
  for (int row = 0; row < TextRows; ++row)
    for (int col = 0; col < TextCols; ++col) {
      const Cell c = d.text[row][col];
      if ((c.attr & 0x80) && !on) fill(col, row, 0, 13, PaletteRgb((c.attr >> 4) & 7));
    }
  const int col = d.cursorX - 1, row = d.cursorY - 1;
  if (on && col >= 0 && col < TextCols && row >= 0 && row < TextRows)
    fill(col, row, 11, 12, PaletteRgb(d.text[row][col].attr & 15));  // the underline's scan lines
}

// Width and height are results, so the caller must bring a buffer big enough for whatever mode is
// current.
void RenderScreen(uint32_t* rgb, int& width, int& height, bool withPointer) {
  const Display& d = M().display;
  width = d.width;
  height = d.height;
  RenderScreenRows(rgb, 0, height - 1);
  if (withPointer) DrawPointer(rgb, width, height);
}

void Snapshot(std::string_view name) {
  const char* dir = M().settings.outDir;
  if (!dir[0]) return;
  const std::string base = std::string(dir) + "/" + std::string(name);
  std::vector<uint32_t> rgb(static_cast<size_t>(MaxWidth) * MaxHeight);
  int width = 0, height = 0;
  RenderScreen(rgb.data(), width, height, false);
  WritePngFile(base + ".png", rgb.data(), width, height);
  // The machine time of each picture, for a test that measures a pace from a series of them.
  if (TraceOn()) Trace("snap", name);
  if (!M().display.graphics) {
    std::string text;
    for (const auto& row : M().display.text) {
      std::string line;
      for (const auto& c : row) line += static_cast<char>(c.ch);
      text += cp437::ToUtf8Symbols(line);
      text += '\n';
    }
    if (FILE* f = std::fopen((base + ".txt").c_str(), "wb")) {
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
  }
}

}  // namespace mach
