// The window tests' world: a virtual X server (Xvfb) of the test program's own, a program of the
// package running in a window on it (the probe winprobe), and the ways the X server's other clients
// talk to that window: finding it by its title, reading its pixels back, sending it key, mouse and
// close events, serving full screen as a window manager would, and reading what the speaker wrote
// through SDL's disk audio driver.
#pragma once
// gtest first: the X headers define macros (None, Bool, ...) that its own names would collide with.
#include <gtest/gtest.h>
// clang-format off
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
// clang-format on
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "virtual_display.h"
#include "x_client.h"
#include "private/machine_services.h"
#include "png_writer.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace winfix {

constexpr int ScreenW = 1280, ScreenH = 800;  // the virtual display: wider than 4:3

using vdisplay::FindInPath;

inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return done();
}

// --- The virtual X server, one for the whole suite; it dies with the test process whatever happens.
inline pid_t xvfbPid = -1;
inline std::string xDisplay;
inline Display* dpy = nullptr;
inline bool frenchLayout = false;

// Windows come and go while the test looks at the server (a program ends, a window is remade): an
// error about a window that is gone is no failure of the test process.
inline int IgnoreXError(Display*, XErrorEvent*) { return 0; }

inline void StopXvfb() {
  if (dpy) XCloseDisplay(dpy);
  dpy = nullptr;
  if (xvfbPid > 0) {
    kill(xvfbPid, SIGTERM);
    int status = 0;
    if (!WaitUntil([&] { return waitpid(xvfbPid, &status, WNOHANG) == xvfbPid; }, 3000ms)) {
      kill(xvfbPid, SIGKILL);
      waitpid(xvfbPid, &status, 0);
    }
  }
  xvfbPid = -1;
}

inline bool StartXvfb() {
  const std::string geometry = std::to_string(ScreenW) + "x" + std::to_string(ScreenH) + "x24";
  const std::string display = vdisplay::StartXvfb(xvfbPid, geometry);
  const std::string number = display.empty() ? "" : display.substr(1);
  if (number.empty()) {
    StopXvfb();
    return false;
  }
  xDisplay = ":" + number;
  dpy = XOpenDisplay(xDisplay.c_str());
  if (!dpy) {
    StopXvfb();
    return false;
  }
  XSetErrorHandler(IgnoreXError);
  // A French (AZERTY) keyboard, where the tools for it are there.
  const std::string setxkbmap = FindInPath("setxkbmap");
  if (!setxkbmap.empty()) {
    const std::string command = setxkbmap + " -display " + xDisplay + " fr >/dev/null 2>&1";
    frenchLayout = std::system(command.c_str()) == 0;
  }
  return true;
}

// --- A program of the package running in the window.
struct Program {
  pid_t pid = -1;
  std::string outDir, workDir;
  int status = 0;
  bool ended = false;

  std::vector<std::vector<std::string>> Trace() const {
    std::vector<std::vector<std::string>> lines;
    std::istringstream s(harness::ReadFile(outDir + "/trace.log"));
    std::string line;
    while (std::getline(s, line)) {
      std::vector<std::string> fields;
      std::istringstream f(line);
      std::string field;
      while (std::getline(f, field, '\t')) fields.push_back(field);
      lines.push_back(fields);
    }
    return lines;
  }
  // True when `program` traced `event` with a last field that is `text`.
  bool Traced(const std::string& program, const std::string& event, const std::string& text) const {
    for (const auto& f : Trace())
      if (f.size() >= 4 && f[1] == program && f[2] == event && f.back() == text) return true;
    return false;
  }
  bool Shows(const std::string& text, const std::string& program = "winprobe") const {
    return Traced(program, "text", text);
  }
  bool HasEvent(const std::string& program, const std::string& event) const {
    for (const auto& f : Trace())
      if (f.size() >= 3 && f[1] == program && f[2] == event) return true;
    return false;
  }
  bool Ended() {
    if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
    return ended;
  }
  int ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }
};

