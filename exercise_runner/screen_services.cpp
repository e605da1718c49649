// Colours, mouse, key zones and waits of the exercise runner.
#include "screen_services.h"

#include <string>

#include "cp437.h"
#include "crt.h"
#include "graph.h"
#include "mouse.h"

// Keeps the runner's screen and input state in globals that the question screens read directly. A
// prompt is written with PutText, SetKeyZones turns its parenthesised keys into clickable cells,
// and a wait then leaves the outcome in MouseState or QuizKey. ButtonDown, LeftButton and
// KeyAtMouse only look at the last mouse reading, so ReadMouse must come before them. KeyZones
// holds one line at a time, each SetKeyZones call replacing the previous zones.
RunnerColourSet RunnerColours{};
bool Hercules = false;
MouseRegisters MouseState{};
KeyZoneSet KeyZones{};
uint8_t QuizKey = 0;

// The control bytes are the CP437 arrows; PutText lets them through because it blanks only codes
// 7, 8, 10 and 13.
const std::string_view KeyHelpLine = "(\x18\x1A\x19\x1B et ENTREE)-choix (ESC)-suite";

void SetRunnerColours() {
  // Values follow the field order of RunnerColourSet, so reordering its fields would silently swap
  // colours.
  RunnerColours = RunnerColourSet{4, 12, 5, 1, 14, 10, 0, 15, 128};
  int16_t driver = Detect, mode = 0;
  DetectGraph(driver, mode);
  Hercules = driver == HercMono;
  if (Hercules) RunnerColours = RunnerColourSet{7, 12, 7, 7, 7, 9, 0, 0, 128};
}

// --- Mouse.

void CallMouse() {
  MouseRegs regs{MouseState.ax, MouseState.bx, MouseState.cx, MouseState.dx};
  MouseInt(regs);
  MouseState.ax = regs.ax;
  MouseState.bx = regs.bx;
  MouseState.cx = regs.cx;
  MouseState.dx = regs.dx;
  // The driver reports pixels and a text cell counts 8 each way: cx 632 gives column 79, counted
  // from 0.
  MouseState.column = MouseState.cx / 8;
  MouseState.row = MouseState.dx / 8;
}

namespace {
// Functions that give no position or buttons do not touch MouseState.
void MouseFunction(uint16_t function) {
  // Separate registers keep the last button reading: WaitKeyOrZone hides the pointer before it
  // tests ButtonDown.
  MouseRegs regs{function, 0, 0, 0};
  MouseInt(regs);
}
}  // namespace

void ResetMouse() { MouseFunction(0); }
void ShowPointer() { MouseFunction(1); }
void HidePointer() { MouseFunction(2); }

void ReadMouse() {
  MouseState.ax = 3;
  CallMouse();
}

void MovePointer(int x, int y) {
  MouseState.ax = 4;
  MouseState.cx = static_cast<uint16_t>(x);
  MouseState.dx = static_cast<uint16_t>(y);
  CallMouse();
}

bool ButtonDown() { return (MouseState.bx & 3) != 0; }
bool LeftButton() { return (MouseState.bx & 1) != 0; }

// Waits for the release of the button last seen down; returns at once when none was.
void WaitNoButton() {
  while (ButtonDown()) ReadMouse();
}

void WaitKeyOrButton() {
  // Drops the earlier reading, so ButtonDown is true afterwards only if a button ended this wait.
  // The key itself stays unread for the caller.
  MouseState.bx = 0;
  while (!KeyPressed()) {
    ReadMouse();
    if (ButtonDown()) return;
  }
  MouseState.bx = 0;  // the keyboard ended the wait
}

void MousePause(int n) {
  for (int i = 1; i < n; ++i) {
    ReadMouse();
    if (ButtonDown()) return;
    Delay(1);
  }
}

// --- Key zones.

uint8_t UpCase(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c; }

RunnerText FoldText(std::string_view text) {
  RunnerText out;
  for (const char ch : text) {
    uint8_t c = static_cast<uint8_t>(ch);
    switch (c) {
      // Codes are CP437; accented letters not listed, such as ù, pass unchanged.
      case 130: case 138: case 136: case 137: c = 'E'; break;
      case 131: case 133: c = 'A'; break;
      case 147: case 148: c = 'O'; break;
      case 139: case 140: c = 'I'; break;
      default: c = UpCase(c);
    }
    out += static_cast<char>(c);
  }
  return out;
}

