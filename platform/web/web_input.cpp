// The page's keys, mouse and touches into the machine, for whichever program of the chain runs.
//
// The page's script (web/page/keys.js, with the key table that the build writes from the machine's
// own, host_keymap.h) turns a key into what the window's mapping gives: the BIOS code of a key
// without a character (arrows, function keys, the keypad without Num Lock, Ctrl with a letter), else
// the character typed in the page's keyboard layout (dead keys composed), which becomes its code
// page 437 byte here. A touch is the mouse: a tap a click. While the machine is paused, keys and
// buttons do not reach it. While the input script still has lines, live input waits; then it follows,
// in order.
#include "web_input.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "private/machine_services.h"

namespace mach::web {

namespace {
enum Kind { KeyCode = 1, KeyChar = 2, PointerAt = 3, Buttons = 4 };
struct Event {
  int kind, a, b;
};

// clang-format off
// Fills at most `max` events (3 numbers each) from the page's queue; returns how many.
EM_JS(int, PageTakeEvents, (int* into, int max), {
  const q = Module.apivol.takeEvents(max);
  for (let i = 0; i < q.length; ++i) HEAP32.set(q[i], (into >> 2) + 3 * i);
  return q.length;
});
EM_JS(double, PageClockMs, (), { return performance.now(); });
// clang-format on

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | c >> 6);
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// A character the page typed, as its code page 437 key; 0 when the code page lacks it.
uint16_t CharKey(char32_t c) { return KeyOfCharacter(Utf8Of(c)); }

// Pointer positions come as fractions of the shown picture, in ten-thousandths.
void PointerTo(int fx, int fy) {
  const Display& d = M().display;
  const int driverW = d.graphics ? d.width : 640, driverH = d.graphics ? d.height : 200;
  MoveMouseTo(std::clamp(fx, 0, 9999) * driverW / 10000, std::clamp(fy, 0, 9999) * driverH / 10000);
}

std::vector<Event> held;  // live input while the script plays
}  // namespace

void TakeInput() {
  FollowPagePace();
  Event batch[32];
  const int n = PageTakeEvents(&batch[0].kind, 32);
  const bool live = ScriptDone();
  for (int i = 0; i < n; ++i) held.push_back(batch[i]);
  if (!live) return;
  // While the machine is paused, keys and buttons do not reach it (as in the window).
  const bool paused = ClockPaused();
  for (const Event& e : held) {
    switch (e.kind) {
      case KeyCode:
        if (!paused) PushKey(static_cast<uint16_t>(e.a));
        break;
      case KeyChar:
        if (const uint16_t code = CharKey(static_cast<char32_t>(e.a)); code && !paused) PushKey(code);
        break;
      case PointerAt: PointerTo(e.a, e.b); break;
      case Buttons:
        if (!paused) QueueMouseButtons(static_cast<uint8_t>(e.a), static_cast<uint64_t>(PageClockMs()));
        break;
      default: break;
    }
  }
  held.clear();
  ShowQueuedMouseButtons(static_cast<uint64_t>(PageClockMs()));
}

}  // namespace mach::web
