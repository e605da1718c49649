// The machine's window: the shared screen shown in the 4:3 shape of the original monitor.
//
// Every mode (640 x 350, 640 x 200, 320 x 200, 720 x 348, 640 x 480, the 640 x 350 text screen) fills a
// 4:3 area, letterboxed in the window, scaled with sharp (nearest-neighbour) pixels. A frame is
// presented from the machine's polls and delays when the picture changed, at most once per refresh of
// the display (window_output.h: how it reaches the display). In text mode the window also shows what
// the adapter makes blink: characters with attribute bit 7 and the cursor.
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host_controls.h"
#include "private/machine_services.h"
#include "private/window_host.h"
#include "window_output.h"

namespace mach::window {

namespace {
// A change of the blink phase is shown at the window's next wake-up (a picture of the program, the
// end of a wait: a waiting program's clock wakes it ten times a second) rather than at one of its
// own, unless none comes this soon after it: blinking then costs no wake-up, at most this late.
constexpr int BlinkSlackMs = 100;
constexpr int CellWidth = 8, CellHeight = 14;

SDL_Window* win = nullptr;
enum class Output { Renderer, X11, Surface };
Output output = Output::Renderer;  // a synchronised renderer, the X server's shared memory, the window's surface
std::vector<uint32_t> rgb;
uint64_t frameUs = 16667;  // one refresh of the display
uint64_t lastPresentUs = 0;
bool redraw = true;
int connectionFd = -1;  // the window's connection to the X server, once known (-1: not yet, or none)

// What the last frame showed, to know whether a new one is needed.
struct Shown {
  uint32_t generation = 0;
  bool pointer = false;
  int16_t mouseX = 0, mouseY = 0;
  bool blinkOn = false;
  bool textMode = false;
  uint32_t overlay = 0;  // what the host controls show over it
  bool operator==(const Shown&) const = default;
};
Shown shown;

uint64_t HostUs() { return SDL_GetPerformanceCounter() * 1000000 / SDL_GetPerformanceFrequency(); }

Shown Current() {
  const Display& d = M().display;
  const Mouse& m = M().mouse;
  Shown s;
  s.generation = d.generation;
  s.pointer = m.reset && m.shown > 0;
  if (s.pointer) {
    s.mouseX = m.x;
    s.mouseY = m.y;
  }
  s.textMode = !d.graphics;
  // The blink phase matters only where something blinks: the text screen.
  s.blinkOn = s.textMode && (SDL_GetTicks64() / BlinkHalfMs) % 2 == 0;
  s.overlay = OverlayState();
  return s;
}

// The text screen as the adapter shows it at this moment: blinking characters hidden in the off
// phase, the cursor drawn in the on phase, the mouse pointer inverting its cell.
void TextExtras(const Shown& s, int width) {
  DrawTextBlink(rgb.data(), width, s.blinkOn);
  if (s.pointer) {
    const int pc = s.mouseX / 8, pr = s.mouseY / 8;
    if (pc < 0 || pc >= TextCols || pr < 0 || pr >= TextRows) return;
    for (int y = pr * CellHeight; y < (pr + 1) * CellHeight; ++y)
      for (int x = pc * CellWidth; x < (pc + 1) * CellWidth; ++x) rgb[y * width + x] ^= 0xFFFFFF;
  }
}

// The screen memory that `base` was made from, to redraw only the rows that changed since.
struct Drawn {
  bool valid = false;
  bool graphics = false;
  int16_t width = 0, height = 0;
  uint8_t rgbIndex[16] = {};
  uint8_t cursorX = 0, cursorY = 0;
  std::vector<uint8_t> vram;  // graphics rows, MaxWidth bytes each
  Cell text[TextRows][TextCols] = {};
};
Drawn drawn;
std::vector<uint32_t> base;  // the picture of the screen memory, without pointer, blink or overlay

std::vector<uint8_t> dirty;  // for each pixel row of the picture: to make again

void Mark(int first, int last) {
  for (int y = std::max(first, 0); y <= last && y < static_cast<int>(dirty.size()); ++y) dirty[y] = 1;
}

// Rows of the picture that differ from what `base` shows, and those where the last frame drew over it
// (the pointer, the cursor, what blinks).
void MarkChanges(const Shown& s) {
  const Display& d = M().display;
  if (d.graphics) {
    for (int y = 0; y < d.height; ++y)
      if (std::memcmp(&d.vram[y * MaxWidth], &drawn.vram[y * MaxWidth], d.width) != 0) Mark(y, y);
    for (const Shown& frame : {shown, s})
      if (frame.pointer) Mark(frame.mouseY, frame.mouseY + 10);
    return;
  }
  auto markRow = [](int row) {
    if (row >= 0 && row < TextRows) Mark(row * CellHeight, row * CellHeight + CellHeight - 1);
  };
  for (int row = 0; row < TextRows; ++row) {
    bool blinks = false;
    for (int col = 0; col < TextCols; ++col) blinks = blinks || (d.text[row][col].attr & 0x80);
    if (std::memcmp(d.text[row], drawn.text[row], sizeof d.text[row]) != 0 || (blinks && s.blinkOn != shown.blinkOn))
      markRow(row);
  }
  markRow(drawn.cursorY - 1);
  markRow(d.cursorY - 1);
  for (const Shown& frame : {shown, s})
    if (frame.pointer) markRow(frame.mouseY / 8);
}

// A frame: the rows that changed made again from the screen memory (all of them when `all`, or when
// the mode, the palette or the overlay changed), what the adapter and the driver draw over them, and
// only those rows sent to the display. A blink costs one small present.
void Present(const Shown& s, bool all) {
  const Display& d = M().display;
  const int width = d.width, height = d.height;
  base.resize(static_cast<size_t>(MaxWidth) * MaxHeight);
  all = all || !drawn.valid || drawn.graphics != d.graphics || drawn.width != width || drawn.height != height ||
        std::memcmp(drawn.rgbIndex, d.rgbIndex, sizeof d.rgbIndex) != 0 || s.overlay != shown.overlay ||
        s.textMode != shown.textMode;
  dirty.assign(static_cast<size_t>(height), all ? 1 : 0);
  if (!all) MarkChanges(s);
  drawn.vram.resize(static_cast<size_t>(MaxWidth) * MaxHeight);
  bool any = false;
  for (int y = 0; y < height;) {
    if (!dirty[y]) {
      ++y;
      continue;
    }
    int end = y;
    while (end + 1 < height && dirty[end + 1]) ++end;
    RenderScreenRows(base.data(), y, end);
    if (d.graphics)
      std::memcpy(&drawn.vram[y * MaxWidth], &d.vram[y * MaxWidth], static_cast<size_t>(end - y + 1) * MaxWidth);
    std::copy(base.begin() + y * width, base.begin() + (end + 1) * width, rgb.begin() + y * width);
    any = true;
    y = end + 1;
  }
  if (!any) return;
  drawn.valid = true;
  drawn.graphics = d.graphics;
  drawn.width = width;
  drawn.height = height;
  std::memcpy(drawn.rgbIndex, d.rgbIndex, sizeof d.rgbIndex);
  drawn.cursorX = d.cursorX;
  drawn.cursorY = d.cursorY;
  if (!d.graphics) std::memcpy(drawn.text, d.text, sizeof d.text);
  if (s.textMode) TextExtras(s, width);
  else DrawMousePointer(rgb.data(), width, height);
  DrawOverlay(rgb.data(), width, height);
  switch (output) {
    case Output::Renderer: RendererShow(rgb.data(), width, height); break;
    case Output::X11: X11Show(rgb.data(), width, height, all, dirty.data()); break;
    case Output::Surface: SurfaceShow(rgb.data(), width, height, all, dirty.data()); break;
  }
}

// The way to the display: a synchronised renderer where the host draws with a graphics processor,
// else the X server's shared memory, else the window's pixel surface (APIVOL_WINDOW_OUTPUT=renderer,
// x11 or surface imposes one).
bool OpenOutput() {
  auto use = [](Output o, bool opened) {
    if (opened) output = o;
    return opened;
  };
  const char* forced = std::getenv("APIVOL_WINDOW_OUTPUT");
  if (forced && std::strcmp(forced, "surface") == 0) return use(Output::Surface, OpenSurface(win));
  if (forced && std::strcmp(forced, "x11") == 0) return use(Output::X11, OpenX11(win));
  if (forced && std::strcmp(forced, "renderer") == 0) return use(Output::Renderer, OpenRenderer(win, true));
  return use(Output::Renderer, OpenRenderer(win, false)) || use(Output::X11, OpenX11(win)) ||
         use(Output::Surface, OpenSurface(win)) || use(Output::Renderer, OpenRenderer(win, true));
}

// 960 x 720 where the display has room for it, else 640 x 480.
void InitialSize(int& w, int& h) {
  SDL_Rect usable{};
  w = 960;
  h = 720;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < w || usable.h < h + 40)) {
    w = 640;
    h = 480;
  }
}
}  // namespace

