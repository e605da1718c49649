// Hot zones of the bracketed words of a boxed text.
#include "hot_zones.h"

#include "click_sound.h"
#include "kit_state.h"

namespace {
uint8_t ZoneKey(std::string_view inside, char first) {
  // ENTREE is tested first, so brackets holding both words answer 13.
  if (inside.find("ENTREE") != std::string_view::npos) return 13;
  if (inside.find("ESC") != std::string_view::npos) return 27;
  return static_cast<uint8_t>(first);
}
}  // namespace

void BuildHotZones(int x, int y, std::string_view shown) {
  HotZoneCount = 0;
  const size_t len = shown.size();
  // Positions are 1-based, as the text is drawn: character i starts at x + 8 (i - 1).
  auto at = [&](size_t i) { return shown[i - 1]; };
  for (size_t i = 1; i <= len; ++i) {
    if (at(i) != '(') continue;
    const size_t open = i;
    size_t close = 0;
    // A space ends the group only after a ')', so "(A B)-C" stays one zone; the outer loop then
    // resumes past the character where i stopped.
    while (true) {
      if (at(i) == ')') close = i;
      if ((close != 0 && at(i) == ' ') || i == len) break;
      ++i;
    }
    // Without a ')' all the rest counts as inside; open, being 1-based, is already the 0-based
    // index of the character after '('.
    const size_t insideEnd = close != 0 ? close : len + 1;
    const std::string_view inside = shown.substr(open, insideEnd - open - 1);
    const char first = open < len ? at(open + 1) : '\0';
    if (HotZoneCount < MaxHotZones) {
      // For "(ESC)-quitter" at x = 8, open is 1 and i ends at 13, giving x1 = 8 and x2 = 112.
      HotZones[HotZoneCount++] = HotZone{static_cast<int16_t>(x + 8 * static_cast<int>(open - 1)),
                                         static_cast<int16_t>(y - 3),
                                         static_cast<int16_t>(x + 8 * static_cast<int>(i)),
                                         static_cast<int16_t>(y + 13), ZoneKey(inside, first)};
    }
  }
}

uint8_t ZoneKeyAt() {
  uint8_t key = 0;
  for (int i = 0; i < HotZoneCount && i < MaxHotZones; ++i) {
    const HotZone& z = HotZones[i];
    // x2 is excluded because a following group can start on that very pixel.
    if (z.x1 <= MouseX && MouseX < z.x2 && z.y1 <= MouseY && MouseY < z.y2) {
      key = z.key;
      ClickSound();
    }
  }
  return key;
}
