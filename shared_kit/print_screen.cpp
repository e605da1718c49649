// The screen hard copy: every pixel whose colour is not 0 becomes a dot.
#include "print_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include "crt.h"
#include "files.h"
#include "graph.h"
#include "key_codes.h"
#include "key_waits.h"
#include "kit_math.h"

namespace {

constexpr char Esc = 27;
constexpr int Bands = 44;       // of 8 pixel rows: screen rows 0 to 351
constexpr int Cells = 80;       // of 8 pixel columns: screen columns 0 to 639
constexpr int LineBytes = 640;  // one printer column per screen column
// Line spacing n/216 inch for a band of 8 dots: the printer's pitch measured on paper.
const uint8_t Spacing = static_cast<uint8_t>(Round((30.4 - 24.8) / 20 / 0.0116875));

DosFile printer;

void Send(const std::string& bytes) { BlockWrite(printer, bytes.data(), static_cast<uint32_t>(bytes.size())); }

// ESC '3' n and a line end.
std::string Feed(uint8_t n) { return std::string{Esc, '3', static_cast<char>(n), '\r', '\n'}; }

// The eight rows of an 8 x 8 image as bytes whose set bits are the pixels of a colour other than 0,
// the leftmost pixel in the high bit. The row layout follows the open mode: four plane bytes
// (16 colours), two bytes of 2-bit pixels (4 colours) or one byte of 1-bit pixels.
void InkedRows(const uint8_t* image, uint16_t size, uint8_t rows[8]) {
  const int rowBytes = (size - 4) / 8;
  for (int r = 0; r < 8; ++r) {
    const uint8_t* row = image + 4 + r * rowBytes;
    uint8_t inked = 0;
    if (rowBytes == 2) {
      for (int p = 0; p < 8; ++p)
        if ((row[p / 4] >> (6 - 2 * (p % 4))) & 3) inked |= static_cast<uint8_t>(0x80 >> p);
    } else {
      for (int b = 0; b < rowBytes; ++b) inked |= row[b];
    }
    rows[r] = inked;
  }
}

// The printer line of one band: for each cell, its 8 columns, top row in the high bit.
std::string BandLine(int band, uint8_t* scratch) {
  std::string line(LineBytes, '\0');
  for (int k = 0; k < Cells; ++k) {
    GetImage(8 * k, 8 * band, 8 * k + 7, 8 * band + 7, scratch);
    uint8_t rows[8];
    InkedRows(scratch, ImageSize(8 * k, 8 * band, 8 * k + 7, 8 * band + 7), rows);
    for (int c = 0; c < 8; ++c) {
      uint8_t column = 0;
      for (int r = 0; r < 8; ++r)
        if (rows[r] & (0x80 >> c)) column |= static_cast<uint8_t>(0x80 >> r);
      // 26 would end the printer's text stream: the nearest byte takes its place.
      line[8 * k + c] = static_cast<char>(column == 26 ? 27 : column);
    }
  }
  return line;
}

}  // namespace

void PrintScreen() {
  const bool checks = IOChecks();
  Assign(printer, "LPT1");
  SetIOChecks(false);
  Rewrite(printer, 1);
  Send(std::string{Esc, '@'});
  const bool noPrinter = IOResult() != 0;
  SetIOChecks(true);
  if (noPrinter) {
    Close(printer);
    IOResult();
    SetIOChecks(checks);
    return;
  }
  for (int i = 0; i < 2; ++i) Send(Feed(Spacing));
  FlushKeys();
  std::vector<uint8_t> scratch(ImageSize(0, 0, 10, 10) + 4);
  bool stopped = false;
  for (int band = 0; band < Bands && !stopped; ++band) {
    Send(std::string{Esc, 'L', static_cast<char>(128), 2} + BandLine(band, scratch.data()) + Feed(24));
    if (KeyPressed() && ReadKey() == KeyEsc) stopped = true;
  }
  if (!stopped)
    for (int i = 0; i < 8; ++i) Send(Feed(Spacing));
  Close(printer);
  SetIOChecks(checks);
}
