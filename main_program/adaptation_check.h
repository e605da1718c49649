// The check that the package was adapted to this machine's display, and the two-drive notice.
#pragma once
#include <cstdint>

// True when a configuration made for driver `configured` can run on the display that DetectGraph
// reports as `detected`: Hercules only with Hercules, CGA only with CGA, EGA and VGA with anything
// but CGA.
bool DriverFits(int16_t detected, int16_t configured);

// Reads par_ab.dat and sets the display up; on a display the package was not adapted to, or when a
// two-drive user does not confirm, writes the reason on the text screen and sets QuitRequested.
void CheckAdaptation();
