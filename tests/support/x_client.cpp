// A client of the X server beside the package's window.
#include "x_client.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace xclient {

std::string WindowTitle(Display* dpy, Window w) {
  const Atom name = XInternAtom(dpy, "_NET_WM_NAME", False), utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The length 1024 counts 32-bit units, so at most 4096 bytes of title are read. A property of a
  // type other than UTF8_STRING yields no items, which leaves the title empty and leads to WM_NAME
  // below.
  if (XGetWindowProperty(dpy, w, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  if (!title.empty()) return title;
  char* plain = nullptr;
  if (XFetchName(dpy, w, &plain) && plain) {
    title = plain;
    XFree(plain);
  }
  return title;
}

// Depth first, a window before its children; the match is on the beginning of the title, so an
// empty `title` matches `under` itself.
Window FindWindow(Display* dpy, Window under, const std::string& title) {
  if (WindowTitle(dpy, under).rfind(title, 0) == 0) return under;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(dpy, under, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = FindWindow(dpy, children[i], title);
    // Xlib allocates the child list at each level of the recursion, and it is freed whether or not
    // a match was found.
    if (children) XFree(children);
  }
  return found;
}

// The rectangle must lie within the window and the window be viewable; otherwise the server
// answers BadMatch, which goes to the Xlib error handler.
std::vector<uint32_t> WindowPixels(Display* dpy, Window w, int x, int y, int width, int height) {
  std::vector<uint32_t> p;
  XImage* image = XGetImage(dpy, w, x, y, width, height, AllPlanes, ZPixmap);
  if (!image) return p;
  p.reserve(static_cast<size_t>(width) * height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) p.push_back(XGetPixel(image, i, j) & 0xFFFFFF);
  XDestroyImage(image);
  return p;
}

void SendKeyEvent(Display* dpy, Window w, KeyCode code, unsigned state, bool press, Time time) {
  XKeyEvent e{};
  e.type = press ? KeyPress : KeyRelease;
  e.display = dpy;
  e.window = w;
  e.root = DefaultRootWindow(dpy);
  e.subwindow = None;
  e.time = time;
  e.same_screen = True;
  e.keycode = code;
  e.state = state;
  // The request waits in Xlib's output buffer until the caller flushes or makes a call that does.
  // With propagate True, an event no client selected on `w` can pass up to an ancestor.
  XSendEvent(dpy, w, True, press ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
}

}  // namespace xclient
