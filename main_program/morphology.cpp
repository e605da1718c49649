// The morphology module: not built yet, the menu entry comes straight back.
#include "morphology.h"

void RunMorphology() {}
