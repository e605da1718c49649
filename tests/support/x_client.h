// A client of the X server beside the package's window, as the window tests and the benchmarks talk
// to it: the window found by its title, its pixels read back, key events sent to it.
#pragma once
#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace xclient {

// The window's title as the window manager shows it (UTF-8 _NET_WM_NAME, else WM_NAME).
std::string WindowTitle(Display* dpy, Window w);
// The first window at or under `under` whose title begins with `title`; 0 when none.
Window FindWindow(Display* dpy, Window under, const std::string& title);
// The pixels of the window's rectangle (x, y, width, height) as the X server holds them, 0xRRGGBB
// row by row; empty when the server gives none.
std::vector<uint32_t> WindowPixels(Display* dpy, Window w, int x, int y, int width, int height);
// One key event for the window, as the X server's other clients send it.
void SendKeyEvent(Display* dpy, Window w, KeyCode code, unsigned state, bool press, Time time);

}  // namespace xclient
