// The experiment modules: not built yet, each menu entry comes straight back.
#include "experiment_modules.h"

void RunSmellModule() {}
void RunSightModule() {}
void RunSmellSightModule() {}
void RunAblationModule() {}