// Each zone runs from a '(' to the first space after its ')', or to the end of the prompt. With "
// (C)orrection (Q)uitter " at column 28, i is 2 and j is 14, giving columns 29 to 42 for 'C'.
void SetKeyZones(std::string_view prompt, int column, int row) {
  KeyZones = KeyZoneSet{};
  const int size = static_cast<int>(prompt.size());
  int i = 1;
  while (i <= size) {
    if (prompt[i - 1] != '(') {
      ++i;
      continue;
    }
    int close = i;
    while (close <= size && prompt[close - 1] != ')') ++close;
    int j = close;
    while (j <= size && prompt[j - 1] != ' ') ++j;
    if (j > size) j = size;
    const int innerEnd = close <= size ? close - 1 : size;
    const RunnerText inner = FoldText(prompt.substr(i, innerEnd - i));
    const std::string_view folded = inner.view();
    uint8_t key = 0;
    // Words are tested before the first letter, otherwise ESC and ENTREE would both give 'E'. 35
    // marks a "touche" zone, meaning any key.
    if (folded.find("TOUCHE") != std::string_view::npos) key = 35;
    else if (folded.find("ENTREE") != std::string_view::npos) key = 13;
    else if (folded.find("ESC") != std::string_view::npos) key = 27;
    else if (!folded.empty()) key = static_cast<uint8_t>(folded[0]);
    if (KeyZones.count < MaxKeyZones)
      KeyZones.zones[KeyZones.count++] = KeyZone{column + i - 1, row - 1, column + j, row - 1, key};
    i = j + 1;
  }
}

// Returns 0 when no zone is hit, or 13 if the line has a "touche" zone. Where zones overlap, the
// later one wins.
uint8_t KeyAtMouse() {
  uint8_t result = 0;
  bool anyKey = false;
  for (int z = 0; z < KeyZones.count; ++z) {
    const KeyZone& zone = KeyZones.zones[z];
    if (zone.key == 35) anyKey = true;
    if (MouseState.column >= zone.firstColumn && MouseState.column <= zone.lastColumn &&
        MouseState.row >= zone.firstRow && MouseState.row <= zone.lastRow) {
      result = zone.key;
      Sound(2000);
      Delay(3);
      NoSound();
    }
  }
  if (result == 0 && anyKey) result = 13;
  return result;
}

uint8_t ReadDecisionKey() {
  const char c = ReadKey();
  if (c == 0) {
    // Takes the second byte of an extended key, which would otherwise be read as the next key.
    ReadKey();
    return 0;
  }
  return UpCase(static_cast<uint8_t>(c));
}

void WaitKeyOrZone() {
  QuizKey = 0;
  ShowPointer();
  WaitNoButton();
  WaitKeyOrButton();
  HidePointer();
  if (ButtonDown()) QuizKey = KeyAtMouse();
  // A click that gives no key falls through to here and blocks until a keyboard key is read.
  if (QuizKey == 0) QuizKey = ReadDecisionKey();
  WaitNoButton();
}

// Also replaces the key zones, even when drawn in background colours to erase the line, so a
// prompt's own SetKeyZones must come after it.
void ShowKeyHelp(int row) {
  const int column = (80 - static_cast<int>(KeyHelpLine.size())) / 2;
  PutText(column, row, KeyHelpLine);
  SetKeyZones(KeyHelpLine, column, row);
}

// --- Writing.

void SetColours(uint8_t ink, uint8_t back) {
  TextColor(ink);
  TextBackground(back);
}

void PlaceCursor(int column, int row) {
  if (column < 1 || column > 80 || row < 1 || row > 25) return;
  GotoXY(column, row);
}

void PutText(int column, int row, std::string_view text) {
  if (row < 1 || row > 25) return;
  if (column < 1) column = 1;
  const int last = row == 25 ? 79 : 80;
  if (column > last) return;
  std::string shown(text.substr(0, std::min<size_t>(text.size(), static_cast<size_t>(last - column + 1))));
  for (char& c : shown)
    if (c == 7 || c == 8 || c == 10 || c == 13) c = ' ';
  GotoXY(column, row);
  Write(shown);
}
