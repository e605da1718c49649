// The DOS time of day, read from the machine clock.
#include "dos.h"
#include "private/machine_services.h"

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths) {
  const uint32_t centis = mach::CentisSinceMidnight();
  hundredths = static_cast<uint16_t>(centis % 100);
  second = static_cast<uint16_t>(centis / 100 % 60);
  minute = static_cast<uint16_t>(centis / 6000 % 60);
  hour = static_cast<uint16_t>(centis / 360000);
}
