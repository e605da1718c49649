// Image buffers: ImageSize, GetImage, PutImage, ImageFits.
//
// A buffer is a 16-bit width - 1 and a 16-bit height - 1 (little-endian), then the rows, top first,
// in the layout of the open mode's driver, the leftmost pixel in the high bits of each byte:
// - 16 colours (EGA, VGA): each row holds its four bit planes one after the other, plane 0 (the
//   pixel value's bit 0) first, ceil(width / 8) bytes each;
// - 4 colours (CGA 320 x 200): 2 bits a pixel, 4 pixels a byte;
// - 2 colours (CGA 640 x 200, Hercules): 1 bit a pixel.
// Nothing follows the rows: ImageSize is 4 + rows x row bytes. Pixels outside the screen read as 0
// in GetImage and are left out by PutImage, which puts the rest.
#include <algorithm>
#include <cstdlib>

#include "private/graph_state.h"
#include "private/machine_services.h"

using namespace gfx;

namespace {
enum class Layout { Planar, TwoBits, OneBit };

Layout ModeLayout() {
  const int colours = Screen().colours;
  return colours == 16 ? Layout::Planar : colours == 4 ? Layout::TwoBits : Layout::OneBit;
}

uint32_t RowBytes(Layout layout, uint32_t width) {
  switch (layout) {
    case Layout::Planar: return 4 * ((width + 7) / 8);
    case Layout::TwoBits: return (width + 3) / 4;
    case Layout::OneBit: return (width + 7) / 8;
  }
  return 0;
}

void StorePixel(Layout layout, uint8_t* row, uint32_t planeBytes, int x, uint8_t pixel) {
  switch (layout) {
    case Layout::Planar:
      for (int plane = 0; plane < 4; ++plane)
        if (pixel & (1 << plane)) row[plane * planeBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x & 7));
      break;
    case Layout::TwoBits: row[x / 4] |= static_cast<uint8_t>((pixel & 3) << (6 - 2 * (x & 3))); break;
    case Layout::OneBit:
      if (pixel & 1) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x & 7));
      break;
  }
}

uint8_t LoadPixel(Layout layout, const uint8_t* row, uint32_t planeBytes, int x) {
  switch (layout) {
    case Layout::Planar: {
      uint8_t pixel = 0;
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
      for (int plane = 0; plane < 4; ++plane)
        if (row[plane * planeBytes + x / 8] & bit) pixel |= static_cast<uint8_t>(1 << plane);
      return pixel;
    }
    case Layout::TwoBits: return (row[x / 4] >> (6 - 2 * (x & 3))) & 3;
    case Layout::OneBit: return (row[x / 8] & (0x80 >> (x & 7))) ? 1 : 0;
  }
  return 0;
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
}  // namespace

uint16_t ImageSize(int x1, int y1, int x2, int y2) {
  const uint32_t w = static_cast<uint32_t>(std::abs(Clamp16(x2) - Clamp16(x1))) + 1;
  const uint32_t h = static_cast<uint32_t>(std::abs(Clamp16(y2) - Clamp16(y1))) + 1;
  const uint64_t size = 4 + uint64_t{h} * RowBytes(ModeLayout(), w);
  if (size > 0xFFFF) {
    state.result = grError;
    return 0;
  }
  return static_cast<uint16_t>(size);
}

void GetImage(int x1, int y1, int x2, int y2, void* bitmap) {
  const int l = Clamp16(std::min(x1, x2)), r = Clamp16(std::max(x1, x2));
  const int t = Clamp16(std::min(y1, y2)), b = Clamp16(std::max(y1, y2));
  const int w = r - l + 1, h = b - t + 1;
  auto* out = static_cast<uint8_t*>(bitmap);
  out[0] = static_cast<uint8_t>(w - 1);
  out[1] = static_cast<uint8_t>((w - 1) >> 8);
  out[2] = static_cast<uint8_t>(h - 1);
  out[3] = static_cast<uint8_t>((h - 1) >> 8);
  const Layout layout = ModeLayout();
  const uint32_t rowBytes = RowBytes(layout, static_cast<uint32_t>(w));
  const uint32_t planeBytes = (static_cast<uint32_t>(w) + 7) / 8;
  const int left = std::max(l, 0), right = std::min(r, Width() - 1);
  for (int i = 0; i < h; ++i) {
    uint8_t* row = out + 4 + static_cast<size_t>(i) * rowBytes;
    std::fill(row, row + rowBytes, 0);
    const int y = t + i;
    if (y < 0 || y >= Height()) continue;
    const uint8_t* pixels = Row(y);
    for (int x = left; x <= right; ++x)
      if (pixels[x]) StorePixel(layout, row, planeBytes, x - l, pixels[x]);
  }
}

void PutImage(int x, int y, const void* bitmap, uint16_t op) {
  if (!GraphicsOpen()) return;
  const auto* in = static_cast<const uint8_t*>(bitmap);
  const int w = Le16(in) + 1, h = Le16(in + 2) + 1;
  x = Clamp16(x);
  y = Clamp16(y);
  const Layout layout = ModeLayout();
  const uint32_t rowBytes = RowBytes(layout, static_cast<uint32_t>(w));
  const uint32_t planeBytes = (static_cast<uint32_t>(w) + 7) / 8;
  const uint8_t mask = static_cast<uint8_t>(Screen().colours - 1);
  const int first = std::max(0, -y), last = std::min(h, Height() - y);
  const int from = std::max(0, -x), to = std::min(w, Width() - x);
  for (int i = first; i < last; ++i) {
    const uint8_t* src = in + 4 + static_cast<size_t>(i) * rowBytes;
    uint8_t* dst = Row(y + i);
    for (int c = from; c < to; ++c) {
      const uint8_t p = LoadPixel(layout, src, planeBytes, c);
      uint8_t& d = dst[x + c];
      switch (op) {
        case XORPut: d ^= p; break;
        case OrPut: d |= p; break;
        case AndPut: d &= p; break;
        case NotPut: d = static_cast<uint8_t>(~p & mask); break;
        default: d = p; break;
      }
    }
  }
  mach::DisplayTouched();
}

bool ImageFits(const void* bitmap, uint32_t bytes) {
  if (bytes < 4) return false;
  const auto* in = static_cast<const uint8_t*>(bitmap);
  const uint32_t w = Le16(in) + 1u, h = Le16(in + 2) + 1u;
  if (w > static_cast<uint32_t>(Width()) || h > static_cast<uint32_t>(Height())) return false;
  return 4 + uint64_t{h} * RowBytes(ModeLayout(), w) <= bytes;
}
