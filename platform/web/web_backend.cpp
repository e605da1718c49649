// The page's host: the shared screen shown on the page's canvas, the page's keys, mouse and touches
// into the machine, the speaker through the page's audio, and the waits of the clock on the page's
// timers, woken at once by an input.
//
// Every program of a chain shows the screen itself (each runs in turn, in the same page). The
// page's script (web/page/machine.js) draws the pictures these calls hand it, queues the input that
// web_input.cpp takes, and holds the promise that a wait sleeps on.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "private/machine_services.h"
#include "private/window_host.h"
#include "web_input.h"

namespace mach {

namespace {
constexpr double FrameMs = 1000.0 / 60;  // a picture is drawn at most this often
constexpr double YieldMs = 50;           // a program that never waits lets the page run this often

uint32_t rgba[MaxWidth * MaxHeight];
uint32_t shownGeneration = UINT32_MAX;
int shownMouseX = -1, shownMouseY = -1, shownMouseVisible = -1, shownBlink = -1;
double lastFrameMs = 0, lastYieldMs = 0;

// clang-format off
EM_JS(void, PageShow, (const void* pixels, int width, int height, int pointer), {
  Module.apivol.show(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height, pointer);
});

EM_JS(double, PageNowMs, (), { return performance.now(); });

EM_ASYNC_JS(int, PageWait, (double ms), {
  return await Module.apivol.wait(ms);
});

EM_JS(void, PageSound, (int hz), { Module.apivol.sound(hz); });

EM_JS(void, PageFatal, (const char* line), { Module.apivol.fatal(UTF8ToString(line)); });
// clang-format on

bool Headless() { return M().settings.screen == Screen::Headless; }

// The picture, when it changed, in the page's pixel order (red first).
void Present(bool always) {
  const double now = PageNowMs();
  if (!always && now - lastFrameMs < FrameMs) return;
  const Display& d = M().display;
  const Mouse& m = M().mouse;
  const int visible = m.reset && m.shown > 0;
  const int blink = !d.graphics && static_cast<uint64_t>(now / BlinkHalfMs) % 2 == 0;
  if (d.generation == shownGeneration && m.x == shownMouseX && m.y == shownMouseY && visible == shownMouseVisible &&
      blink == shownBlink)
    return;
  lastFrameMs = now;
  shownGeneration = d.generation;
  shownMouseX = m.x;
  shownMouseY = m.y;
  shownMouseVisible = visible;
  shownBlink = blink;
  int width = 0, height = 0;
  RenderScreen(rgba, width, height, false);
  DrawTextBlink(rgba, width, blink);
  DrawMousePointer(rgba, width, height);
  for (int i = 0; i < width * height; ++i) {
    const uint32_t p = rgba[i];
    rgba[i] = 0xFF000000u | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
  }
  PageShow(rgba, width, height, visible);
}

// How long a wait may last before the text screen's blink changes phase (the whole wait elsewhere).
double UntilBlinkMs(double ms) {
  if (Headless() || M().display.graphics) return ms;
  const double now = PageNowMs();
  return std::min(ms, (static_cast<uint64_t>(now / BlinkHalfMs) + 1) * BlinkHalfMs - now + 1);
}

// A run that never waits (the virtual clock) lets the page draw and take its events now and then.
void YieldNowAndThen() {
  const double now = PageNowMs();
  if (now - lastYieldMs < YieldMs) return;
  lastYieldMs = now;
  PageWait(0);
}
}  // namespace

void BackendStart() {
  if (Headless()) return;
  shownGeneration = UINT32_MAX;
  Present(true);
}

void BackendPump() {
  web::TakeInput();
  if (!Headless()) Present(false);
  YieldNowAndThen();
}

bool BackendWait(uint64_t us, uint32_t seen) {
  if (!Headless()) Present(true);
  const bool arrived = PageWait(UntilBlinkMs(static_cast<double>(us) / 1000.0)) != 0;
  lastYieldMs = PageNowMs();
  web::TakeInput();
  return arrived || M().clock.events.load(std::memory_order_acquire) != seen;
}

void BackendStop() {
  CatchUpBeforeEnd();
  if (!Headless()) Present(true);
}

bool BackendIsWindow() { return !Headless(); }

void SpeakerChanged() {
  CatchUpBeforeSound();
  PageSound(M().settings.soundOn ? M().soundHz : 0);
}

namespace window {
// The fatal error's line stays on the page, below the picture.
void HoldFatalError(std::string_view utf8) { PageFatal(std::string(utf8).c_str()); }
}  // namespace window

}  // namespace mach
