// Full screen (F11, Alt+Entrée) and back. Where a window manager can make a window full screen, it is
// asked to (the window then keeps its place on the desktop, panels give way). Where none can (a bare
// X server, a kiosk session), asking would leave the window at its size while the picture is drawn
// for the whole screen, cropped: the window itself is then moved and sized to cover the screen, and
// given its place and size back the second time.
#include <SDL.h>
#include <SDL_syswm.h>
#if APIVOL_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include "host_controls.h"
#include "private/window_host.h"

namespace mach::window {

namespace {
bool covering = false;  // full screen made by covering the screen with the window
SDL_Rect windowed{};    // the window's place and size before

#if APIVOL_HAVE_X11
int IgnoreError(::Display*, XErrorEvent*) { return 0; }

// The window a property of `w` names, 0 when it has none.
::Window WindowProperty(::Display* d, ::Window w, Atom name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window found = 0;
  if (XGetWindowProperty(d, w, name, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      data) {
    if (type == XA_WINDOW && format == 32 && count == 1) found = *reinterpret_cast<::Window*>(data);
    XFree(data);
  }
  return found;
}

// A window manager that follows the desktop conventions runs (its check window names itself) and
// says it can make a window full screen.
bool ManagerDoesFullScreen(::Display* d) {
  const ::Window root = DefaultRootWindow(d);
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  auto* previous = XSetErrorHandler(IgnoreError);  // a check window left by a manager that is gone
  const ::Window manager = WindowProperty(d, root, check);
  const bool alive = manager != 0 && WindowProperty(d, manager, check) == manager;
  XSync(d, False);
  XSetErrorHandler(previous);
  if (!alive) return false;
  const Atom supported = XInternAtom(d, "_NET_SUPPORTED", False);
  const Atom full = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool can = false;
  if (XGetWindowProperty(d, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !can; ++i) can = atoms[i] == full;
    XFree(data);
  }
  return can;
}
#endif

// Whether a window manager will carry out SDL's full screen (other display systems always do).
bool HostDoesFullScreen(SDL_Window* win) {
#if APIVOL_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(win, &info) && info.subsystem == SDL_SYSWM_X11)
    return ManagerDoesFullScreen(info.info.x11.display);
#endif
  (void)win;
  return true;
}

void Cover(SDL_Window* win) {
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(win), &screen) != 0) return;
  SDL_GetWindowPosition(win, &windowed.x, &windowed.y);
  SDL_GetWindowSize(win, &windowed.w, &windowed.h);
  SDL_SetWindowBordered(win, SDL_FALSE);
  SDL_SetWindowPosition(win, screen.x, screen.y);
  SDL_SetWindowSize(win, screen.w, screen.h);
  SDL_RaiseWindow(win);
  covering = true;
}

void Uncover(SDL_Window* win) {
  SDL_SetWindowSize(win, windowed.w, windowed.h);
  SDL_SetWindowPosition(win, windowed.x, windowed.y);
  SDL_SetWindowBordered(win, SDL_TRUE);
  covering = false;
}
}  // namespace

void ToggleFullscreen() {
  SDL_Window* win = HostWindow();
  if (!win) return;
  if (covering) {
    Uncover(win);
  } else if (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(win, 0);
  } else if (HostDoesFullScreen(win)) {
    SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    Cover(win);
  }
  RedrawNeeded();
}

}  // namespace mach::window
