// The machine clock and the heartbeat of every wait (first version: virtual time only).
#include <unistd.h>

#include "hooks.h"

namespace mach {

uint64_t NowUs() { return M().clock.nowUs; }

uint32_t CentisSinceMidnight() {
  const uint64_t centis = M().settings.startCentis + M().clock.nowUs / 10000;
  return static_cast<uint32_t>(centis % (24u * 3600u * 100u));
}

void Poll() {
  ScriptPump();
  BackendPump();
  Clock& c = M().clock;
  if (++c.pollsSinceDelay > 4) c.nowUs += 1000;
}

void Sleep(uint32_t ms) {
  Clock& c = M().clock;
  c.pollsSinceDelay = 0;
  c.nowUs += static_cast<uint64_t>(ms) * 1000;
  c.lastDelayUs = c.nowUs;
  ScriptPump();
  BackendPump();
}

}  // namespace mach