bool Available() { return true; }

bool OpenScreen(std::string& error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C and kill end the program as usual
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Without a display, SDL falls back on drivers that show nothing: no window, unless asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !(asked && *asked)) {
    error = "aucun affichage disponible";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  int w = 0, h = 0;
  InitialSize(w, h);
  // Shown only once its way to the display is set up (trying a renderer may make a new window).
  win = SDL_CreateWindow("APIVOL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!win) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_SetWindowMinimumSize(win, 320, 240);
  if (!OpenOutput()) {
    error = SDL_GetError();
    SDL_DestroyWindow(win);
    win = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(win, &mode) == 0 && mode.refresh_rate > 0) frameUs = 1000000 / mode.refresh_rate;
  rgb.assign(static_cast<size_t>(MaxWidth) * MaxHeight, 0);
  SDL_ShowWindow(win);
  HostWindowOpened(win);
  SDL_StartTextInput();
  shown = Current();
  Present(shown, true);
  lastPresentUs = HostUs();
  redraw = false;
  return true;
}

void CloseScreen() {
  connectionFd = -1;
  HostWindowClosed();
  CloseX11();
  CloseSurface();
  CloseRenderer();
  if (win) SDL_DestroyWindow(win);
  win = nullptr;
  output = Output::Renderer;
  SDL_Quit();
}

void HideScreen() {
  if (win) SDL_HideWindow(win);
}

void PresentIfDue() {
  if (!win) return;
  const uint64_t now = HostUs();
  // A little early rather than a refresh late (a synchronised renderer holds the frame until its time).
  if (now - lastPresentUs < frameUs * 9 / 10) return;
  const Shown s = Current();
  if (!redraw && s == shown) return;
  Present(s, redraw);
  shown = s;
  redraw = false;
  lastPresentUs = now;
}

void RedrawNeeded() { redraw = true; }

namespace {
// Whether the text screen shows something that the adapter blinks: the cursor, or a character with
// the blink bit.
bool SomethingBlinks() {
  const Display& d = M().display;
  if (d.cursorX >= 1 && d.cursorX <= TextCols && d.cursorY >= 1 && d.cursorY <= TextRows) return true;
  for (const auto& row : d.text)
    for (const Cell& c : row)
      if (c.attr & 0x80) return true;
  return false;
}

// The descriptor of the window's connection to the X server (-1: not X11).
int ConnectionFd() {
  if (connectionFd >= 0 || !win) return connectionFd;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
#if defined(SDL_VIDEO_DRIVER_X11)
  if (SDL_GetWindowWMInfo(win, &info) && info.subsystem == SDL_SYSWM_X11)
    connectionFd = ConnectionNumber(info.info.x11.display);
#endif
  return connectionFd;
}
}  // namespace

uint64_t PresentDueInUs() {
  if (!win) return UINT64_MAX;
  const Shown s = Current();
  if (redraw || !(s == shown)) {
    const uint64_t now = HostUs(), earliest = lastPresentUs + frameUs * 9 / 10;
    return earliest > now ? earliest - now : 0;
  }
  if (!s.textMode || !SomethingBlinks()) return UINT64_MAX;
  // The next change of the blink phase, with the time it may wait for another wake-up.
  const uint64_t ms = SDL_GetTicks64();
  return ((ms / BlinkHalfMs + 1) * BlinkHalfMs - ms + BlinkSlackMs) * 1000;
}

bool WaitHostEvents(uint64_t maxUs, const int* fds, int count) {
  uint64_t us = std::min(maxUs, PresentDueInUs());
  if (win) {
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
  }
  std::vector<pollfd> p;
  const int x = ConnectionFd();
  if (x >= 0) p.push_back({x, POLLIN, 0});
  else if (win) us = std::min<uint64_t>(us, 10000);  // a display we cannot sleep on: look often
  for (int i = 0; i < count; ++i) p.push_back({fds[i], POLLIN, 0});
  const int ms = static_cast<int>(std::min<uint64_t>((us + 999) / 1000, INT32_MAX));
  return poll(p.data(), p.size(), ms) > 0;
}

void WindowToDriver(int windowX, int windowY, int& x, int& y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(win, &w, &h);
  const SDL_Rect area = Area(w, h);
  const Display& d = M().display;
  const int driverW = d.graphics ? d.width : 640, driverH = d.graphics ? d.height : 200;
  const int ax = std::clamp(windowX - area.x, 0, std::max(area.w - 1, 0));
  const int ay = std::clamp(windowY - area.y, 0, std::max(area.h - 1, 0));
  x = area.w > 0 ? ax * driverW / area.w : 0;
  y = area.h > 0 ? ay * driverH / area.h : 0;
}

}  // namespace mach::window
