// The one instance of sociale's own state.
#include "sociale_state.h"

PString<20> ModeArgument;
bool CalibrationRun = false;
ScreenImage TerrainImage;
ScreenImage DanceChartImage;
bool DancesLoaded = false;
bool FirstObservation = true;
