// The window's title: the package's name, what the host controls have on (pause, fast forward, sound
// cut, whole-multiple scaling) and how to open their help; for a few seconds, a notice instead (where
// a screenshot went).
#include <SDL.h>

#include <string>

#include "host_controls.h"
#include "private/machine_services.h"

namespace mach::window {

namespace {
constexpr uint64_t NoticeMs = 5000;

SDL_Window* window = nullptr;
std::string notice;
uint64_t noticeEndMs = 0;
std::string shownTitle;

std::string Title() {
  std::string t = "APIVOL";
  if (!notice.empty()) return t + " — " + notice;
  if (ClockPaused()) t += " — en pause";
  if (FastForward()) t += " — avance rapide x8";
  if (Muted()) t += " — son coupé";
  if (IntegerScaling()) t += " — échelle entière";
  return t + " — F12 : aide";
}
}  // namespace

void HostWindowOpened(SDL_Window* win) {
  window = win;
  shownTitle.clear();
  TitleChanged();
}

void HostWindowClosed() { window = nullptr; }

SDL_Window* HostWindow() { return window; }

void TitleChanged() {
  if (!window) return;
  const std::string t = Title();
  if (t == shownTitle) return;
  SDL_SetWindowTitle(window, t.c_str());
  shownTitle = t;
}

void TitleNotice(const std::string& text) {
  notice = text;
  noticeEndMs = SDL_GetTicks64() + NoticeMs;
  TitleChanged();
}

void HostTick() {
  if (notice.empty() || SDL_GetTicks64() < noticeEndMs) return;
  notice.clear();
  TitleChanged();
}

}  // namespace mach::window
