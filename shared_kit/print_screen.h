// A hard copy of the graphics screen on the dot-matrix printer of LPT1 (ESC/P bit images).
#pragma once

// Prints the screen in 44 bands of 8 pixel rows, one printer column a screen column. Nothing happens
// without a printer. ESC pressed during the printing stops it after the current band.
void PrintScreen();
