// What the experiments menu, the experiment modules and the four-box test pass between them.
#pragma once
#include <cstdint>

#include "pstring.h"

// 1 while the trained bees still have their antennae: set before each experiment module.
extern uint8_t AntennaeIntact;
// "EX" during the ablation experiment, "CH" during the shock test, empty otherwise.
extern PString<2> AblationContext;
