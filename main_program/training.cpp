// The training simulation: not built yet (the box drawer is in training_box.cpp).
#include "training.h"

void RunTrainingSimulation() {}
