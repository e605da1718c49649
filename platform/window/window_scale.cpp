// The native picture scaled with nearest-neighbour sampling into the 4:3 area of a pixel buffer that
// keeps what it shows (the window's surface, the X server's shared image): only what changed since the
// last picture is written, and the rectangles written are handed back to be sent to the display.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "window_output.h"

namespace mach::window {

namespace {
std::vector<uint32_t> last;   // the native picture last written
int lastW = 0, lastH = 0;     // its size
int canvasW = 0, canvasH = 0;  // the buffer it was written to
std::vector<int> columns;     // for each column of the area, its native column
std::vector<int> rowsShown;   // for each row of the area, its native row
// The columns repeat the same pattern every periodOut columns of the area, periodIn native columns
// further (the two widths over their greatest common divisor).
int periodOut = 0, periodIn = 0;
std::vector<uint8_t> converted;  // one native row in the buffer's pixel format
struct Span {
  int first, last;  // native columns that changed (first > last: none)
};
std::vector<Span> spans;  // for each native row

// The tables of the native column and row each pixel of the area shows.
void MapArea(const SDL_Rect& area, int width, int height) {
  static int mappedW = 0, mappedH = 0, fromW = 0, fromH = 0;
  if (area.w == mappedW && area.h == mappedH && width == fromW && height == fromH) return;
  mappedW = area.w;
  mappedH = area.h;
  fromW = width;
  fromH = height;
  columns.resize(static_cast<size_t>(area.w));
  for (int x = 0; x < area.w; ++x) columns[x] = static_cast<int>((2LL * x + 1) * width / (2LL * area.w));
  rowsShown.resize(static_cast<size_t>(area.h));
  for (int y = 0; y < area.h; ++y) rowsShown[y] = static_cast<int>((2LL * y + 1) * height / (2LL * area.h));
  const int common = std::gcd(area.w, width);
  periodOut = area.w / common;
  periodIn = width / common;
}

// The columns of native row `y` that differ from the last picture, copied into it (most rows marked
// have not changed: the comparison of the whole row comes first).
Span TakeChanges(const uint32_t* rgb, int width, int y) {
  const uint32_t* now = rgb + static_cast<size_t>(y) * width;
  uint32_t* was = last.data() + static_cast<size_t>(y) * width;
  if (std::memcmp(now, was, static_cast<size_t>(width) * sizeof *now) == 0) return Span{0, -1};
  // From each end, blocks of equal pixels skipped whole, then the pixels of the last block.
  constexpr int Block = 16;
  const auto same = [&](int at, int n) { return std::memcmp(now + at, was + at, n * sizeof *now) == 0; };
  int first = 0, end = width;
  while (end - first >= Block && same(first, Block)) first += Block;
  while (first < end && now[first] == was[first]) ++first;
  while (end - first >= Block && same(end - Block, Block)) end -= Block;
  while (end > first && now[end - 1] == was[end - 1]) --end;
  std::copy(now + first, now + end, was + first);
  return Span{first, end - 1};
}

// Whole periods of the area's columns from `dx` to `dxEnd` (both on a period's start), the pattern of
// P columns known when compiled: the common window sizes, written without a look at the table per pixel.
template <int P>
void ScalePeriods(const uint32_t* src, uint32_t* out, int dx, int dxEnd) {
  int pattern[P];
  for (int j = 0; j < P; ++j) pattern[j] = columns[j];
  for (int x = dx, in = dx / P * periodIn; x < dxEnd; x += P, in += periodIn)
    for (int j = 0; j < P; ++j) out[x + j] = src[in + pattern[j]] | 0xFF000000u;
}

void ScaleNative(const uint32_t* src, uint32_t* out, int dx, int dxEnd) {
  using Periods = void (*)(const uint32_t*, uint32_t*, int, int);
  static constexpr Periods ByPeriod[] = {nullptr,          ScalePeriods<1>, ScalePeriods<2>, ScalePeriods<3>,
                                         ScalePeriods<4>, ScalePeriods<5>, ScalePeriods<6>, ScalePeriods<7>,
                                         ScalePeriods<8>};
  int x = dx;
  if (periodOut >= 1 && periodOut <= 8) {
    const int first = (dx + periodOut - 1) / periodOut * periodOut, last = dxEnd / periodOut * periodOut;
    if (first < last) {
      for (; x < first; ++x) out[x] = src[columns[x]] | 0xFF000000u;
      ByPeriod[periodOut](src, out, first, last);
      x = last;
    }
  }
  for (; x < dxEnd; ++x) out[x] = src[columns[x]] | 0xFF000000u;
}

// Native columns first..last of row `src` written over the area columns that show them, from `dx`
// to `dxEnd` (bpp bytes a pixel, `dst` the area's row).
void ScaleRow(const uint32_t* src, int width, uint8_t* dst, int dx, int dxEnd, const Canvas& c) {
  if (c.nativeFormat) return ScaleNative(src, reinterpret_cast<uint32_t*>(dst), dx, dxEnd);
  const int bpp = c.format->BytesPerPixel;
  converted.resize(static_cast<size_t>(width) * bpp);
  SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, src, width * 4, c.format->format, converted.data(), width * bpp);
  for (int x = dx; x < dxEnd; ++x) std::memcpy(dst + x * bpp, converted.data() + columns[x] * bpp, bpp);
}
}  // namespace

