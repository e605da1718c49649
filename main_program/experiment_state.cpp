// The one instance of the state shared by the experiments.
#include "experiment_state.h"

uint8_t AntennaeIntact = 0;
PString<2> AblationContext;
