// Line pictures drawn from vector drawing files: the flower field of the title screen and the
// anatomical drawings of the morphology module.
#pragma once
#include <cstdint>
#include <string_view>

// While 1, a drawing also gets a reduced copy in the frame beside the menu, after which it is 0. Set
// at start-up so that the title drawing gets it; the morphology module clears it.
extern uint8_t ThumbnailPending;

// Colour numbers of the drawing files' palette indexes 0..8. On a two-colour display entries 1..7
// become 1 when a file is drawn, and stay so; in CGA's four colours they become the nearest of those.
extern uint8_t DrawPalette[9];

// Reads DataPath + Name and, when Draw is 1, draws it with its points at
// (trunc(X x XF + X0), trunc(Y x YF + Y0)), where X0 = ScaleX(x0), Y0 = ScaleY(y0),
// XF = xFactor x XScale, YF = yFactor x YScale. The title drawing "butfla.dat" is followed by the
// recorded bees of "a7p5.bin" flying over it until a key or a button. A missing file is a fatal
// input/output error.
void DrawVectorFile(std::string_view name, int x0, int y0, double xFactor, double yFactor, uint8_t draw);
