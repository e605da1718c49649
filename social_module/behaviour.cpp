// The observation of the scout: not built yet.
#include "behaviour.h"

void ObserveBehaviour() {}
