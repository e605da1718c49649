// The mouse driver (interrupt 33h) and the host side that moves the mouse and presses its buttons.
//
// Coordinates are the driver's: graphics pixels, or in text mode 640 x 200 virtual pixels (a text cell
// is 8 x 8 of them). The pointer is drawn by the machine over the picture, never into video memory.
#include <algorithm>
#include <iterator>

#include "private/machine_services.h"
#include "mouse.h"

namespace mach {

namespace {
void ScreenRange(int& width, int& height) {
  const Display& d = M().display;
  width = d.graphics ? d.width : 640;
  height = d.graphics ? d.height : 200;
}

void ClampToRange(Mouse& m) {
  m.x = std::clamp(m.x, m.minX, m.maxX);
  m.y = std::clamp(m.y, m.minY, m.maxY);
}

void PointerMoved() {
  if (M().mouse.shown > 0) DisplayTouched();
}

void Reset(MouseRegs& r) {
  Mouse& m = M().mouse;
  int width = 0, height = 0;
  ScreenRange(width, height);
  m.reset = true;
  m.shown = 0;
  m.minX = 0;
  m.maxX = static_cast<int16_t>(width - 1);
  m.minY = 0;
  m.maxY = static_cast<int16_t>(height - 1);
  m.x = static_cast<int16_t>(width / 2);
  m.y = static_cast<int16_t>(height / 2);
  r.ax = 0xFFFF;
  r.bx = 2;
}

// Functions 7 and 8: a range given either way round.
void SetRange(int16_t& lo, int16_t& hi, uint16_t a, uint16_t b) {
  const auto x = static_cast<int16_t>(a), y = static_cast<int16_t>(b);
  lo = std::min(x, y);
  hi = std::max(x, y);
}
}  // namespace

void MoveMouseTo(int x, int y) {
  Mouse& m = M().mouse;
  m.x = static_cast<int16_t>(std::clamp(x, static_cast<int>(m.minX), static_cast<int>(m.maxX)));
  m.y = static_cast<int16_t>(std::clamp(y, static_cast<int>(m.minY), static_cast<int>(m.maxY)));
  PointerMoved();
  InputArrived();
}

void SetMouseButtons(uint8_t buttons) {
  M().mouse.buttons = M().settings.mousePresent ? (buttons & 3) : 0;
  InputArrived();
}

namespace {
// The host's button states still to be shown (only the top program of a chain has a host).
constexpr uint64_t UnreadButtonsMs = 1000;
uint8_t queuedButtons[8] = {};
size_t queuedCount = 0;
bool shownUnread = false;  // the program has not read the state last shown yet
uint32_t readsWhenShown = 0;
uint64_t shownAtMs = 0;
}  // namespace

void ShowMouseButtons(uint8_t buttons, uint64_t hostMs) {
  SetMouseButtons(buttons);
  shownUnread = true;
  readsWhenShown = M().mouse.reads;
  shownAtMs = hostMs;
}

void QueueMouseButtons(uint8_t buttons, uint64_t hostMs) {
  if (queuedCount < std::size(queuedButtons)) queuedButtons[queuedCount++] = buttons;
  ShowQueuedMouseButtons(hostMs);
}

void ShowQueuedMouseButtons(uint64_t hostMs) {
  if (queuedCount == 0) return;
  // A program reads the mouse whether it reset the driver or not (APIVOL's menus do not).
  const bool seen = !shownUnread || M().mouse.reads != readsWhenShown || hostMs - shownAtMs >= UnreadButtonsMs;
  if (!seen) return;
  ShowMouseButtons(queuedButtons[0], hostMs);
  for (size_t i = 1; i < queuedCount; ++i) queuedButtons[i - 1] = queuedButtons[i];
  --queuedCount;
}

}  // namespace mach

void MouseInt(MouseRegs& r) {
  using namespace mach;
  Mouse& m = M().mouse;
  const bool present = M().settings.mousePresent;
  switch (r.ax) {
    case 0:
      if (present) {
        Reset(r);
      } else {
        r.ax = 0;
        r.bx = 0;
      }
      break;
    case 1:
      if (present && m.shown < 1) {
        ++m.shown;
        DisplayTouched();
      }
      break;
    case 2:
      if (present) {
        if (m.shown == 1) DisplayTouched();
        --m.shown;
      }
      break;
    case 3:
      // Reading the mouse is a look for input: the script and the window are served first.
      Poll();
      if (!present) {
        r.bx = 0;
        break;
      }
      r.bx = m.buttons;
      r.cx = static_cast<uint16_t>(m.x);
      r.dx = static_cast<uint16_t>(m.y);
      ++m.reads;
      if (m.buttons) ++m.downReads;
      break;
    case 4:
      if (present) MoveMouseTo(static_cast<int16_t>(r.cx), static_cast<int16_t>(r.dx));
      break;
    case 7:
      if (present) {
        SetRange(m.minX, m.maxX, r.cx, r.dx);
        ClampToRange(m);
      }
      break;
    case 8:
      if (present) {
        SetRange(m.minY, m.maxY, r.cx, r.dx);
        ClampToRange(m);
      }
      break;
    default:
      break;
  }
}
