// The screen hard copy: the whole screen, one dot a pixel, inked as print_ink.h says.
#include "print_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include "cp437.h"
#include "crt.h"
#include "files.h"
#include "graph.h"
#include "key_codes.h"
#include "key_waits.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"
#include "print_ink.h"

namespace {

constexpr char Esc = 27;
// Line spacing n/216 inch for a band of 8 dots: the printer's pitch measured on paper.
const uint8_t Spacing = static_cast<uint8_t>(Round((30.4 - 24.8) / 20 / 0.0116875));

DosFile printer;

void Send(const std::string& bytes) { BlockWrite(printer, bytes.data(), static_cast<uint32_t>(bytes.size())); }

// ESC '3' n and a line end.
std::string Feed(uint8_t n) { return std::string{Esc, '3', static_cast<char>(n), '\r', '\n'}; }

struct Sheet {
  int width = 0, height = 0;
  std::vector<uint8_t> ink;  // a byte a pixel, 1 inked
};

Sheet InkOfScreen() {
  Sheet s;
  s.width = GetMaxX() + 1;
  s.height = GetMaxY() + 1;
  std::vector<uint8_t> colours(static_cast<size_t>(s.width) * s.height);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) colours[static_cast<size_t>(y) * s.width + x] = static_cast<uint8_t>(GetPixel(x, y));
  s.ink = InkOf(colours, s.width, s.height);
  return s;
}

// The bit-image command of one band (ESC 'L', 120 columns an inch), then a column a pixel, the top
// row in the high bit; the 320 pixels of CGA's four colours take two columns each, so that every
// screen prints about as wide.
std::string BandLine(const Sheet& s, int band) {
  const int repeat = s.width <= 320 ? 2 : 1, columns = repeat * s.width;
  std::string line{Esc, 'L', static_cast<char>(columns & 0xFF), static_cast<char>(columns >> 8)};
  for (int x = 0; x < s.width; ++x) {
    uint8_t column = 0;
    for (int r = 0; r < 8; ++r) {
      const int y = 8 * band + r;
      if (y < s.height && s.ink[static_cast<size_t>(y) * s.width + x]) column |= static_cast<uint8_t>(0x80 >> r);
    }
    // 26 would end the printer's text stream: the nearest byte takes its place.
    line.append(static_cast<size_t>(repeat), static_cast<char>(column == 26 ? 27 : column));
  }
  return line;
}

// The printer took the job but could not print it (its paper, its output, a full disk): said on the
// screen, and the program goes on.
void ShowNotReady() {
  const PanelText text = MakePanelText({"L'imprimante n'est pas prête :"_cp, "rien n'a été imprimé."_cp,
                                        "Une touche pour poursuivre."_cp});
  RunPanel(text, {.centre = true, .x = 10, .y = 10, .titleClr = ClrWhite, .itemClr = ClrWhite, .fillClr = ClrRed,
                  .selected = PanelChoice, .saveBg = true, .centreLines = true, .interactive = true,
                  .restoreBg = true});
}

}  // namespace

void PrintScreen() {
  const bool checks = IOChecks();
  Assign(printer, "LPT1");
  SetIOChecks(false);
  Rewrite(printer, 1);
  Send(std::string{Esc, '@'});
  if (IOResult() != 0) {
    // No printer: nothing printed, the screen unchanged.
    Close(printer);
    IOResult();
    SetIOChecks(checks);
    return;
  }
  for (int i = 0; i < 2; ++i) Send(Feed(Spacing));
  FlushKeys();
  const Sheet sheet = InkOfScreen();
  const int bands = (sheet.height + 7) / 8;
  bool stopped = false;
  for (int band = 0; band < bands && !stopped; ++band) {
    Send(BandLine(sheet, band) + Feed(24));
    if (KeyPressed() && ReadKey() == KeyEsc) stopped = true;
  }
  if (!stopped)
    for (int i = 0; i < 8; ++i) Send(Feed(Spacing));
  Close(printer);
  const bool failed = IOResult() != 0;
  SetIOChecks(checks);
  if (failed) ShowNotReady();
}
