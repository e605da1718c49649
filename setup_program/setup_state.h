// The program-wide state of the set-up program.
#pragma once
#include <cstdint>
#include <string>

#include "config_layout.h"
#include "pstring.h"

// The 256-byte image of par_ab.dat (config_layout.h); before the file is read it holds the text
// "/CARTE" when the adaptation was asked for (byte 0 its length).
extern uint8_t ConfigRecord[ConfigBytes];
extern PString<255> DataPath;
extern int16_t GraphDriver, GraphMode;
extern int16_t DriverInUse;
extern double XScale, YScale;

// Line, body, fill and pattern colours of the pictures, per driver.
struct HiveColourSet {
  uint8_t line, body, fill, pattern;
};
extern HiveColourSet HiveColours;

int TruncX(double v);  // design x to screen, truncated
int TruncY(double v);

bool ConfigHoldsCarte();  // the record still holds the text "/CARTE"
