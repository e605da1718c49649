// The program-wide state of sociale: one instance, set at start and kept for the whole run.
#pragma once
#include <cstdint>

#include "pstring.h"
#include "screen_images.h"

extern PString<20> ModeArgument;  // the second command-line argument, upper-cased; empty when absent
extern bool CalibrationRun;       // this run only measures the timing and writes the launcher

// The comb and the apiary at the left of every dance screen (ruche.map), and the chart of the sixteen
// dances (ronds.map, not read while a recalibration is pending).
extern ScreenImage TerrainImage;
extern ScreenImage DanceChartImage;

// True while PathBuffer holds the dance recordings of dirtout.bin; a module that loads other flights
// into the buffer clears it, and the menu loads the dances again before the next dance exercise.
extern bool DancesLoaded;

// The observation of the scout has not run yet since the program started.
extern bool FirstObservation;
