// Opening and closing graphics: the adapter the machine carries, its drivers and modes, the screen's
// size, colours and aspect ratio.
#include <cstring>

#include "private/graph_state.h"
#include "private/machine_services.h"

using namespace gfx;

namespace {
struct AdapterInfo {
  mach::Adapter adapter;
  int16_t bestDriver, bestMode;  // what DetectGraph reports
  int16_t drivers[2];            // the drivers the adapter can show (0: none)
};

// A VGA also shows the EGA modes (the package drives it as an EGA).
constexpr AdapterInfo Adapters[] = {
    {mach::Adapter::VGA, VGA, VGAHi, {VGA, EGA}},
    {mach::Adapter::EGA, EGA, EGAHi, {EGA, 0}},
    {mach::Adapter::CGA, CGA, CGAHi, {CGA, 0}},
    {mach::Adapter::Hercules, HercMono, HercMonoHi, {HercMono, 0}},
};

const AdapterInfo& ThisAdapter() {
  for (const auto& a : Adapters)
    if (a.adapter == mach::M().settings.adapter) return a;
  return Adapters[0];
}

// Driver numbers of the BGI: 1 to 10 name display adapters; this machine carries four of them.
constexpr int16_t LastKnownDriver = 10;
}  // namespace

void gfx::ResetDrawState() {
  const uint16_t max = static_cast<uint16_t>(Screen().colours - 1);
  const int16_t driver = state.driver, result = state.result;
  state = DrawState{};
  state.driver = driver;
  state.result = result;
  state.colour = max;
  state.fillColour = max;
}

void DetectGraph(int16_t& driver, int16_t& mode) {
  const AdapterInfo& a = ThisAdapter();
  driver = a.bestDriver;
  mode = a.bestMode;
}

void InitGraph(int16_t& driver, int16_t& mode, std::string_view) {
  if (driver == Detect) DetectGraph(driver, mode);
  int16_t error = grOk;
  if (driver < 0 || driver > LastKnownDriver) {
    error = grInvalidDriver;
  } else {
    const AdapterInfo& a = ThisAdapter();
    if (driver != a.drivers[0] && driver != a.drivers[1]) error = grNotDetected;
    else if (!mach::SetGraphicsMode(driver, mode)) error = grInvalidMode;
  }
  if (error != grOk) {
    state.result = error;
    driver = error;
    return;
  }
  state.driver = driver;
  state.result = grOk;
  ResetDrawState();
}

int16_t GraphResult() {
  const int16_t r = state.result;
  state.result = grOk;
  return r;
}

void CloseGraph() {
  state.driver = 0;
  if (GraphicsOpen()) mach::SetTextMode();
}

void SetGraphMode(int16_t mode) {
  if (state.driver == 0) {
    state.result = grNoInitGraph;
    return;
  }
  if (!mach::SetGraphicsMode(state.driver, mode)) {
    state.result = grInvalidMode;
    return;
  }
  ResetDrawState();
}

int16_t GetGraphMode() { return Screen().mode; }
int16_t GetMaxX() { return static_cast<int16_t>(Width() - 1); }
int16_t GetMaxY() { return static_cast<int16_t>(Height() - 1); }
uint16_t GetMaxColor() { return static_cast<uint16_t>(Screen().colours - 1); }

// The width of a pixel over its height, times 10000, on a 4:3 monitor; the EGA's 640 x 350 reports
// the value of its own driver.
void GetAspectRatio(uint16_t& xasp, uint16_t& yasp) {
  yasp = 10000;
  const int w = Width(), h = Height();
  if (w == 640 && h == 350) xasp = 7750;
  else xasp = static_cast<uint16_t>(40000 * h / (3 * w));
}

void ClearDevice() {
  if (!GraphicsOpen()) return;
  for (int y = 0; y < Height(); ++y) std::memset(Row(y), 0, static_cast<size_t>(Width()));
  state.cpX = state.cpY = 0;
  mach::DisplayTouched();
}
