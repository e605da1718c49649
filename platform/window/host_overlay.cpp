// What the host controls show over the picture, drawn into the native picture on its way to the
// window (never into the machine's screen, so snapshots and programs never see it): the help of the
// host keys in a box in the middle (and the key that closes it), "PAUSE" in the emptiest corner while
// the clock stands still, and the line of a fatal error at the bottom until it is dismissed. Text in
// the machine's own font: 8 x 14 on screens of 350 lines or more, 8 x 8 below, so that the help fits
// the 320 pixels of a CGA mode.
#include <algorithm>
#include <string>

#include "cp437.h"
#include "host_controls.h"
#include "private/machine_services.h"

namespace mach::window {

namespace {
constexpr uint32_t Blue = 0x0000AA, Red = 0xAA0000, Black = 0x000000;
constexpr uint32_t White = 0xFFFFFF, Yellow = 0xFFFF55;
constexpr int CharW = 8;
constexpr int KeysColumn = 16;  // characters of the help's key column

struct Canvas {
  uint32_t* rgb;
  int width, height;
  const Font& font;
};

void FillBox(Canvas& c, int x0, int y0, int w, int h, uint32_t colour) {
  for (int y = std::max(y0, 0); y < std::min(y0 + h, c.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x0 + w, c.width); ++x) c.rgb[y * c.width + x] = colour;
}

void Frame(Canvas& c, int x0, int y0, int w, int h, uint32_t colour) {
  FillBox(c, x0, y0, w, 1, colour);
  FillBox(c, x0, y0 + h - 1, w, 1, colour);
  FillBox(c, x0, y0, 1, h, colour);
  FillBox(c, x0 + w - 1, y0, 1, h, colour);
}

// UTF-8 text at x, y (top left), as far as the picture's width allows.
void Text(Canvas& c, int x, int y, const std::string& utf8, uint32_t colour) {
  for (unsigned char ch : cp437::FromUtf8(utf8)) {
    if (x + CharW > c.width) return;
    for (int row = 0; row < c.font.height; ++row)
      for (int col = 0; col < CharW; ++col)
        if ((c.font.glyph[ch][row] << col) & 0x80) {
          const int px = x + col, py = y + row;
          if (px >= 0 && py >= 0 && py < c.height) c.rgb[py * c.width + px] = colour;
        }
    x += CharW;
  }
}

int Length(const std::string& utf8) { return static_cast<int>(cp437::FromUtf8(utf8).size()); }

void Help(Canvas& c) {
  const std::string title = "Touches de la fenêtre";
  int columns = Length(title);
  for (const HelpLine& l : HelpLines()) columns = std::max(columns, KeysColumn + Length(l.what));
  const std::string closing = "F12 : fermer l'aide";
  const int lineH = c.font.height + 2;
  const int w = std::min((columns + 2) * CharW, c.width);
  const int h = (static_cast<int>(HelpLines().size()) + 3) * lineH + lineH;
  const int x0 = (c.width - w) / 2, y0 = std::max((c.height - h) / 2, 0);
  FillBox(c, x0, y0, w, h, Blue);
  Frame(c, x0, y0, w, h, White);
  const int x = x0 + CharW;
  int y = y0 + lineH / 2;
  Text(c, x, y, title, White);
  y += lineH + lineH / 2;
  for (const HelpLine& l : HelpLines()) {
    Text(c, x, y, l.keys, Yellow);
    Text(c, x + KeysColumn * CharW, y, l.what, White);
    y += lineH;
  }
  // How the help goes away, below the table on the box's right.
  Text(c, x0 + w - (Length(closing) + 1) * CharW, y + lineH / 2, closing, Yellow);
}

// Lit pixels (not black) of the picture in a box and a margin of 2 round it.
int LitIn(const Canvas& c, int x0, int y0, int w, int h) {
  int lit = 0;
  for (int y = std::max(y0 - 2, 0); y < std::min(y0 + h + 2, c.height); ++y)
    for (int x = std::max(x0 - 2, 0); x < std::min(x0 + w + 2, c.width); ++x) lit += (c.rgb[y * c.width + x] & 0xFFFFFF) != 0;
  return lit;
}

// The mark stands in the corner of the picture where it hides the least of it: the top right, else
// the bottom right, the top left or the bottom left, whichever is emptiest (the title screen's credit
// lines keep the top right). The corner is chosen when what the overlay shows changes, the one moment
// the whole picture is made again without it, and kept while it stays.
void PauseMark(Canvas& c) {
  static uint32_t chosenFor = 0;
  static int x0 = 0, y0 = 0;
  const int w = 7 * CharW, h = c.font.height + 6;
  if (const uint32_t state = OverlayState(); state != chosenFor || x0 + w > c.width || y0 + h > c.height) {
    chosenFor = state;
    const int right = c.width - w - CharW, bottom = c.height - h - c.font.height / 2, top = c.font.height / 2;
    const int corners[4][2] = {{right, top}, {right, bottom}, {CharW, top}, {CharW, bottom}};
    int least = -1;
    for (const auto& [x, y] : corners)
      if (const int lit = LitIn(c, x, y, w, h); least < 0 || lit < least) {
        least = lit;
        x0 = x;
        y0 = y;
      }
  }
  FillBox(c, x0, y0, w, h, Black);
  Frame(c, x0, y0, w, h, Yellow);
  Text(c, x0 + CharW, y0 + 3, "PAUSE", Yellow);
}

void FatalBar(Canvas& c, const std::string& line) {
  const int lineH = c.font.height + 2;
  const int y0 = c.height - 2 * lineH - 2;
  FillBox(c, 0, y0, c.width, c.height - y0, Red);
  Text(c, CharW / 2, y0 + 2, line, White);
  Text(c, CharW / 2, y0 + 2 + lineH, "Une touche pour continuer", Yellow);
}

std::string FatalLine() {
  MachineLock lock;
  const char* line = M().fatalLine;
  return std::string(line, std::find(line, line + sizeof M().fatalLine, '\0'));
}
}  // namespace

uint32_t OverlayState() {
  uint32_t state = 2166136261u;  // FNV-1a over the fatal line, then the marks
  for (unsigned char ch : FatalLine()) state = (state ^ ch) * 16777619u;
  return state ^ (HelpShown() ? 1u : 0u) ^ (ClockPaused() ? 2u : 0u);
}

void DrawOverlay(uint32_t* rgb, int width, int height) {
  Canvas c{rgb, width, height, height >= 350 ? Font14() : Font8()};
  if (HelpShown()) Help(c);
  if (ClockPaused()) PauseMark(c);
  if (const std::string line = FatalLine(); !line.empty()) FatalBar(c, line);
}

}  // namespace mach::window
