// The page's host controls on the machine's clock: the page's pause and fast forward (its buttons
// and keys, web/page/controls.js), followed at each look at the page's input, whichever program of
// the chain runs. The page wakes a waiting program when they change.
#include <emscripten.h>

#include <algorithm>

#include "private/machine_services.h"
#include "web_input.h"

namespace mach::web {

namespace {
// clang-format off
// The page's pace: bit 0 paused, the other bits the rate (1 the machine's own pace).
EM_JS(int, PagePace, (), {
  return Module.apivol.pace ? Module.apivol.pace() : 2;
});
// clang-format on
}  // namespace

void FollowPagePace() {
  const int pace = PagePace();
  const bool paused = (pace & 1) != 0;
  const uint32_t rate = static_cast<uint32_t>(std::max(pace >> 1, 1));
  const Clock& c = M().clock;
  if (paused != ClockPaused() || rate != std::max<uint32_t>(c.rate.load(std::memory_order_relaxed), 1))
    SetClockPace(paused, rate);
}

}  // namespace mach::web
