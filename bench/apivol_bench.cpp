// The package's performance figures, each beside its goal, from one run on this machine:
//
//   idle cost      processor share of every process of a chain while it waits for the pupil, in a
//                  window (a virtual X server of the bench's own) and headless, on the real clock,
//                  without a trace; and in the window paused by its Pause key;
//   pace           a flight show and a dance played on the real clock, against the same run on the
//                  virtual clock (where the machine time is exactly the delays the program asked for):
//                  the dance's ten tours end by themselves, the flight show is compared picture by
//                  picture;
//   dance rate     the dance of "Faire varier la distance" at three distances on the real clock, in
//                  tours per 30 seconds beside its curve: the period seen in pictures of the virtual
//                  run, scaled by the real time at which the real run shows the same picture;
//   drawing        one present of the screen, GetImage / PutImage and FloodFill of the screen, one
//                  flight step (draw_bench, in the machine itself);
//   key to screen  from a key sent to the window to the presented frame that shows its effect;
//   tour           a headless walk through the modules of the three programs: wall time for its
//                  machine time.
//
//   apivol_bench --apivo DIR --draw-bench PATH [--seconds S] [--quick | --dance | --paused]
//
// --quick measures for a fraction of a second only: the test command checks that the suite runs and
// prints. The exit code is 0 when every figure could be measured, 1 otherwise; a figure above its
// goal is marked in the table, it does not fail the run.
#if BENCH_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "x_client.h"
#endif

#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <png.h>

#include "bench_process.h"
#include "dance_period.h"
#include "virtual_display.h"

namespace {

std::string apivo, drawBench;
double idleSeconds = 10;
bool quick = false;
bool danceOnly = false;  // --dance: the dance's rate alone
bool pausedOnly = false;  // --paused: the paused window's idle cost alone
std::string xDisplay;  // the bench's own virtual X server ("" none)
bool allMeasured = true;

// --- The table.
struct Row {
  std::string figure, measured, goal;
  bool met;
};
std::vector<Row> rows;

void Add(const std::string& figure, const std::string& measured, const std::string& goal, bool met) {
  rows.push_back({figure, measured, goal, met});
  std::printf("  %-52s %-26s %-14s %s\n", figure.c_str(), measured.c_str(), goal.c_str(), met ? "ok" : "ABOVE");
  std::fflush(stdout);
}

void Failed(const std::string& figure, const std::string& why) {
  allMeasured = false;
  rows.push_back({figure, "not measured", why, false});
  std::printf("  %-52s not measured: %s\n", figure.c_str(), why.c_str());
  std::fflush(stdout);
}

std::string Fixed(double v, int decimals, const std::string& unit) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f%s", decimals, v, unit.c_str());
  return buf;
}

// The installation's directory as the programs take it on their command line.
std::string DosDir() {
  std::string dos = apivo;
  std::replace(dos.begin(), dos.end(), '/', '\\');
  if (dos.back() != '\\') dos += '\\';
  return "C:" + dos;
}

// A directory where adapte has adapted the package (par_ab.dat, the pictures for the display, a
// measured animation timing), as a pupil's machine has it after its first start.
std::string adapted;

bool Adapt() {
  adapted = bench::TempDir("work");
  const std::string out = bench::TempDir("adapt");
  bench::WriteFile(out + "/input.script",
                   "until <ENTREE> pour poursuivre\nkey ENTER\nuntil Appuyez sur une touche\nkey SPACE\n");
  const int pid = bench::Start({apivo + "/adapte", {DosDir(), "/CARTE"}, adapted,
                                {{"APIVOL_SCREEN", "headless"}, {"APIVOL_CLOCK", "virtual"},
                                 {"APIVOL_INPUT", out + "/input.script"}, {"APIVOL_OUT", out},
                                 {"APIVOL_IDLE", "20"}, {"APIVOL_SOUND", "0"}, {"APIVOL_JOURNAL", "none"}}});
  return bench::WaitEnd(pid, 120) == 0 && bench::Exists(adapted + "/par_ab.dat");
}

// --- A program of the package run for a measure: headless or in the window, real or virtual clock.
struct Run {
  int pid = -1;
  std::string outDir;
};