void ResetScaling() {
  last.clear();
  lastW = lastH = canvasW = canvasH = 0;
}

bool ScaleChanges(const uint32_t* rgb, int width, int height, bool all, const uint8_t* rows, const Canvas& c,
                  std::vector<SDL_Rect>& rects, bool& whole) {
  rects.clear();
  whole = all = all || c.w != canvasW || c.h != canvasH || width != lastW || height != lastH;
  const SDL_Rect area = Area(c.w, c.h);
  if (area.w <= 0 || area.h <= 0) return false;

  // What changed in each native row marked: all of it, or the columns that differ from the last picture.
  spans.assign(static_cast<size_t>(height), Span{0, all ? width - 1 : -1});
  bool any = all;
  if (all) {
    last.assign(rgb, rgb + static_cast<size_t>(width) * height);
  } else {
    for (int y = 0; y < height; ++y) {
      if (!rows[y]) continue;
      spans[y] = TakeChanges(rgb, width, y);
      any = any || spans[y].first <= spans[y].last;
    }
  }
  if (!any) return false;
  lastW = width;
  lastH = height;
  canvasW = c.w;
  canvasH = c.h;
  MapArea(area, width, height);

  const int bpp = c.format->BytesPerPixel;
  if (all) {
    // Black around the area; the area itself is written whole below.
    const SDL_Rect around[4] = {{0, 0, c.w, area.y},
                                {0, area.y + area.h, c.w, c.h - area.y - area.h},
                                {0, area.y, area.x, area.h},
                                {area.x + area.w, area.y, c.w - area.x - area.w, area.h}};
    const Uint32 black = SDL_MapRGB(c.format, 0, 0, 0);
    for (const SDL_Rect& r : around)
      for (int y = r.y; y < r.y + r.h && r.w > 0; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) std::memcpy(c.pixels + static_cast<size_t>(y) * c.pitch + x * bpp, &black, bpp);
  }
  int previousRow = -1;
  const uint8_t* previous = nullptr;
  for (int y = 0; y < area.h; ++y) {
    const int row = rowsShown[y];
    const Span s = spans[row];
    if (s.first > s.last) continue;
    // The area columns that show native columns s.first to s.last.
    const int from = static_cast<int>(std::lower_bound(columns.begin(), columns.end(), s.first) - columns.begin());
    const int to = static_cast<int>(std::upper_bound(columns.begin(), columns.end(), s.last) - columns.begin());
    if (from >= to) continue;
    uint8_t* dst = c.pixels + static_cast<size_t>(area.y + y) * c.pitch + static_cast<size_t>(area.x) * bpp;
    if (row == previousRow) std::memcpy(dst + from * bpp, previous + from * bpp, static_cast<size_t>(to - from) * bpp);
    else ScaleRow(rgb + static_cast<size_t>(row) * width, width, dst, from, to, c);
    // A row just under the last rectangle joins it, the columns of both together (those of one that
    // the other did not change are already what the buffer shows).
    if (!rects.empty() && rects.back().y + rects.back().h == area.y + y) {
      SDL_Rect& r = rects.back();
      const int left = std::min(r.x, area.x + from), right = std::max(r.x + r.w, area.x + to);
      r.x = left;
      r.w = right - left;
      ++r.h;
    } else {
      rects.push_back(SDL_Rect{area.x + from, area.y + y, to - from, 1});
    }
    previousRow = row;
    previous = dst;
  }
  return !rects.empty() || all;
}

}  // namespace mach::window
