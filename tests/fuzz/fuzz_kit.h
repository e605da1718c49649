// Graphics opened by the kit as APIVOL and sociale open it at start, on a chosen display: the
// configuration record's driver for that display, SetupDisplay, OpenGraphics.
#pragma once
#include "private/machine.h"

void FuzzOpenKitGraphics(mach::Adapter adapter);