// `traced`: with APIVOL_OUT (the trace and the snapshots), else as a pupil runs it.
Run StartProgram(const std::string& program, const std::vector<std::string>& args, const std::string& script,
                 bool window, bool realClock, const std::string& idle = "3600", bool traced = true) {
  Run r;
  r.outDir = bench::TempDir("out");
  bench::WriteFile(r.outDir + "/input.script", script);
  std::map<std::string, std::string> env = {
      {"APIVOL_SCREEN", window ? "window" : "headless"}, {"APIVOL_CLOCK", realClock ? "real" : "virtual"},
      {"APIVOL_INPUT", r.outDir + "/input.script"},       {"APIVOL_IDLE", idle},
      {"APIVOL_SOUND", "0"},                              {"APIVOL_SEED", "1"},
      {"APIVOL_JOURNAL", "none"},                         {"APIVOL_USERDIR", "none"}};
  if (traced) env["APIVOL_OUT"] = r.outDir;
  if (window) env["DISPLAY"] = xDisplay;
  r.pid = bench::Start({apivo + "/" + program, args, adapted, env});
  return r;
}

// The machine time (ms) of the first trace line from `from` on whose event is one of `events` and
// whose last field contains `text` (any event when `events` is empty); -1 when none.
long TimeOf(const std::vector<std::vector<std::string>>& trace, const std::vector<std::string>& events,
            const std::string& text, size_t& from) {
  for (size_t i = from; i < trace.size(); ++i) {
    const auto& f = trace[i];
    if (f.size() < 3) continue;
    const bool event = events.empty() || std::find(events.begin(), events.end(), f[2]) != events.end();
    if (event && f.back().find(text) != std::string::npos) {
      from = i;
      return std::atol(f[0].c_str());
    }
  }
  return -1;
}

// --- Idle cost.
struct IdleCase {
  const char* name;
  const char* program;
  bool withDir;         // the installation's directory as first argument
  const char* argument;  // a further argument ("" none)
  const char* script;    // reaches the wait; its last line is `snap ready`
};

const std::string ToMainMenu = "until BUTINEUSE\nkey SPACE\nuntil CHOISISSEZ\n";
const std::string ToQuestion = "until Tapez ENTREE\nkey ENTER\nuntil Question\n";

const IdleCase IdleCases[] = {
    {"APIVOL main menu", "APIVOL", true, "", "until BUTINEUSE\nkey SPACE\nuntil CHOISISSEZ\nsnap ready\n"},
    {"tutorat3 question", "tutorat3", false, "HYPOBS.QCM", "until Tapez ENTREE\nkey ENTER\nuntil Question\nsnap ready\n"},
    {"tutorat3 question from APIVOL", "APIVOL", true, "",
     "until BUTINEUSE\nkey SPACE\nuntil CHOISISSEZ\nkey DOWN\nkey ENTER\n"
     "until Tapez ENTREE\nkey ENTER\nuntil Question\nsnap ready\n"},
    {"sociale menu", "sociale", true, "", "until EXPERIENCES SUR LA VIE SOCIALE\nwait 300\nsnap ready\n"},
};

// `settle`, when given, acts on the waiting program before the measure (the window paused); it says
// why it could not, or nothing.
void MeasureIdle(const IdleCase& c, bool window, const std::function<std::string()>& settle = {}) {
  const std::string figure = std::string("idle: ") + c.name + (window ? " (window)" : " (headless)");
  if (window && xDisplay.empty()) return Failed(figure, "no virtual X server");
  std::vector<std::string> args;
  if (c.withDir) args.push_back(DosDir());
  if (*c.argument) args.push_back(c.withDir ? c.argument : DosDir() + c.argument);
  // A first run, traced, says how long the wait takes to reach; the measured run is untraced, as a
  // pupil runs the package (the trace would cost its writes), and measured once that time is over.
  const Run first = StartProgram(c.program, args, c.script, window, true);
  const double started = bench::WallSeconds();
  const bool ready = bench::WaitFor([&] { return bench::Exists(first.outDir + "/ready.png"); }, 60);
  const double reach = bench::WallSeconds() - started;
  bench::Stop(first.pid);
  if (!ready) return Failed(figure, "the wait was never reached");
  const Run r = StartProgram(c.program, args, c.script, window, true, "3600", false);
  bench::SleepSeconds(quick ? reach + 0.2 : 2 * reach + 1);
  if (const std::string why = settle ? settle() : ""; !why.empty()) {
    bench::Stop(r.pid);
    return Failed(figure, why);
  }
  const auto before = bench::Chain(r.pid);
  const double start = bench::WallSeconds();
  bench::SleepSeconds(idleSeconds);
  const auto after = bench::Chain(r.pid);
  const double wall = bench::WallSeconds() - start;
  bench::Stop(r.pid);
  double total = 0;
  std::string each;
  for (const auto& [pid, p] : after) {
    const double used = p.cpu - (before.count(pid) ? before.at(pid).cpu : 0);
    const double percent = 100 * used / wall;
    total += percent;
    each += (each.empty() ? "" : " + ") + p.name + " " + Fixed(percent, 2, "");
  }
  Add(figure + ": " + each, Fixed(total, 2, " % of a core"), "< 0.5 %", total < 0.5);
}

