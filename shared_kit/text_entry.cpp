// One-line text entry.
#include "text_entry.h"

#include <string>

#include "click_sound.h"
#include "crt.h"
#include "graph.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "mouse_access.h"
#include "timing.h"

namespace {

// A press of the mouse: its buttons and the place read with them.
struct Press {
  uint16_t buttons = 0;
  int x = 0, y = 0;
};

// Takes the buttons of the last read, with the place of that read, unless a press is already held.
void NotePress(Press& p) {
  if (p.buttons != 0 || MouseBX == 0) return;
  p = {MouseBX, MouseX, MouseY};
}

// Blinks the cursor under the next character cell until a key is waiting or a button is down; the
// press seen during a round (the waits read the mouse too) is the result.
Press BlinkUntilInput(int x, int y, bool mouse) {
  MouseBX = 0;
  Press press;
  while (!KeyPressed() && press.buttons == 0) {
    Pause(50);
    NotePress(press);
    SetFillStyle(SolidFill, PanelInk);
    Bar(x, y + 6, x + 8, y + 8);
    Pause(50);
    NotePress(press);
    SetFillStyle(SolidFill, PanelFill);
    Bar(x, y + 6, x + 8, y + 8);
    if (mouse) {
      MouseFunction(MouseRead);
      NotePress(press);
    }
  }
  MouseBX = press.buttons;
  return press;
}

// The answer of a click at the place it was pressed: the first digit of the number of the column
// clicked, or 'O' on or near the answer place at x, y; 0 when the click answers nothing.
uint8_t ClickAnswer(const Press& press, int x, int y, bool columnPick) {
  WaitButtonsReleased();
  if (columnPick) {
    ClickSound();
    if (press.y >= 150) return 0;
    long k = Trunc(static_cast<double>(press.x) / (GetMaxX() / 4)) + 1;
    if (k > 4) k = 4;
    return static_cast<uint8_t>(std::to_string(BoxNumbers[k - 1])[0]);
  }
  const bool near = x - 40 < press.x && press.x < x + 15 && y - 10 < press.y && press.y < y + 20;
  return near ? 'O' : 0;
}

uint8_t MapKey(uint8_t key) {
  if (key == '_') return '-';
  if (key == ';' || key == ',' || key == '?') return '.';
  return key;
}

bool NumberCharacter(uint8_t key) {
  return (key >= '0' && key <= '9') || key == '.' || key == ',' || key == '-' || key == '+';
}

}  // namespace

void ReadText(int x, int y, PString<255>& s, const EntryStyle& style) {
  const auto [single, mouse, columnPick, maxLen, numeric] = style;
  if (mouse) MouseFunction(MouseShow);
  PString<255> text = s;
  s.setLength(0);
  LastTypedKey = ' ';
  int p = 0;
  uint8_t key = 0;
  bool extended = false;
  while (true) {
    extended = false;
    const Press press = BlinkUntilInput(x + p, y, mouse);
    if (press.buttons != 0) {
      key = ClickAnswer(press, x, y, columnPick);
      LastTypedKey = key;
    } else {
      LastTypedKey = static_cast<uint8_t>(ReadKey());
      if (LastTypedKey == 0) {
        extended = true;
        LastTypedKey = static_cast<uint8_t>(ReadKey());
      }
      key = LastTypedKey;
    }
    key = MapKey(key);

    const bool deletes = (!extended && key == KeyBackspace) || (extended && key == KeyLeft);
    const bool ends = key == KeyEnter || key == KeyEsc || (extended && (key == KeyUp || key == KeyDown));
    if (key == 0) {
      // A click that answers nothing.
    } else if (deletes) {
      if (!text.empty()) {
        p -= 8;
        SetFillStyle(SolidFill, PanelFill);
        Bar(x + p, y, x + p + 8, y + 8);
        text.setLength(text.size() - 1);
      } else {
        ClickSound();
      }
    } else if (numeric && !ends && (extended || !NumberCharacter(key))) {
      key = UpCase(key);
      if (!(key == 'S' && StopOnS == 1)) ClickSound();
    } else if (!ends && text.size() < maxLen) {
      key = UpCase(key);
      const char c = static_cast<char>(key);
      OutTextXY(x + p, y, std::string_view(&c, 1));
      p += 8;
      text += c;
    }

    if (ends || single || (key == 'S' && StopOnS == 1)) break;
  }
  LastKey = key;
  s = text;
  SetFillStyle(SolidFill, ClrBlack);
  if (mouse) MouseFunction(MouseHide);
}
