// The 80 x 25 text console: cursor, colours, writing with the PC's control characters, line input.
//
// Characters and their attributes live in the machine's text memory, so a child program started
// through Exec writes on the same screen as its parent. The text attribute is each program's own, as
// the console unit of a DOS program keeps it in its own memory; a program starts with the attribute
// that the program before it used last. In graphics mode the text memory is not shown: writes then
// only move the cursor.
#include <cstring>
#include <string>

#include "cp437.h"
#include "crt.h"
#include "private/machine_services.h"

namespace {

constexpr int Cols = mach::TextCols, Rows = mach::TextRows;
constexpr size_t LineCapacity = 127;  // the console's line buffer

uint8_t attr = 0x07;
bool attrKnown = false;

uint8_t& Attr() {
  if (!attrKnown) {
    attr = mach::M().display.textAttr;
    attrKnown = true;
  }
  return attr;
}

void SetAttr(uint8_t a) {
  Attr() = a;
  mach::M().display.textAttr = a;
}

mach::Display& D() { return mach::M().display; }
bool Shown() { return !D().graphics; }

void BlankRow(int row) {
  for (auto& c : D().text[row]) c = mach::Cell{' ', Attr()};
}

// Rows first..last (0-based) move up by one; the last becomes blank.
void ShiftUp(int first, int last) {
  auto& t = D().text;
  if (last > first) std::memmove(&t[first], &t[first + 1], sizeof(t[0]) * (last - first));
  BlankRow(last);
}

void LineFeed() {
  mach::Display& d = D();
  if (d.cursorY < Rows) ++d.cursorY;
  else if (Shown()) ShiftUp(0, Rows - 1);
}

void Bell() {
  Sound(800);
  Delay(100);
  NoSound();
}

// One byte as the PC console shows it; `visible` collects the characters put on the screen.
void PutByte(uint8_t b, std::string& visible) {
  mach::Display& d = D();
  switch (b) {
    case 7: Bell(); return;
    case 8: if (d.cursorX > 1) --d.cursorX; return;
    case 10: LineFeed(); return;
    case 13: d.cursorX = 1; return;
    default: break;
  }
  if (Shown()) d.text[d.cursorY - 1][d.cursorX - 1] = mach::Cell{b, Attr()};
  visible += static_cast<char>(b);
  if (++d.cursorX > Cols) {
    d.cursorX = 1;
    LineFeed();
  }
}

// A text written on the screen may complete what an input script line waits for.
void NoteScreen() {
  for (const auto& row : D().text) {
    char line[Cols];
    for (int c = 0; c < Cols; ++c) line[c] = static_cast<char>(row[c].ch);
    mach::NoteShownText(std::string_view(line, Cols));
  }
}

void WriteText(std::string_view text) {
  const int col = D().cursorX, row = D().cursorY;
  const uint8_t a = Attr();
  std::string visible;
  for (char ch : text) PutByte(static_cast<uint8_t>(ch), visible);
  if (!Shown()) return;
  mach::DisplayTouched();
  if (visible.empty()) return;
  if (mach::TraceOn()) {
    const std::string where = std::to_string(col) + "\t" + std::to_string(row);
    const std::string colours = std::to_string(a & 0x8F) + "\t" + std::to_string((a >> 4) & 7);
    mach::Trace("write", where + "\t" + colours + "\t" + cp437::ToUtf8Symbols(visible));
  }
  NoteScreen();
}

// The console's line buffer, filled by one line of input with echo: Read takes it a character at a
// time (the line ends with CR LF), ReadLn takes what is left of it.
std::string lineBuffer;
size_t linePos = 0;

std::string InputLine() {
  std::string line;
  for (;;) {
    const char c = ReadKey();
    if (c == 0) {
      ReadKey();  // an extended key: not part of a line
    } else if (c == '\r') {
      WriteText("\r\n");
      return line;
    } else if (c == '\b') {
      if (!line.empty()) {
        line.pop_back();
        WriteText("\b \b");
      }
    } else if (static_cast<uint8_t>(c) >= ' ' && line.size() < LineCapacity) {
      line += c;
      WriteText(std::string_view(&c, 1));
    }
  }
}

}  // namespace

void ClrScr() {
  if (Shown())
    for (int r = 0; r < Rows; ++r) BlankRow(r);
  D().cursorX = 1;
  D().cursorY = 1;
  mach::DisplayTouched();
}

void ClrEol() {
  if (!Shown()) return;
  mach::Display& d = D();
  for (int c = d.cursorX - 1; c < Cols; ++c) d.text[d.cursorY - 1][c] = mach::Cell{' ', Attr()};
  mach::DisplayTouched();
}

void DelLine() {
  if (!Shown()) return;
  ShiftUp(D().cursorY - 1, Rows - 1);
  mach::DisplayTouched();
}

void GotoXY(int x, int y) {
  if (x < 1 || x > Cols || y < 1 || y > Rows) return;  // outside the screen: the cursor stays
  D().cursorX = static_cast<uint8_t>(x);
  D().cursorY = static_cast<uint8_t>(y);
  mach::DisplayTouched();
}

int WhereX() { return D().cursorX; }
int WhereY() { return D().cursorY; }

void TextColor(uint8_t colour) {
  if (colour > 15) colour = static_cast<uint8_t>((colour & 15) | Blink);
  SetAttr(static_cast<uint8_t>((Attr() & 0x70) | colour));
}

void TextBackground(uint8_t colour) {
  SetAttr(static_cast<uint8_t>((Attr() & 0x8F) | ((colour & 7) << 4)));
}

uint8_t TextAttr() { return Attr(); }

void Write(std::string_view text) { WriteText(text); }
void Write(char c) { WriteText(std::string_view(&c, 1)); }

void Write(long long number, int width) {
  std::string digits = std::to_string(number);
  if (width > 0 && digits.size() < static_cast<size_t>(width))
    digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
  WriteText(digits);
}

void WriteLn(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  WriteText(line);
}

std::string ReadLn() {
  if (linePos < lineBuffer.size()) {
    // The rest of the line that Read has begun.
    const size_t end = lineBuffer.find('\r', linePos);
    std::string rest = end == std::string::npos ? "" : lineBuffer.substr(linePos, end - linePos);
    lineBuffer.clear();
    linePos = 0;
    return rest;
  }
  return InputLine();
}

char Read() {
  if (linePos >= lineBuffer.size()) {
    lineBuffer = InputLine() + "\r\n";
    linePos = 0;
  }
  return lineBuffer[linePos++];
}