// --- Pace: the same run on the virtual and the real clock; the interval between two events that the
// program reaches by itself lasts, in machine time, the delays it asked for on the virtual clock.
struct PaceCase {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  const char* script;
  const char* fromText;  // the interval starts at the first text showing this
  const char* toText;    // and ends at the next one showing this ("" the run's end)
};

long Interval(const PaceCase& c, bool realClock) {
  const Run r = StartProgram(c.program, c.args, c.script, false, realClock, "20");
  const int code = bench::WaitEnd(r.pid, 300);
  if (code < 0) return -1;
  const auto trace = support::ReadTrace(r.outDir);
  size_t at = 0;
  const long from = TimeOf(trace, {"text", "write"}, c.fromText, at);
  if (from < 0) return -1;
  if (!*c.toText) return trace.empty() ? -1 : std::atol(trace.back()[0].c_str()) - from;
  const long to = TimeOf(trace, {"text", "write"}, c.toText, at);
  return to < 0 ? -1 : to - from;
}

// A snapshot as 0xRRGGBB pixels (empty when missing).
std::vector<uint32_t> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<uint32_t> rgb;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return rgb;
  image.format = PNG_FORMAT_BGRA;
  rgb.resize(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) rgb.clear();
  png_image_free(&image);
  return rgb;
}

size_t Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size() || a.empty()) return SIZE_MAX;
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// The first flight show of the foraging module, whose length the pupil decides: where the bees are after
// 3 s on the real clock, found among pictures of the same show taken every 20 ms of virtual time
// around it. The virtual time of the matching picture is what the real 3 s played.
void MeasureFlightPace() {
  const std::string figure = "pace: flight show of \"Observer butiner\" (3 s)";
  const std::string start = ToMainMenu + "key ENTER\nuntil FAITES VOTRE CHOIX\nkey ENTER\nuntil (touche)-suite\n";
  constexpr int ShowMs = 3000, StepMs = 20, Steps = 40;  // virtual pictures from 2600 to 3400 ms
  std::string virtualScript = start + "wait " + std::to_string(ShowMs - Steps / 2 * StepMs) + "\n";
  for (int i = 0; i <= Steps; ++i) virtualScript += "snap v" + std::to_string(i) + "\nwait " + std::to_string(StepMs) + "\n";
  const Run v = StartProgram("APIVOL", {DosDir()}, virtualScript + "end\n", false, false, "20");
  const Run r = StartProgram("APIVOL", {DosDir()}, start + "wait " + std::to_string(ShowMs) + "\nsnap real\nend\n",
                             false, true, "20");
  if (bench::WaitEnd(v.pid, 120) != 124 || bench::WaitEnd(r.pid, 120) != 124)
    return Failed(figure, "the runs did not go through");
  const auto real = ReadPng(r.outDir + "/real.png");
  size_t best = SIZE_MAX;
  int at = -1;
  for (int i = 0; i <= Steps; ++i) {
    const size_t d = Differences(real, ReadPng(v.outDir + "/v" + std::to_string(i) + ".png"));
    if (d < best) {
      best = d;
      at = i;
    }
  }
  if (at < 0) return Failed(figure, "no pictures to compare");
  const int played = ShowMs - Steps / 2 * StepMs + at * StepMs;
  const double off = 100.0 * (ShowMs - played) / played;
  const std::string edge = at == 0 || at == Steps ? " or more" : "";
  Add(figure + " (3 s played " + std::to_string(played) + " ms of the show" + edge + ")",
      (off >= 0 ? "+" : "") + Fixed(off, 1, " %") + edge, "within 5 %", edge.empty() && off <= 5 && off >= -5);
}

