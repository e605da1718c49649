// The cost of drawing, measured inside the machine on an EGA screen: one present of the whole screen
// and of a small change (in a window, when the settings give one), GetImage and PutImage of the full
// screen, FloodFill of the screen, and one flight step (the bee's background put back, the new one
// saved, the bee put with OrPut, as the flight player does).
//
// DRAW_BENCH_OUT names the file of the figures, "name microseconds" lines (the best of
// DRAW_BENCH_ROUNDS rounds: the figure of the work itself, not of what else the host did meanwhile).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "crt.h"
#include "graph.h"
#include "private/machine_services.h"
#include "private/window_host.h"
#include "program.h"

namespace {

double NowUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

void HostSleepMs(int ms) {
  timespec ts{0, ms * 1000000L};
  nanosleep(&ts, nullptr);
}

int Rounds() {
  const char* r = std::getenv("DRAW_BENCH_ROUNDS");
  return r ? std::max(1, std::atoi(r)) : 20;
}

// The best time of `rounds` runs of `work`, `before` each run untimed.
double Best(const std::function<void()>& before, const std::function<void()>& work) {
  double best = 1e12;
  for (int i = 0; i < Rounds(); ++i) {
    before();
    const double t0 = NowUs();
    work();
    best = std::min(best, NowUs() - t0);
  }
  return best;
}

void DrawScene() {
  for (int y = 0; y < 350; y += 25)
    for (int x = 0; x < 640; x += 40) {
      SetFillStyle(static_cast<uint16_t>(1 + (x / 40 + y / 25) % 11), static_cast<uint16_t>((x / 40 + y / 25) % 16));
      Bar(x, y, x + 39, y + 24);
    }
}

void Body() {
  int16_t driver = EGA, mode = EGAHi;
  InitGraph(driver, mode, "");
  std::vector<std::pair<std::string, double>> figures;
  const bool window = mach::BackendIsWindow();

  DrawScene();
  if (window) {
    // A frame is presented at most once per refresh: each timed present comes a frame after the last.
    figures.emplace_back("present_full", Best([] { HostSleepMs(20); mach::window::RedrawNeeded(); },
                                              [] { mach::window::PresentIfDue(); }));
    int k = 0;
    figures.emplace_back("present_blink", Best([&] {
      HostSleepMs(20);
      mach::window::PresentIfDue();
      HostSleepMs(20);
      SetFillStyle(SolidFill, static_cast<uint16_t>(++k % 16));
      Bar(100, 100, 107, 113);  // one character cell
    }, [] { mach::window::PresentIfDue(); }));
  }

  // The picture made from the screen memory, as a present or a snapshot starts.
  static uint32_t picture[mach::MaxWidth * mach::MaxHeight];
  figures.emplace_back("render_screen", Best([] {}, [] {
    int w = 0, h = 0;
    mach::RenderScreen(picture, w, h, true);
  }));

  // The full screen is more than one image buffer holds: two halves.
  static uint8_t top[65536], bottom[65536];
  figures.emplace_back("get_put_image", Best([] {}, [] {
    GetImage(0, 0, 639, 174, top);
    GetImage(0, 175, 639, 349, bottom);
    PutImage(0, 0, bottom, NormalPut);
    PutImage(0, 175, top, NormalPut);
  }));

  figures.emplace_back("flood_fill", Best([] {
    SetFillStyle(SolidFill, 0);
    Bar(0, 0, 639, 349);
    SetColor(15);
    Rectangle(0, 0, 639, 349);
    SetFillStyle(SolidFill, 14);
  }, [] { FloodFill(320, 175, 15); }));

  DrawScene();
  static uint8_t bee[256], background[256];
  SetFillStyle(SolidFill, 14);
  Bar(0, 0, 8, 8);
  GetImage(0, 0, 8, 8, bee);
  GetImage(100, 100, 108, 108, background);
  int x = 100;
  figures.emplace_back("flight_step", Best([] {}, [&] {
    PutImage(x, 100, background, NormalPut);
    x = x >= 500 ? 100 : x + 4;
    GetImage(x, 100, x + 8, 108, background);
    PutImage(x, 100, bee, OrPut);
  }));

  CloseGraph();
  const char* out = std::getenv("DRAW_BENCH_OUT");
  FILE* f = std::fopen(out ? out : "figures.txt", "w");
  if (!f) return;
  for (const auto& [name, us] : figures) std::fprintf(f, "%s %.2f\n", name.c_str(), us);
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "draw_bench", Body); }
