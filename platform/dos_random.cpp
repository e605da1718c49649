// Random numbers: the generator of Randomize and Random.
#include <ctime>

#include "dos.h"
#include "private/machine_services.h"

namespace {
uint32_t seed = 0;

uint32_t Step() {
  seed = seed * 1664525u + 1013904223u;
  return seed;
}
}  // namespace

void Randomize() {
  const mach::Settings& s = mach::M().settings;
  // A given seed makes the sequence repeatable; the clock is then not read.
  if (s.seedGiven) {
    seed = s.seed;
    return;
  }
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  seed = static_cast<uint32_t>(ts.tv_sec) * 1000003u ^ static_cast<uint32_t>(ts.tv_nsec) ^
         mach::CentisSinceMidnight();
}

uint16_t Random(uint16_t range) {
  // The high half of the product stays below range: a step of 0x80000000 with range 10 gives 5;
  // range 0 gives 0.
  return static_cast<uint16_t>((static_cast<uint64_t>(Step()) * range) >> 32);
}

// Dividing by 2^32 keeps the result below 1.
double Random() { return Step() / 4294967296.0; }