// The dance of "Faire varier la distance" for a flower `rightSteps` tenths of a kilometre beyond 0.5 km,
// whose curve gives `curveTours` tours in 30 seconds. The virtual run pictures every step for two
// figures of eight: their period. The real run pictures the dance once, a figure and a little after
// it began; the virtual picture that matches it tells how far the dance had got by then.
void MeasureDanceRate(double km, int rightSteps, double curveTours) {
  const std::string figure = "dance rate at " + Fixed(km, 1, " km") + " (tours per 30 s, real clock)";
  std::string start = "until EXPERIENCES SUR LA VIE SOCIALE\nwait 100\nkey DOWN\nkey DOWN\nkey ENTER\n"
                      "until (ESC) pour QUITTER\nwait 200\n";
  for (int i = 0; i < rightSteps; ++i) start += "key RIGHT\nwait 100\n";
  start += "snap still\nkey ENTER\nuntil Observez\n";
  const int figureMs = static_cast<int>(2 * 30000 / curveTours), realAt = figureMs + 700;
  std::string series = start;
  for (int i = 0; i < 2 * figureMs / 60 + 30; ++i) series += "snap v" + std::to_string(i) + "\nwait 40\n";
  const Run v = StartProgram("sociale", {DosDir()}, series + "end\n", false, false, "20");
  const Run r = StartProgram("sociale", {DosDir()}, start + "wait " + std::to_string(realAt) + "\nsnap real\nend\n",
                             false, true, "20");
  if (bench::WaitEnd(v.pid, 300) != 124 || bench::WaitEnd(r.pid, 300) != 124)
    return Failed(figure, "the runs did not go through");
  // Machine times from the trace: the watch panel (the dance starts) and each picture.
  struct Timed {
    long observed = -1;
    std::vector<std::pair<std::string, long>> snaps;
  };
  auto timesOf = [](const Run& run) {
    Timed t;
    for (const auto& f : support::ReadTrace(run.outDir)) {
      if (f.size() < 4) continue;
      if (t.observed < 0 && f[2] == "text" && f.back().find("Observez") != std::string::npos) t.observed = std::atol(f[0].c_str());
      if (f[2] == "snap" && t.observed >= 0 && f[3] != "end") t.snaps.push_back({f[3], std::atol(f[0].c_str()) - t.observed});
    }
    return t;
  };
  const Timed tv = timesOf(v), tr = timesOf(r);
  if (tv.snaps.size() < 10 || tr.snaps.size() != 1)
    return Failed(figure, "no pictures of the dance (" + std::to_string(tv.snaps.size()) + " virtual, " +
                              std::to_string(tr.snaps.size()) + " real, in " + v.outDir + ")");
  const auto still = ReadPng(v.outDir + "/still.png"), real = ReadPng(r.outDir + "/real.png");
  constexpr int Width = 640;
  std::vector<danceperiod::Spot> spots;
  size_t best = SIZE_MAX;
  long matched = -1;
  for (const auto& [name, ms] : tv.snaps) {
    const auto picture = ReadPng(v.outDir + "/" + name + ".png");
    const danceperiod::Difference bee = danceperiod::CombDifference(still, picture, Width);
    if (bee.count > 0) spots.push_back({static_cast<double>(ms), bee.x, bee.y});
    // Only the comb counts: the real picture against this one, within half a tour of its time (a tour
    // earlier or later the bee runs the same run).
    const danceperiod::Difference apart = danceperiod::CombDifference(real, picture, Width);
    if (static_cast<size_t>(apart.count) < best && std::abs(ms - realAt) < figureMs / 4) {
      best = static_cast<size_t>(apart.count);
      matched = ms;
    }
  }
  const double period = danceperiod::RepeatMs(spots, 0.3 * figureMs, 1.3 * figureMs);
  if (period <= 0 || matched <= 0) return Failed(figure, "the dance's period was not found");
  const double tours = 2 * 30000 / period * matched / static_cast<double>(tr.snaps[0].second);
  const double off = 100 * (tours - curveTours) / curveTours;
  Add(figure, Fixed(tours, 2, "") + " (" + (off >= 0 ? "+" : "") + Fixed(off, 1, " %") + ")",
      "curve " + Fixed(curveTours, 1, " +-5 %"), off <= 5 && off >= -5);
}

