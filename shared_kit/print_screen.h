// A hard copy of the graphics screen on the dot-matrix printer of LPT1 (ESC/P bit images).
#pragma once

// Prints the whole screen in bands of 8 pixel rows (44 on EGA and Hercules, 25 on CGA), one printer
// column a screen column, inked as print_ink.h says. Nothing happens without a printer. ESC pressed
// during the printing stops it after the current band.
void PrintScreen();
