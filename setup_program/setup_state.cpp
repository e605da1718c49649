// The program-wide state of the set-up program.
#include "setup_state.h"

#include <cstring>

// Keeps the shared configuration and display state, and scales design coordinates by it.
uint8_t ConfigRecord[ConfigBytes];
PString<255> DataPath;
int16_t GraphDriver = 0, GraphMode = 0;
int16_t DriverInUse = 0;
double XScale = 1.0, YScale = 1.0;
HiveColourSet HiveColours{};

// Cuts toward zero: 3 at scale 1.5 gives 4.
int TruncX(double v) { return static_cast<int>(v * XScale); }
int TruncY(double v) { return static_cast<int>(v * YScale); }

// The length must match too, so longer text starting with "/CARTE" fails.
bool ConfigHoldsCarte() { return ConfigRecord[CfgLength] == 6 && std::memcmp(ConfigRecord + 1, "/CARTE", 6) == 0; }