void MeasurePace(const PaceCase& c) {
  const std::string figure = std::string("pace: ") + c.name;
  const long asked = Interval(c, false), real = Interval(c, true);
  if (asked <= 0 || real <= 0) return Failed(figure, "the run did not go through");
  const double off = 100.0 * (static_cast<double>(real) - asked) / asked;
  Add(figure + " (" + std::to_string(real) + " ms for " + std::to_string(asked) + " ms asked)",
      (off >= 0 ? "+" : "") + Fixed(off, 1, " %"), "within 5 %", off <= 5 && off >= -5);
}

// --- Drawing, measured inside the machine by draw_bench: "name microseconds" lines.
void MeasureDrawing() {
  const std::string out = bench::TempDir("draw");
  std::map<std::string, std::string> env = {{"APIVOL_SCREEN", xDisplay.empty() ? "headless" : "window"},
                                            {"APIVOL_SOUND", "0"}, {"DRAW_BENCH_OUT", out + "/figures.txt"},
                                            {"DRAW_BENCH_ROUNDS", quick ? "3" : "40"}};
  if (!xDisplay.empty()) env["DISPLAY"] = xDisplay;
  const int pid = bench::Start({drawBench, {}, out, env});
  if (bench::WaitEnd(pid, 120) != 0) return Failed("drawing", "draw_bench failed");
  std::istringstream lines(bench::ReadFile(out + "/figures.txt"));
  std::string name;
  double us = 0;
  struct Goal {
    const char* name;
    const char* figure;
    double maxUs;  // 0: no goal of its own
  };
  const Goal goals[] = {{"present_full", "drawing: one present of the whole screen (window)", 1000},
                        {"present_blink", "drawing: one present of a blink (window)", 1000},
                        {"render_screen", "drawing: the picture of the screen memory (EGA)", 0},
                        {"get_put_image", "drawing: GetImage + PutImage of the full screen", 0},
                        {"flood_fill", "drawing: FloodFill of the screen", 0},
                        {"flight_step", "drawing: one flight step (restore, save, OrPut a bee)", 0}};
  std::map<std::string, double> got;
  while (lines >> name >> us) got[name] = us;
  for (const Goal& g : goals) {
    if (!got.count(g.name)) {
      if (std::string(g.name).rfind("present", 0) != 0 || !xDisplay.empty()) Failed(g.figure, "not reported");
      continue;
    }
    const double v = got[g.name];
    const std::string measured = v >= 1000 ? Fixed(v / 1000, 2, " ms") : Fixed(v, 1, " us");
    Add(g.figure, measured, g.maxUs > 0 ? "< 1 ms" : "-", g.maxUs <= 0 || v < g.maxUs);
  }
}

#if BENCH_X11
// --- Key to screen: key events sent to the window as the X server's other clients would, and the
// window's pixels read back from the server until the effect shows.
void SendKey(Display* dpy, Window w, KeySym sym) {
  for (bool press : {true, false}) xclient::SendKeyEvent(dpy, w, XKeysymToKeycode(dpy, sym), 0, press, CurrentTime);
  XFlush(dpy);
}

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

