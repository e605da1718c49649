// The dot-matrix printer on LPT1: the raw stream goes to the printer file of the settings, and each
// page of a print job is also drawn as a picture beside it (<printer file>-1.png, -2.png, ...).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace printer {

// Sends bytes to the printer: false when there is no printer (APIVOL_PRINTER=none) or its file cannot
// be opened. A reset (ESC '@') in the stream starts a new page.
bool Send(std::string_view bytes);
// The job is finished (Close of the printer, end of the program): it is appended to the printer file
// whole, and its pages drawn; or, when the file cannot take it all (a full disk), the file is left as
// it was, no page is drawn, and the result is false (the printer not ready).
bool EndJob();

// --- printer_page.cpp: an ESC/P page. The paper is 8.5 inches wide, drawn at 120 dots an inch across
// and 72 down (one pixel a dot), at least 11 inches long and longer when the job goes further.
// Understood: ESC '@' (reset), ESC '3' n (line spacing n/216 inch), ESC 'A' n (n/72), ESC '2' (1/6),
// ESC '0' (1/8), ESC 'J' n (feed n/216 now), CR, LF, and the bit images ESC 'K' (60 columns an
// inch), ESC 'L' and ESC 'Y' (120), ESC 'Z' (240), each n1 + 256 n2 columns of 8 dots, most
// significant bit on top. Printable characters move the head by one 10-per-inch character but are not
// drawn; other ESC commands are skipped with one parameter byte.
constexpr int PageWidth = 1020;
constexpr int PageHeight = 792;
constexpr int PageMaxHeight = PageHeight * 10;

struct Page {
  std::vector<uint8_t> dots;  // PageWidth a row, 1 where a dot was printed
  int rows = 0;               // rows that dots holds
  int x240 = 0;               // print head, 1/240 inch from the left edge
  int y216 = 0;               // paper, 1/216 inch from the top of the page
  int spacing216 = 36;        // line spacing
  bool used = false;          // something besides a reset arrived
  // The command being received.
  uint8_t escape = 0;         // 0 none, 1 ESC seen, 2 parameters being read
  uint8_t command = 0;
  uint8_t params[2] = {};
  int paramsWanted = 0, paramsHeld = 0;
  uint32_t imageLeft = 0;     // bit-image columns still to come
  int columnStep = 2;         // width of a bit-image column, 1/240 inch
};

enum class Fed { Byte, Reset };
// Takes one byte of the stream; Reset when it completed an ESC '@' (the caller ends the job).
Fed Feed(Page& page, uint8_t byte);
// The page as 0xRRGGBB pixels (white paper, black dots), PageWidth x max(PageHeight, rows used).
std::vector<uint32_t> PagePicture(const Page& page, int& width, int& height);

}  // namespace printer
