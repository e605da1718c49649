// The displays the programs draw on, as the programs see them: GetMaxX, GetMaxY, the aspect ratio
// Xasp / Yasp of the mode, and whether it is the CGA (whose boxes and marks are drawn a little apart).
// The scenes are designed on 640 x 350; a design length is scaled by GetMaxX / 640, GetMaxY / 350.
#pragma once

struct ScreenMode {
  const char* name;
  int maxX, maxY;
  double aspect;
  bool cga;
};

inline constexpr ScreenMode ScreenModes[] = {{"EGA", 639, 349, 7750 / 10000.0, false},
                                             {"CGA", 319, 199, 8333 / 10000.0, true},
                                             {"Hercules", 719, 347, 6444 / 10000.0, false}};

// The factors from design units to the screen's pixels.
inline double DesignXScale(const ScreenMode& m) { return m.maxX / 640.0; }
inline double DesignYScale(const ScreenMode& m) { return m.maxY / 350.0; }