void MeasureKeyToScreen() {
  const std::string figure = "key to screen: DOWN in the APIVOL main menu (window)";
  if (xDisplay.empty()) return Failed(figure, "no virtual X server");
  const Run r = StartProgram("APIVOL", {DosDir()}, ToMainMenu + "snap ready\n", true, true);
  Display* dpy = XOpenDisplay(xDisplay.c_str());
  XSetErrorHandler(IgnoreXError);
  Window w = 0;
  const bool ready = dpy && bench::WaitFor([&] {
    return bench::Exists(r.outDir + "/ready.png") && (w = xclient::FindWindow(dpy, DefaultRootWindow(dpy), "APIVOL"));
  }, 60);
  std::vector<double> latencies;
  if (ready) {
    bench::SleepSeconds(0.5);
    XWindowAttributes a{};
    XGetWindowAttributes(dpy, w, &a);
    // Where a DOWN shows: the pixels that differ once the highlight has moved.
    const auto first = xclient::WindowPixels(dpy, w, 0, 0, a.width, a.height);
    SendKey(dpy, w, XK_Down);
    bench::SleepSeconds(0.5);
    const auto second = xclient::WindowPixels(dpy, w, 0, 0, a.width, a.height);
    int px = -1, py = -1;
    for (size_t i = 0; i < first.size() && i < second.size() && px < 0; ++i)
      if (first[i] != second[i]) {
        px = static_cast<int>(i % a.width);
        py = static_cast<int>(i / a.width);
      }
    const int rounds = quick ? 2 : 20;
    for (int i = 0; i < rounds && px >= 0; ++i) {
      bench::SleepSeconds(0.1 + 0.0123 * (i % 7));  // keys come at any point of a frame
      const uint32_t shown = xclient::WindowPixels(dpy, w, px, py, 1, 1).at(0);
      const double t0 = bench::WallSeconds();
      SendKey(dpy, w, i % 2 == 0 ? XK_Up : XK_Down);
      while (bench::WallSeconds() - t0 < 1) {
        const auto now = xclient::WindowPixels(dpy, w, px, py, 1, 1);
        if (!now.empty() && now[0] != shown) {
          latencies.push_back(1000 * (bench::WallSeconds() - t0));
          break;
        }
      }
    }
  }
  if (dpy) XCloseDisplay(dpy);
  bench::Stop(r.pid);
  if (latencies.empty()) return Failed(figure, "no change seen on the window");
  std::sort(latencies.begin(), latencies.end());
  const double median = latencies[latencies.size() / 2], worst = latencies.back();
  Add(figure, "median " + Fixed(median, 1, "") + ", worst " + Fixed(worst, 1, " ms"), "< 16.7 ms",
      worst < 16.7);
}

// --- Idle cost while the window is paused (its Pause key): the program held, asleep on the input.
void MeasurePausedIdle() {
  IdleCase menu = IdleCases[0];
  menu.name = "APIVOL main menu, paused";
  MeasureIdle(menu, true, []() -> std::string {
    Display* dpy = XOpenDisplay(xDisplay.c_str());
    XSetErrorHandler(IgnoreXError);
    const Window w = dpy ? xclient::FindWindow(dpy, DefaultRootWindow(dpy), "APIVOL") : 0;
    bool paused = false;
    if (w) {
      SendKey(dpy, w, XK_Pause);
      paused = bench::WaitFor([&] { return xclient::WindowTitle(dpy, w).find("en pause") != std::string::npos; }, 5);
    }
    if (dpy) XCloseDisplay(dpy);
    if (!paused) return "the window did not pause";
    bench::SleepSeconds(0.5);
    return "";
  });
}

#else
void MeasureKeyToScreen() { Failed("key to screen", "built without X11"); }
void MeasurePausedIdle() { Failed("idle: paused", "built without X11"); }
#endif

