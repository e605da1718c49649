// The picture written straight into an image in the X server's shared memory (MIT-SHM), for hosts
// whose OpenGL is a software rasterizer: a virtual display, a machine without a graphics driver.
//
// The window's surface of SDL does the same but waits, at every frame, until the server has taken
// the image; here a frame is sent and the program goes on. The image may be written again once the
// server has taken it: the server says so by an event (read with the window's other events, it tells
// Xlib how far the server has gone), and only when that has not come yet is there a wait. A small
// change (a blink, the pointer) goes in the request itself, which needs no wait at all.
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

#include "window_output.h"

#if APIVOL_HAVE_XSHM
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace mach::window {

#if APIVOL_HAVE_XSHM
namespace {
constexpr long SmallPixels = 16384;  // up to this many pixels a frame, sent in the request

SDL_Window* window = nullptr;
::Display* display = nullptr;
::Window target = 0;
Visual* visual = nullptr;
int depth = 0;
GC gc = nullptr;
XImage* image = nullptr;
XShmSegmentInfo segment{};
bool taking = false;        // the server may still be reading the image
unsigned long putSerial = 0;  // the request that sent it
SDL_PixelFormat* format = nullptr;
std::vector<SDL_Rect> rects;

bool failed = false;  // an X error came while attaching the segment
int NoteError(::Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

void WaitTaken() {
  if (!taking) return;
  // The event, unless read already with the window's other events (SDL passes it by).
  XEvent e;
  while (XCheckTypedWindowEvent(display, target, XShmGetEventBase(display) + ShmCompletion, &e)) {
  }
  if (LastKnownRequestProcessed(display) < putSerial) XSync(display, False);
  taking = false;
}

void FreeImage() {
  if (!image) return;
  // The server takes requests in order: once the detach is done, so is any put before it.
  XShmDetach(display, &segment);
  XSync(display, False);
  taking = false;
  image->data = nullptr;
  XDestroyImage(image);
  shmdt(segment.shmaddr);
  image = nullptr;
  segment = XShmSegmentInfo{};
}

// An image of the window's size in a segment both sides see; false when the server cannot attach it
// (a display on another machine).
bool MakeImage(int w, int h) {
  FreeImage();
  image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment,
                          static_cast<unsigned>(w), static_cast<unsigned>(h));
  if (!image) return false;
  auto drop = [] {
    image->data = nullptr;
    XDestroyImage(image);
    image = nullptr;
    segment = XShmSegmentInfo{};
    return false;
  };
  segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
  if (segment.shmid < 0) return drop();
  void* at = shmat(segment.shmid, nullptr, 0);
  if (at == reinterpret_cast<void*>(-1)) {
    shmctl(segment.shmid, IPC_RMID, nullptr);
    return drop();
  }
  segment.shmaddr = image->data = static_cast<char*>(at);
  segment.readOnly = True;
  XSync(display, False);
  failed = false;
  auto* previous = XSetErrorHandler(NoteError);
  const bool attached = XShmAttach(display, &segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides let go of it
  if (!attached || failed) {
    shmdt(at);
    return drop();
  }
  return true;
}
}  // namespace

bool OpenX11(SDL_Window* win) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(win, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  target = info.info.x11.window;
  XWindowAttributes a{};
  if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, target, &a)) return false;
  // Pixels of 32 bits, 0x00RRGGBB: the native picture's own form (a DirectColor window's colour map
  // is a straight ramp, as SDL makes it).
  visual = a.visual;
  depth = a.depth;
  if ((visual->c_class != TrueColor && visual->c_class != DirectColor) || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
      visual->blue_mask != 0xFF || (depth != 24 && depth != 32))
    return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(win, &w, &h);
  if (!MakeImage(std::max(w, 1), std::max(h, 1))) return false;
  if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst) {
    FreeImage();
    return false;
  }
  gc = XCreateGC(display, target, 0, nullptr);
  format = SDL_AllocFormat(SDL_PIXELFORMAT_RGB888);
  window = win;
  ResetScaling();
  return true;
}

void CloseX11() {
  if (!window) return;
  FreeImage();
  XFreeGC(display, gc);
  SDL_FreeFormat(format);
  window = nullptr;
  display = nullptr;
  gc = nullptr;
  format = nullptr;
  ResetScaling();
}

void X11Show(const uint32_t* rgb, int width, int height, bool all, const uint8_t* rows) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) return;
  // A new image for a new size (the scaling sees the size change and writes it whole).
  if ((!image || w != image->width || h != image->height) && !MakeImage(w, h))
    return;  // no segment to be had this time (the next frame tries again)
  WaitTaken();
  const Canvas c{reinterpret_cast<uint8_t*>(image->data), image->bytes_per_line, w, h, format, true};
  bool whole = false;
  if (!ScaleChanges(rgb, width, height, all, rows, c, rects, whole)) return;
  if (whole) rects.assign(1, SDL_Rect{0, 0, w, h});
  long pixels = 0;
  for (const SDL_Rect& r : rects) pixels += static_cast<long>(r.w) * r.h;
  taking = pixels > SmallPixels;
  for (size_t i = 0; i < rects.size(); ++i) {
    const SDL_Rect& r = rects[i];
    const auto rw = static_cast<unsigned>(r.w), rh = static_cast<unsigned>(r.h);
    if (!taking) {
      XPutImage(display, target, gc, image, r.x, r.y, r.x, r.y, rw, rh);
      continue;
    }
    // The last part asks for the event that says the server has taken them all.
    const bool last = i + 1 == rects.size();
    if (last) putSerial = NextRequest(display);
    XShmPutImage(display, target, gc, image, r.x, r.y, r.x, r.y, rw, rh, last ? True : False);
  }
  XFlush(display);
}

#else
bool OpenX11(SDL_Window*) { return false; }
void CloseX11() {}
void X11Show(const uint32_t*, int, int, bool, const uint8_t*) {}
#endif

}  // namespace mach::window
