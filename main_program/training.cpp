// The training simulation: not built yet.
#include "training.h"

void RunTrainingSimulation() {}
void DrawBox(int x, int y, int size, uint8_t colour) {}
