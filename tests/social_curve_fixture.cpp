/*
 * Writes the script lines that drive a headless run, then measures what the run left: the pixels
 * of its named snapshots and the tab-separated fields of its trace. SnapSeries and DanceExtent
 * agree on picture names, the series name followed by an index from 0, so both need the same name
 * and a matching count. FindLine gives the trace indices that bound TextsBetween, whose lines go
 * with a snapshot to CoveredLetter. No state is kept between calls.
 */
#include "social_curve_fixture.h"

#include <algorithm>

namespace curvetest {

int CountColour(const harness::Run::Picture& p, uint32_t rgb, int x1, int y1, int x2, int y2) {
  int n = 0;
  // Clamped to the picture, so a rectangle partly outside counts only its visible part and an
  // empty picture gives 0.
  for (int y = std::max(0, y1); y <= std::min(p.height - 1, y2); ++y)
    for (int x = std::max(0, x1); x <= std::min(p.width - 1, x2); ++x) n += p.At(x, y) == rgb;
  return n;
}

std::string MenuKeys(int from, int to) {
  std::string keys;
  // At most one of the two loops runs: from 3 to 1 gives two UP keys, and equal items give ENTER
  // alone.
  for (int i = from; i < to; ++i) keys += "key DOWN\n";
  for (int i = from; i > to; --i) keys += "key UP\n";
  return keys + "key ENTER\n";
}

std::string SnapSeries(const std::string& name, int count, int everyMs) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "snap " + name + std::to_string(i) + "\nwait " + std::to_string(everyMs) + "\n";
  return lines;
}

DanceArea DanceExtent(const harness::Run& run, const std::string& still, const std::string& name, int count) {
  // The free part of the comb, where the dances run.
  constexpr int X1 = 18, Y1 = 123, X2 = 200, Y2 = 196;
  const harness::Run::Picture before = run.Snap(still);
  // The bounds start inside out, so the first differing pixel sets all four; if none differs,
  // bottom stays below top and the result is 0 x 0.
  int left = X2, right = X1, top = Y2, bottom = Y1;
  for (int i = 0; i < count; ++i) {
    const harness::Run::Picture p = run.Snap(name + std::to_string(i));
    // Negative sizes tell a snapshot without pixels from a dance that changed nothing.
    if (p.width == 0 || before.width == 0) return {-1, -1};
    for (int y = Y1; y <= Y2; ++y)
      for (int x = X1; x <= X2; ++x)
        if (p.At(x, y) != before.At(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
  }
  if (bottom < top) return {0, 0};
  return {right - left + 1, bottom - top + 1};
}

namespace {
// Glyph 32 of the font: 8 rows of 8 pixels, the most significant bit leftmost.
std::vector<uint8_t> FlowerGlyph() {
  const std::string font = harness::ReadFile(std::string(APIVO_DIR) + "/figabz.bin");
  std::vector<uint8_t> rows(8, 0);
  for (int r = 0; r < 8; ++r) {
    // Takes every second byte, from offset 645 for row 0 to 659 for row 7; rows past the end of
    // the file stay 0.
    const size_t at = 133 + 16 * 32 + 2 * r;
    if (at < font.size()) rows[r] = static_cast<uint8_t>(font[at]);
  }
  return rows;
}
}  // namespace

Spot FindFlowerMark(const harness::Run::Picture& p, int x1, int y1, int x2, int y2) {
  const std::vector<uint8_t> glyph = FlowerGlyph();
  int inked = 0;
  for (uint8_t row : glyph)
    for (int c = 0; c < 8; ++c) inked += (row >> (7 - c)) & 1;
  // Drawn with OR over the plan, the mark stays light red except where it crosses a ring or an axis.
  Spot best;
  // A place must beat three quarters of the inked pixels: with 40 inked, 31 must match. On equal
  // scores the first place found, from the top, is kept.
  int bestScore = inked * 3 / 4;
  for (int y = std::max(0, y1); y + 7 <= std::min(p.height - 1, y2); ++y)
    for (int x = std::max(0, x1); x + 7 <= std::min(p.width - 1, x2); ++x) {
      int score = 0;
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
          if ((glyph[r] >> (7 - c)) & 1) score += p.At(x + c, y + r) == LightRed;
      if (score > bestScore) {
        bestScore = score;
        best = {x + 4, y + 4};
      }
    }
  return best;
}

int FindLine(const harness::Run& run, const std::string& event, const std::string& text, int from) {
  // A negative start counts as 0, so the -1 of a failed search can be passed on and searches the
  // whole trace.
  for (size_t i = static_cast<size_t>(std::max(0, from)); i < run.trace.size(); ++i) {
    const std::vector<std::string> f = harness::SplitTabs(run.trace[i]);
    if (f.size() >= 3 && f[2] == event && f.back().find(text) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

std::vector<TextLine> TextsBetween(const harness::Run& run, int from, int to) {
  std::vector<TextLine> lines;
  for (int i = std::max(0, from); i < to && i < static_cast<int>(run.trace.size()); ++i) {
    const std::vector<std::string> f = harness::SplitTabs(run.trace[i]);
    if (f.size() < 7 || f[2] != "text" || f[6].find_first_not_of(' ') == std::string::npos) continue;
    TextLine l{std::stoi(f[3]), std::stoi(f[4]), 0, f[6], {}};
    // UTF-8 continuation bytes are skipped to keep one entry per 8-pixel cell: "Succès" has 7
    // bytes but 6 entries, 48 pixels wide.
    for (unsigned char c : l.text)
      if ((c & 0xC0) != 0x80) l.blank.push_back(c == ' ');
    l.w = 8 * static_cast<int>(l.blank.size());
    lines.push_back(l);
  }
  return lines;
}

int CoveredLetter(const harness::Run::Picture& p, const TextLine& line) {
  for (int k = 0; k < static_cast<int>(line.blank.size()); ++k) {
    // Spaces leave no ink, so they would otherwise be reported as covered.
    if (line.blank[k]) continue;
    int ink = 0;
    for (int y = std::max(0, line.y); y < std::min(p.height, line.y + 8); ++y)
      for (int x = std::max(0, line.x + 8 * k); x < std::min(p.width, line.x + 8 * k + 8); ++x) ink += p.At(x, y) != Black;
    if (ink == 0) return k;
  }
  return -1;
}

}  // namespace curvetest
