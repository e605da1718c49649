// The tone experiment: not built yet.
#include "tone_experiment.h"

void RunToneExperiment() {}
