// The distance curve: not built yet.
#include "distance_curve.h"

void VaryDistance() {}