inline Program Start(const std::string& script, const std::map<std::string, std::string>& env = {},
              const std::string& argument = "") {
  Program p;
  p.outDir = harness::TempDir("window-out");
  p.workDir = harness::TempDir("window-work");
  // The probe starts itself as a child under its DOS name.
  fs::create_symlink(harness::TestProgram("winprobe"), p.workDir + "/winprobe");
  harness::WriteFile(p.outDir + "/input.script", script);
  std::map<std::string, std::string> settings = {{"APIVOL_SCREEN", "window"}, {"APIVOL_OUT", p.outDir},
                                                 {"APIVOL_INPUT", p.outDir + "/input.script"},
                                                 {"APIVOL_SOUND", "0"},     {"DISPLAY", xDisplay}};
  for (const auto& [k, v] : env) settings[k] = v;
  p.pid = fork();
  if (p.pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    unsetenv("APIVOL_MACHINE_FD");
    unsetenv("APIVOL_CLOCK");
    unsetenv("WAYLAND_DISPLAY");
    for (const auto& [k, v] : settings) setenv(k.c_str(), v.c_str(), 1);
    if (chdir(p.workDir.c_str()) != 0) _exit(126);
    const int err = open((p.outDir + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    const std::string program = p.workDir + "/winprobe";
    if (argument.empty()) execl(program.c_str(), "winprobe", static_cast<char*>(nullptr));
    else execl(program.c_str(), "winprobe", argument.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(p.pid, p.pid);
  return p;
}

// Processes of the group that still run (an ended one may linger as a zombie until it is reaped).
inline int RunningInGroup(pid_t group) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string stat = harness::ReadFile(entry.path().string() + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    long parent = 0, pgrp = 0;
    if (rest >> state >> parent >> pgrp && pgrp == group && state != 'Z' && state != 'X') ++n;
  }
  return n;
}

// Ends what is left of a program's process group (a failed test must not leave it running).
inline void Stop(Program& p) {
  if (p.pid <= 0) return;
  kill(-p.pid, SIGKILL);
  if (!p.ended) waitpid(p.pid, &p.status, 0);
  p.ended = true;
}

// --- Talking to the window through the X server.
// The window's title as the window manager shows it (UTF-8).
inline std::string Title(Window w) { return xclient::WindowTitle(dpy, w); }
// The window whose title begins with `title`.
inline Window FindWindow(Window under, const std::string& title) { return xclient::FindWindow(dpy, under, title); }

inline Window WaitForWindow() {
  Window w = 0;
  WaitUntil([&] {
    w = FindWindow(DefaultRootWindow(dpy), "APIVOL");
    if (!w) return false;
    XWindowAttributes a{};
    return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
  }, 10000ms);
  return w;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

inline void WindowSize(Window w, int& width, int& height) {
  XWindowAttributes a{};
  XGetWindowAttributes(dpy, w, &a);
  width = a.width;
  height = a.height;
}

// The window's pixels as the X server holds them.
inline Picture Capture(Window w) {
  Picture p;
  WindowSize(w, p.width, p.height);
  p.rgb = xclient::WindowPixels(dpy, w, 0, 0, p.width, p.height);
  if (p.rgb.empty()) return Picture{};
  return p;
}

// The key that types `sym` on the server's keyboard, with the modifiers it needs (0: none).
inline bool KeyFor(KeySym sym, KeyCode& code, unsigned& state) {
  code = XKeysymToKeycode(dpy, sym);
  if (code == 0) return false;
  state = XkbKeycodeToKeysym(dpy, code, 0, 0) == sym ? 0 : ShiftMask;
  return true;
}

inline Time keyTime = 1000;
inline void SendKeyEvent(Window w, KeyCode code, unsigned state, bool press) {
  // A time of its own: a release and a press within 2 ms read as a key repeat.
  xclient::SendKeyEvent(dpy, w, code, state, press, keyTime += 20);
}

// A key typed as a person types it: the modifier keys pressed first and let go last.
inline void SendKey(Window w, KeySym sym, KeySym modifier = NoSymbol) {
  KeyCode code = 0;
  unsigned state = 0;
  ASSERT_TRUE(KeyFor(sym, code, state)) << XKeysymToString(sym);
  const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
  const KeyCode mod = modifier == NoSymbol ? 0 : XKeysymToKeycode(dpy, modifier);
  const unsigned modMask = modifier == XK_Control_L ? ControlMask : modifier == XK_Alt_L ? Mod1Mask : 0;
  if (mod) SendKeyEvent(w, mod, 0, true);
  if (state & ShiftMask) SendKeyEvent(w, shift, modMask, true);
  SendKeyEvent(w, code, state | modMask, true);
  SendKeyEvent(w, code, state | modMask, false);
  if (state & ShiftMask) SendKeyEvent(w, shift, state | modMask, false);
  if (mod) SendKeyEvent(w, mod, modMask, false);
  XFlush(dpy);
}

inline void SendMotion(Window w, int x, int y) {
  XMotionEvent e{};
  e.type = MotionNotify;
  e.display = dpy;
  e.window = w;
  e.root = DefaultRootWindow(dpy);
  e.time = CurrentTime;
  e.x = x;
  e.y = y;
  e.same_screen = True;
  XSendEvent(dpy, w, True, PointerMotionMask, reinterpret_cast<XEvent*>(&e));
  XFlush(dpy);
}

// A press or a release of the left button; with flush false it waits to be sent with what follows
// (a press and its release sent together are a touchpad's tap).
inline void SendButton(Window w, int x, int y, bool press, bool flush = true) {
  XButtonEvent e{};
  e.type = press ? ButtonPress : ButtonRelease;
  e.display = dpy;
  e.window = w;
  e.root = DefaultRootWindow(dpy);
  e.time = CurrentTime;
  e.x = x;
  e.y = y;
  e.button = Button1;
  e.state = press ? 0 : Button1Mask;
  e.same_screen = True;
  XSendEvent(dpy, w, True, press ? ButtonPressMask : ButtonReleaseMask, reinterpret_cast<XEvent*>(&e));
  if (flush) XFlush(dpy);
}

// What a window manager sends when the person closes the window.
inline void SendClose(Window w) {
  XClientMessageEvent e{};
  e.type = ClientMessage;
  e.display = dpy;
  e.window = w;
  e.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.format = 32;
  e.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.data.l[1] = CurrentTime;
  XSendEvent(dpy, w, False, NoEventMask, reinterpret_cast<XEvent*>(&e));
  XFlush(dpy);
}

// The 4:3 area of a WxH window, centred (where the picture must be).
struct Area {
  int x, y, w, h;
};
inline Area AreaOf(int w, int h) {
  int aw = w, ah = w * 3 / 4;
  if (ah > h) {
    ah = h;
    aw = h * 4 / 3;
  }
  return {(w - aw) / 2, (h - ah) / 2, aw, ah};
}

// Pixels of the window that are not the native picture scaled into the 4:3 area with
// nearest-neighbour sampling (either nearest native pixel is accepted at a boundary), or not black
// outside the area. Only the window rows above native row `rows` are compared.
inline int Mismatches(const Picture& shot, const harness::Run::Picture& native, int rows, const Area& a) {
  int bad = 0;
  for (int y = 0; y < std::min(shot.height, a.y + rows * a.h / native.height); ++y)
    for (int x = 0; x < shot.width; ++x) {
      const uint32_t got = shot.At(x, y);
      if (x < a.x || x >= a.x + a.w || y < a.y || y >= a.y + a.h) {
        bad += got != 0;
        continue;
      }
      const double sx = (x - a.x + 0.5) * native.width / a.w, sy = (y - a.y + 0.5) * native.height / a.h;
      bool match = false;
      for (double dx : {-0.25, 0.25})
        for (double dy : {-0.25, 0.25}) {
          const int nx = std::clamp(static_cast<int>(sx + dx), 0, native.width - 1);
          const int ny = std::clamp(static_cast<int>(sy + dy), 0, native.height - 1);
          match = match || native.At(nx, ny) == got;
        }
      bad += !match;
    }
  return bad;
}

// The snapshot NAME of the script, once written whole.
inline harness::Run::Picture WaitForSnapshot(const std::string& outDir, const std::string& name) {
  harness::Run run;
  run.outDir = outDir;
  harness::Run::Picture p;
  WaitUntil([&] {
    p = run.Snap(name);
    return p.width > 0;
  }, 5000ms);
  return p;
}

// The window matches the native picture shown in `area` (by default the largest 4:3 area); the
// window's pixels are kept in `keep` to be looked at.
inline void ExpectPictureIn(const Picture& shot, const harness::Run::Picture& native, const std::string& keep,
                            const Area& area, int rows = 1 << 20) {
  WritePngFile(keep, shot.rgb.data(), shot.width, shot.height);
  EXPECT_EQ(Mismatches(shot, native, std::min(rows, native.height), area), 0) << "the window is kept in " << keep;
}
inline void ExpectPicture(const Picture& shot, const harness::Run::Picture& native, const std::string& keep,
                          int rows = 1 << 20) {
  ExpectPictureIn(shot, native, keep, AreaOf(shot.width, shot.height), rows);
}

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
  int W() const { return x1 - x0 + 1; }
  int H() const { return y1 - y0 + 1; }
};
inline Box BoxOf(const Picture& p, uint32_t colour, int maxY) {
  Box b;
  for (int y = 0; y < std::min(p.height, maxY); ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.At(x, y) == colour) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

// --- What the speaker wrote through SDL's disk audio driver (16-bit mono samples at 44100 Hz).
inline bool DiskAudioAvailable() {
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    if (std::string(SDL_GetAudioDriver(i)) == "disk") return true;
  return false;
}

struct Tone {
  double seconds = 0, hz = 0;
  int peak = 0;
};
inline Tone ToneIn(const std::string& path) {
  const std::string bytes = harness::ReadFile(path);
  std::vector<int16_t> s(bytes.size() / 2);
  if (!s.empty()) std::memcpy(s.data(), bytes.data(), s.size() * 2);
  size_t first = s.size(), last = 0;
  Tone t;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] != 0) {
      first = std::min(first, i);
      last = i;
      t.peak = std::max(t.peak, std::abs(static_cast<int>(s[i])));
    }
  if (first >= last) return t;
  int rises = 0;
  for (size_t i = first + 1; i <= last; ++i) rises += s[i - 1] < 0 && s[i] > 0;
  t.seconds = static_cast<double>(last - first + 1) / 44100;
  t.hz = rises / t.seconds;
  return t;
}

inline std::map<std::string, std::string> DiskAudio(const std::string& file) {
  return {{"APIVOL_SOUND", "1"}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file}};
}

// The part of a window manager that full screen needs (the virtual server has none): it says it runs
// and can make windows full screen, as desktop window managers do (_NET_SUPPORTING_WM_CHECK,
// _NET_SUPPORTED); the window asks the root window to add or remove _NET_WM_STATE_FULLSCREEN; it is
// given the whole screen, or its place back.
enum class FullScreen { On, Off, NotAsked };
class WindowManager {
 public:
  explicit WindowManager(Window w) : w_(w) {
    XWindowAttributes a{};
    XGetWindowAttributes(dpy, w, &a);
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x_, &y_, &child);
    width_ = a.width;
    height_ = a.height;
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    const Window root = DefaultRootWindow(dpy);
    check_ = XCreateSimpleWindow(dpy, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom checkAtom = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    for (Window on : {root, check_})
      XChangeProperty(dpy, on, checkAtom, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&check_), 1);
    Atom supported[] = {XInternAtom(dpy, "_NET_WM_STATE", False), XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False)};
    XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(supported), 2);
    XSync(dpy, False);
  }
  ~WindowManager() {
    const Window root = DefaultRootWindow(dpy);
    XDeleteProperty(dpy, root, XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False));
    XDeleteProperty(dpy, root, XInternAtom(dpy, "_NET_SUPPORTED", False));
    XDestroyWindow(dpy, check_);
    XSelectInput(dpy, root, NoEventMask);
    XSync(dpy, True);
  }
  FullScreen Serve() {
    const Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
    Atom full = XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False);
    XEvent e{};
    const bool asked = WaitUntil([&] {
      while (XCheckTypedEvent(dpy, ClientMessage, &e))
        if (e.xclient.window == w_ && e.xclient.message_type == state &&
            static_cast<Atom>(e.xclient.data.l[1]) == full)
          return true;
      return false;
    }, 3000ms);
    if (!asked) return FullScreen::NotAsked;
    const bool on = e.xclient.data.l[0] == 1;
    if (on) XMoveResizeWindow(dpy, w_, 0, 0, ScreenW, ScreenH);
    else XMoveResizeWindow(dpy, w_, x_, y_, width_, height_);
    XChangeProperty(dpy, w_, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&full), on ? 1 : 0);
    XFlush(dpy);
    return on ? FullScreen::On : FullScreen::Off;
  }

 private:
  Window w_;
  Window check_ = 0;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { available = StartXvfb(); }
  static void TearDownTestSuite() { StopXvfb(); }
  void SetUp() override {
    if (!available) {
      GTEST_SKIP() << "Xvfb is not installed";
    }
  }
  void TearDown() override { Stop(program); }
  // Waits for the probe to show `text` (its OutTextXY), by default as the top program.
  void ExpectShows(const std::string& text, const std::string& who = "winprobe") {
    EXPECT_TRUE(WaitUntil([&] { return program.Shows(text, who); }, 5000ms))
        << "never shown: " << text << "\n" << harness::ReadFile(program.outDir + "/stderr.txt");
  }
  static bool available;
  Program program;
};
inline bool WindowTest::available = false;
}  // namespace winfix
