// The rose, the honey and the sugar of the training simulation, in the box or beside it.
#pragma once
#include <string_view>

// Draws each object where the state (a BaitState) puts it, and erases it from its other place; an
// object absent from the state is erased from both.
void DrawBaits(std::string_view state);
