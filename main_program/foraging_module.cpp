// The foraging module: not built yet, the menu entry comes straight back.
#include "foraging_module.h"

void RunForagingModule() {}
