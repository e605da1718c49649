// The window's title: the package's name, what the host controls have on (pause, fast forward, sound
// cut, whole-multiple scaling) and how to open their help; for a few seconds, a notice instead (where
// a screenshot went).
//
// SDL hands an X11 title to the C library's multibyte conversion, which fails on any accent in the C
// locale that the programs run in: the title is set under a UTF-8 character type, else in plain
// ASCII.
#include <SDL.h>

#include <clocale>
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

// The title in ASCII, for a host without a UTF-8 locale: accents dropped, other characters '?'.
std::string Ascii(const std::string& utf8) {
  static const struct {
    const char* from;
    const char* to;
  } Plain[] = {{"é", "e"}, {"è", "e"}, {"ê", "e"}, {"à", "a"}, {"ç", "c"}, {"ù", "u"}, {"ô", "o"}, {"—", "-"}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += utf8[i++];
      continue;
    }
    size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    const std::string one = utf8.substr(i, n);
    const char* plain = "?";
    for (const auto& p : Plain)
      if (one == p.from) plain = p.to;
    out += plain;
    i += n;
  }
  return out;
}

void SetTitle(const std::string& utf8) {
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  if (std::setlocale(LC_CTYPE, "C.UTF-8") || std::setlocale(LC_CTYPE, "C.utf8") ||
      std::setlocale(LC_CTYPE, "en_US.UTF-8")) {
    SDL_SetWindowTitle(window, utf8.c_str());
  } else {
    SDL_SetWindowTitle(window, Ascii(utf8).c_str());
  }
  std::setlocale(LC_CTYPE, previous.c_str());
}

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
  SetTitle(t);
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
