// Where the picture goes in the window: the 4:3 shape of the original monitor, centred, black around
// it. Stretched (the default), it is the largest 4:3 area of the window; in whole multiples (Alt+E),
// it is as wide as the largest whole multiple of the mode's width that fits, so that every column of
// the PC's screen is as wide as every other.
#include <algorithm>

#include "host_controls.h"
#include "private/machine_services.h"
#include "window_output.h"

namespace mach::window {

SDL_Rect Area(int w, int h) {
  int aw = w, ah = w * 3 / 4;
  if (ah > h) {
    ah = h;
    aw = h * 4 / 3;
  }
  if (IntegerScaling()) {
    const Display& d = M().display;
    const int native = d.graphics ? d.width : 640;
    if (const int k = native > 0 ? aw / native : 0; k >= 1) {
      aw = k * native;
      ah = aw * 3 / 4;
    }
  }
  return SDL_Rect{(w - aw) / 2, (h - ah) / 2, aw, ah};
}

}  // namespace mach::window
