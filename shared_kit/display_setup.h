// The mapping of the 640 x 350 design space onto the screen, the colours of the display, and the
// opening of graphics with the configured driver.
#pragma once

// Design coordinates to screen coordinates (rounded).
int ScaleX(int x);
int ScaleY(int y);
// Fills the colour slots and display parameters for GraphDriver (and GraphMode) and computes
// Aspect, XScale, YScale, HiveX, HiveY.
void SetupDisplay();
// Opens graphics with the configured driver and recomputes Aspect, XScale, YScale.
void OpenGraphics();
