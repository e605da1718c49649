// The one instance of APIVOL's start-up state.
#include "apivol_state.h"

#include "graph.h"
#include "kit_state.h"

uint8_t QuitRequested = 0;
double FieldScaleX = 0, FieldScaleY = 0;
double AspectRatio = 0;

ScreenMode ThisScreen() { return {"", GetMaxX(), GetMaxY(), AspectRatio, GraphDriver == CGA}; }