// --- The headless tour: adapte, then APIVOL through its modules, the exercise runner and sociale.
void MeasureTour() {
  const std::string figure = "tour: adapte + APIVOL through every program (headless)";
  const std::string quit = "until Pour QUITTER\nkey O\n";
  const std::string script =
      ToMainMenu +  // the foraging module
      "key ENTER\nuntil FAITES VOTRE CHOIX\nkey ESC\n" + quit + "until CHOISISSEZ\n" +
      // a questionnaire of the runner
      "key DOWN\nkey ENTER\n" + ToQuestion + "key ESC\nuntil (Q)uitter\nkey Q\nuntil CHOISISSEZ\n" +
      // the experiments, then sociale from their menu
      "key DOWN\nkey ENTER\nuntil EXPERIENCES\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n"
      "until EXPERIENCES SUR LA VIE SOCIALE\nwait 100\nkey ESC\n" + quit + "until EXPERIENCES\nkey ESC\n" + quit +
      "until CHOISISSEZ\n" +
      // morphology, then the end of APIVOL
      "key DOWN\nkey ENTER\nuntil petite croix\nkey SPACE\nwait 500\nkey ESC\nuntil QUITTER\nkey O\n"
      "until CHOISISSEZ\nkey ESC\n" + quit;
  const double start = bench::WallSeconds();
  const std::string keep = adapted;
  if (!Adapt()) return Failed(figure, "adapte failed");
  const Run r = StartProgram("APIVOL", {DosDir()}, script, false, false, "20");
  const int code = bench::WaitEnd(r.pid, 300);
  const double wall = bench::WallSeconds() - start;
  adapted = keep;
  const auto trace = support::ReadTrace(r.outDir);
  if (code != 0 || trace.empty()) return Failed(figure, "the walk did not end (exit " + std::to_string(code) + ")");
  const double machine = std::atof(trace.back()[0].c_str()) / 1000;
  Add(figure, Fixed(wall, 2, " s") + " for " + Fixed(machine, 0, " s"), "< 10 s", wall < 10);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--apivo" && i + 1 < argc) apivo = argv[++i];
    else if (a == "--draw-bench" && i + 1 < argc) drawBench = argv[++i];
    else if (a == "--seconds" && i + 1 < argc) idleSeconds = std::atof(argv[++i]);
    else if (a == "--quick") quick = true;
    else if (a == "--dance") danceOnly = true;
    else if (a == "--paused") pausedOnly = true;
    else {
      std::fprintf(stderr, "usage: apivol_bench --apivo DIR --draw-bench PATH [--seconds S] [--quick | --dance | --paused]\n");
      return 2;
    }
  }
  if (apivo.empty() || drawBench.empty()) {
    std::fprintf(stderr, "apivol_bench: --apivo and --draw-bench are needed\n");
    return 2;
  }
  if (quick) idleSeconds = 0.3;
  for (std::string* path : {&apivo, &drawBench})
    if (char* full = realpath(path->c_str(), nullptr)) {
      *path = full;
      std::free(full);
    }
  pid_t server = -1;
  xDisplay = vdisplay::StartXvfb(server, "1280x800x24");
  std::printf("APIVOL performance, %s\n", xDisplay.empty() ? "no virtual X server (window figures left out)"
                                                           : "window figures on a virtual X server (Xvfb)");
  std::printf("  %-52s %-26s %-14s\n", "figure", "measured", "goal");
  if (!Adapt()) {
    std::printf("adapte could not adapt the package in %s\n", adapted.c_str());
    return 1;
  }
  if (danceOnly) {
    for (const auto& [km, steps, tours] : {std::tuple{0.5, 0, 11.2}, std::tuple{1.5, 10, 7.4}, std::tuple{3.0, 25, 5.2}})
      MeasureDanceRate(km, steps, tours);
    return allMeasured ? 0 : 1;
  }
  if (pausedOnly) {
    MeasurePausedIdle();
    return allMeasured ? 0 : 1;
  }
  // A quick run (the test command's) measures one case of each kind that takes no long run.
  for (const IdleCase& c : IdleCases) {
    for (bool window : {true, false}) MeasureIdle(c, window);
    if (quick) break;
  }
  if (!quick) MeasurePausedIdle();

  if (!quick) MeasureFlightPace();
  if (!quick) MeasurePace({"dance (the calibration of sociale, ten tours)", "adapte", {DosDir(), "/CARTE"},
               "until <ENTREE> pour poursuivre\nkey ENTER\nuntil Appuyez sur une touche\nkey SPACE\n",
               "Appuyez sur une touche", ""});
  if (!quick)
    for (const auto& [km, steps, tours] : {std::tuple{0.5, 0, 11.2}, std::tuple{1.5, 10, 7.4}, std::tuple{3.0, 25, 5.2}})
      MeasureDanceRate(km, steps, tours);
  MeasureDrawing();
  MeasureKeyToScreen();
  if (!quick) MeasureTour();

  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  int above = 0;
  for (const Row& r : rows) above += !r.met;
  std::printf("%zu figures, %d not within their goal%s\n", rows.size(), above, allMeasured ? "" : ", some not measured");
  return allMeasured ? 0 : 1;
}
