// The PC speaker as the console drives it: Sound and NoSound.
#include <string>

#include "crt.h"
#include "private/machine_services.h"

void Sound(uint16_t hz) {
  mach::M().soundHz = hz;
  mach::SpeakerChanged();
  mach::Trace("sound", std::to_string(hz));
}

void NoSound() {
  if (mach::M().soundHz == 0) return;  // already silent: nothing changes
  mach::M().soundHz = 0;
  mach::SpeakerChanged();
  mach::Trace("nosound", {});
}
