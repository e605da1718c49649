// The machine's window under a virtual X server (Xvfb): the window opens at the 4:3 shape, shows the
// screen scaled with sharp pixels, takes the script's and the host's keys (a French keyboard's
// accented letters included) and the mouse, keeps F11 and Alt+ENTREE for itself, sounds the speaker
// for every program of the chain, and closing it ends the whole chain at once.
//
// The test talks to the window as the X server's other clients would: it finds the window by its
// title, reads its pixels back from the server and sends it key, mouse and close events.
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
#include "private/machine_services.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int ScreenW = 1280, ScreenH = 800;  // the virtual display: wider than 4:3

using vdisplay::FindInPath;

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return done();
}

// --- The virtual X server, one for the whole suite; it dies with the test process whatever happens.
pid_t xvfbPid = -1;
std::string xDisplay;
Display* dpy = nullptr;
bool frenchLayout = false;

// Windows come and go while the test looks at the server (a program ends, a window is remade): an
// error about a window that is gone is no failure of the test process.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

void StopXvfb() {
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

bool StartXvfb() {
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

Program Start(const std::string& script, const std::map<std::string, std::string>& env = {},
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
int RunningInGroup(pid_t group) {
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
void Stop(Program& p) {
  if (p.pid <= 0) return;
  kill(-p.pid, SIGKILL);
  if (!p.ended) waitpid(p.pid, &p.status, 0);
  p.ended = true;
}

// --- Talking to the window through the X server.
Window FindWindow(Window under, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(dpy, under, &name) && name) {
    const bool match = title == name;
    XFree(name);
    if (match) return under;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(dpy, under, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = FindWindow(children[i], title);
    if (children) XFree(children);
  }
  return found;
}

Window WaitForWindow() {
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

void WindowSize(Window w, int& width, int& height) {
  XWindowAttributes a{};
  XGetWindowAttributes(dpy, w, &a);
  width = a.width;
  height = a.height;
}

// The window's pixels as the X server holds them.
Picture Capture(Window w) {
  Picture p;
  WindowSize(w, p.width, p.height);
  XImage* image = XGetImage(dpy, w, 0, 0, p.width, p.height, AllPlanes, ZPixmap);
  if (!image) return Picture{};
  p.rgb.resize(static_cast<size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.rgb[static_cast<size_t>(y) * p.width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
  XDestroyImage(image);
  return p;
}

// The key that types `sym` on the server's keyboard, with the modifiers it needs (0: none).
bool KeyFor(KeySym sym, KeyCode& code, unsigned& state) {
  code = XKeysymToKeycode(dpy, sym);
  if (code == 0) return false;
  state = XkbKeycodeToKeysym(dpy, code, 0, 0) == sym ? 0 : ShiftMask;
  return true;
}

void SendKeyEvent(Window w, KeyCode code, unsigned state, bool press) {
  XKeyEvent e{};
  e.type = press ? KeyPress : KeyRelease;
  e.display = dpy;
  e.window = w;
  e.root = DefaultRootWindow(dpy);
  e.subwindow = None;
  e.time = CurrentTime;
  e.same_screen = True;
  e.keycode = code;
  e.state = state;
  XSendEvent(dpy, w, True, press ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
}

// A key typed as a person types it: the modifier keys pressed first and let go last.
void SendKey(Window w, KeySym sym, KeySym modifier = NoSymbol) {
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

void SendMotion(Window w, int x, int y) {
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

void SendButton(Window w, int x, int y, bool press) {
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
  XFlush(dpy);
}

// What a window manager sends when the person closes the window.
void SendClose(Window w) {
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
Area AreaOf(int w, int h) {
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
int Mismatches(const Picture& shot, const harness::Run::Picture& native, int rows) {
  const Area a = AreaOf(shot.width, shot.height);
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
harness::Run::Picture WaitForSnapshot(const std::string& outDir, const std::string& name) {
  harness::Run run;
  run.outDir = outDir;
  harness::Run::Picture p;
  WaitUntil([&] {
    p = run.Snap(name);
    return p.width > 0;
  }, 5000ms);
  return p;
}

// The window matches the native picture; the window's pixels are kept in `keep` to be looked at.
void ExpectPicture(const Picture& shot, const harness::Run::Picture& native, const std::string& keep,
                   int rows = 1 << 20) {
  mach::WritePng(keep, shot.rgb.data(), shot.width, shot.height);
  EXPECT_EQ(Mismatches(shot, native, std::min(rows, native.height)), 0) << "the window is kept in " << keep;
}

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
  int W() const { return x1 - x0 + 1; }
  int H() const { return y1 - y0 + 1; }
};
Box BoxOf(const Picture& p, uint32_t colour, int maxY) {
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
bool DiskAudioAvailable() {
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    if (std::string(SDL_GetAudioDriver(i)) == "disk") return true;
  return false;
}

struct Tone {
  double seconds = 0, hz = 0;
  int peak = 0;
};
Tone ToneIn(const std::string& path) {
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

std::map<std::string, std::string> DiskAudio(const std::string& file) {
  return {{"APIVOL_SOUND", "1"}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file}};
}

// The part of a window manager that full screen needs (the virtual server has none): the window asks
// the root window to add or remove _NET_WM_STATE_FULLSCREEN; it is given the whole screen, or its
// place back.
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
    XSync(dpy, False);
  }
  ~WindowManager() {
    XSelectInput(dpy, DefaultRootWindow(dpy), NoEventMask);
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
bool WindowTest::available = false;

// Both ways to the display: the window's pixel surface (what a virtual display gets by itself) and
// the synchronised renderer (what a graphics processor gets).
class WindowOutputTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::map<std::string, std::string> Output() const { return {{"APIVOL_WINDOW_OUTPUT", GetParam()}}; }
};
INSTANTIATE_TEST_SUITE_P(Outputs, WindowOutputTest, ::testing::Values("surface", "renderer"));

TEST_P(WindowOutputTest, ShowsTheScreenIn4By3WithSharpPixelsAndTakesTheScriptsKey) {
  program = Start("until parent\nkey A\nuntil touche 65\nsnap shown\n", Output());
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("touche 65");
  std::this_thread::sleep_for(300ms);  // a few refreshes of the display

  int width = 0, height = 0;
  WindowSize(w, width, height);
  EXPECT_EQ(width, 960);
  EXPECT_EQ(height, 720);

  const Picture shot = Capture(w);
  ASSERT_EQ(shot.width, 960);
  const auto native = WaitForSnapshot(program.outDir, "shown");
  ASSERT_EQ(native.width, 640);
  ASSERT_EQ(native.height, 350);
  ExpectPicture(shot, native, program.outDir + "/window.png");

  // Sharp pixels: nothing but the picture's own colours, no blend at the edges.
  std::set<uint32_t> palette(native.rgb.begin(), native.rgb.end()), seen(shot.rgb.begin(), shot.rgb.end());
  for (uint32_t c : seen) EXPECT_TRUE(palette.count(c)) << std::hex << c;

  // The 200 x 100 bar comes out 1.37 times taller than wide in proportion (350 lines shown as 480).
  const Box bar = BoxOf(shot, 0xFFFFFF, shot.height);
  EXPECT_NEAR(bar.W(), 300, 1);
  EXPECT_NEAR(bar.H(), 206, 1);
  EXPECT_NEAR((static_cast<double>(bar.H()) / bar.W()) / (100.0 / 200.0), 480.0 / 350.0, 0.02);

  SendClose(w);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(WindowTest, HostKeysAndMouseReachTheProgram) {
  program = Start("");
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("parent");

  // Keys without a character: extended keys (0, scan code) or their control code.
  const std::vector<std::pair<KeySym, std::string>> special = {
      {XK_F1, "touche 0 59"},  {XK_F10, "touche 0 68"},      {XK_Left, "touche 0 75"}, {XK_Up, "touche 0 72"},
      {XK_Delete, "touche 0 83"}, {XK_Return, "touche 13"}, {XK_BackSpace, "touche 8"}, {XK_Tab, "touche 9"}};
  for (const auto& [sym, shown] : special) {
    SendKey(w, sym);
    ExpectShows(shown);
  }
  SendKey(w, XK_b);
  ExpectShows("touche 98");
  SendKey(w, XK_c, XK_Control_L);
  ExpectShows("touche 3");

  // The text of a French keyboard, as code page 437 bytes.
  if (frenchLayout) {
    const std::vector<std::pair<KeySym, std::string>> french = {
        {XK_eacute, "touche 130"}, {XK_egrave, "touche 138"}, {XK_agrave, "touche 133"},
        {XK_ccedilla, "touche 135"}, {XK_ugrave, "touche 151"}, {XK_sterling, "touche 156"}};
    for (const auto& [sym, shown] : french) {
      KeyCode code = 0;
      unsigned state = 0;
      ASSERT_TRUE(KeyFor(sym, code, state)) << XKeysymToString(sym);
      SendKey(w, sym);
      ExpectShows(shown);
    }
  } else {
    std::cout << "[ INFO ] setxkbmap missing: the French keyboard is not tried\n";
  }

  // The mouse through the shown area: the window's centre is the middle of the 640 x 350 screen.
  SendMotion(w, 480, 360);
  SendButton(w, 480, 360, true);
  SendKey(w, XK_m);
  ExpectShows("souris 320 175 1");
  SendButton(w, 480, 360, false);
  SendMotion(w, 0, 719);
  SendKey(w, XK_m);
  ExpectShows("souris 0 349 0");

  SendKey(w, XK_Escape);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_P(WindowOutputTest, FullScreenKeysStayWithTheWindow) {
  program = Start("until parent\nsnap start\n", Output());
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("parent");
  const auto native = WaitForSnapshot(program.outDir, "start");
  ASSERT_EQ(native.width, 640);
  WindowManager manager(w);

  SendKey(w, XK_F11);
  ASSERT_EQ(manager.Serve(), FullScreen::On);
  int width = 0, height = 0;
  ASSERT_TRUE(WaitUntil([&] {
    WindowSize(w, width, height);
    return width == ScreenW && height == ScreenH;
  }, 3000ms)) << width << "x" << height;
  std::this_thread::sleep_for(300ms);
  // The 4:3 picture stands in the middle of the wide screen, black bars at its sides.
  const Picture full = Capture(w);
  ExpectPicture(full, native, program.outDir + "/fullscreen.png");
  const Area a = AreaOf(full.width, full.height);
  EXPECT_EQ(a.x, (ScreenW - ScreenH * 4 / 3) / 2);
  EXPECT_NEAR(BoxOf(full, 0xFFFFFF, full.height).x0, a.x + 100.0 * a.w / 640, 1);

  SendKey(w, XK_Return, XK_Alt_L);  // Alt+ENTREE: back to the window
  ASSERT_EQ(manager.Serve(), FullScreen::Off);

  // Neither key reached the program: the next key it reads is the first one it is given.
  SendKey(w, XK_z);
  ExpectShows("touche 122");
  for (const auto& f : program.Trace()) {
    if (f.size() >= 4 && f[2] == "text") {
      EXPECT_TRUE(f.back() == "parent" || f.back() == "touche 122") << f.back();
    }
  }
}

// Pixels of `colour` in a box of the window given in native pixels of the 640 x 350 text screen.
int CountIn(const Picture& p, int x0, int y0, int x1, int y1, uint32_t colour) {
  const Area a = AreaOf(p.width, p.height);
  int n = 0;
  for (int y = a.y + y0 * a.h / 350; y < a.y + y1 * a.h / 350; ++y)
    for (int x = a.x + x0 * a.w / 640; x < a.x + x1 * a.w / 640; ++x) n += p.At(x, y) == colour;
  return n;
}

TEST_F(WindowTest, BlinkingTextAndTheCursorBlinkAboutTwiceASecond) {
  program = Start("", {}, "texte");
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ASSERT_TRUE(WaitUntil([&] { return program.Traced("winprobe", "write", "fixe"); }, 5000ms));
  std::this_thread::sleep_for(100ms);

  // Cells are 8 x 14: "clignote" at column 10 of row 5, "fixe" at column 10 of row 7, the cursor's
  // underline on the last lines of the cell at column 40 of row 12 (light grey, the cell's ink).
  std::vector<bool> blinking, cursor;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < 1600ms) {
    const Picture p = Capture(w);
    EXPECT_GT(CountIn(p, 72, 84, 104, 98, 0xFFFFFF), 0) << "the steady text is always shown";
    blinking.push_back(CountIn(p, 72, 56, 136, 70, 0xFFFF55) > 0);
    cursor.push_back(CountIn(p, 312, 154, 320, 168, 0xAAAAAA) > 0);
    std::this_thread::sleep_for(40ms);
  }
  const auto toggles = [](const std::vector<bool>& v) {
    int n = 0;
    for (size_t i = 1; i < v.size(); ++i) n += v[i] != v[i - 1];
    return n;
  };
  // 1.6 s at about two blinks a second: some 6 changes (each blink shows and hides).
  EXPECT_GE(toggles(blinking), 4);
  EXPECT_LE(toggles(blinking), 9);
  EXPECT_GE(toggles(cursor), 4);
  EXPECT_LE(toggles(cursor), 9);
  SendKey(w, XK_Escape);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
}

TEST_F(WindowTest, SpeakerSoundsASquareWaveAndCanBeMuted) {
  if (!DiskAudioAvailable()) {
    GTEST_SKIP() << "SDL has no disk audio driver";
  }
  const std::string dir = harness::TempDir("window-audio");
  program = Start("until parent\nkey s\nuntil touche 115\n", DiskAudio(dir + "/on.raw"));
  ASSERT_TRUE(WaitUntil([&] { return program.HasEvent("winprobe", "nosound"); }, 8000ms)) << harness::ReadFile(program.outDir + "/stderr.txt");
  std::this_thread::sleep_for(200ms);
  SendClose(WaitForWindow());
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  const Tone on = ToneIn(dir + "/on.raw");
  EXPECT_NEAR(on.hz, 440, 440 * 0.02);
  EXPECT_NEAR(on.seconds, 0.4, 0.12);
  EXPECT_GT(on.peak, 1000);   // audible
  EXPECT_LT(on.peak, 10000);  // and modest
  Stop(program);

  auto muted = DiskAudio(dir + "/off.raw");
  muted["APIVOL_SOUND"] = "0";
  program = Start("until parent\nkey s\nuntil touche 115\n", muted);
  ASSERT_TRUE(WaitUntil([&] { return program.HasEvent("winprobe", "nosound"); }, 8000ms));
  EXPECT_TRUE(program.Traced("winprobe", "sound", "440"));  // the trace still records it
  SendClose(WaitForWindow());
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_EQ(ToneIn(dir + "/off.raw").peak, 0);
}

TEST_F(WindowTest, ChildRunsInTheSameWindowAndClosingEndsTheWholeChain) {
  const bool audio = DiskAudioAvailable();
  const std::string sound = harness::TempDir("window-audio") + "/chain.raw";
  program = Start("until parent\nkey x\nuntil enfant\nsnap enfant\n", audio ? DiskAudio(sound) : std::map<std::string, std::string>{});
  const Window w = WaitForWindow();
  ASSERT_NE(w, 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("enfant", "winchild");

  // The parent's window takes the keys for the child and shows the child's picture.
  SendKey(w, XK_k);
  ExpectShows("touche 107", "winchild");
  std::this_thread::sleep_for(300ms);
  const auto native = WaitForSnapshot(program.outDir, "enfant");
  ASSERT_EQ(native.width, 640);
  const Picture shot = Capture(w);
  // Above the child's key line (drawn after its snapshot), the window shows the snapshot.
  ExpectPicture(shot, native, program.outDir + "/window.png", 300);

  // The child's Sound is heard through the parent's audio device.
  if (audio) {
    SendKey(w, XK_s);
    ASSERT_TRUE(WaitUntil([&] { return program.HasEvent("winchild", "nosound"); }, 5000ms));
    std::this_thread::sleep_for(200ms);
    EXPECT_NEAR(ToneIn(sound).hz, 440, 440 * 0.02);
  }

  // Closing ends both programs at once; the parent does not go on after its child.
  const auto closed = std::chrono::steady_clock::now();
  SendClose(w);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_LT(std::chrono::steady_clock::now() - closed, 1500ms);
  EXPECT_EQ(program.ExitCode(), 0);
  EXPECT_EQ(RunningInGroup(program.pid), 0) << "a program of the chain is still running";
  EXPECT_FALSE(fs::exists(program.workDir + "/apres.txt"));
}

TEST_F(WindowTest, ChildEndsWhenTheWindowOwnerIsKilled) {
  program = Start("until parent\nkey x\n");
  ASSERT_NE(WaitForWindow(), 0u) << harness::ReadFile(program.outDir + "/stderr.txt");
  ExpectShows("enfant", "winchild");
  kill(program.pid, SIGKILL);
  ASSERT_TRUE(WaitUntil([&] { return program.Ended(); }, 3000ms));
  EXPECT_TRUE(WaitUntil([&] { return RunningInGroup(program.pid) == 0; }, 2000ms)) << "the child is still running";
}

// A window asked for where there is no display to open it on: one clear line, and the program ends.
TEST(WindowStart, WithoutADisplayTheProgramSaysSoAndEnds) {
  Program p = Start("", {{"DISPLAY", ":9999"}});
  ASSERT_TRUE(WaitUntil([&] { return p.Ended(); }, 10000ms));
  EXPECT_EQ(p.ExitCode(), 1);
  EXPECT_NE(harness::ReadFile(p.outDir + "/stderr.txt").find("impossible d'ouvrir la fenêtre"), std::string::npos)
      << harness::ReadFile(p.outDir + "/stderr.txt");
  Stop(p);
}

}  // namespace
