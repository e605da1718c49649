// The seventeen recorded dances of dirtout.bin and their playback on the comb.
//
// dirtout.bin holds 17 single-bee path records back to back from byte 0: records 0 to 15 waggle
// dances whose straight run points in sector k (k x 22.5 degrees counter-clockwise from the screen's
// right, 4 straight up), record 16 the round dance. Their coordinates are those of the comb picture.
#pragma once
#include <cstdint>

constexpr int DanceFileBytes = 3500;  // what LoadDancePaths reads at most, the size of PathBuffer

// ProgramPath + "dirtout.bin" into PathBuffer (a shorter file is accepted); DancesLoaded := true. A
// missing file stops the program with a French line naming it.
void LoadDancePaths();
// Plays the dance for a flower km away: for recording 0..15 the figure of eight of that sector built
// for the distance (dance_figure.h), for RoundDance the recorded round dance, each in small steps at
// the pace that gives 2 x TurnsFor(km) tours per 30 seconds (FlightDelay is set here), at offset
// (x0, y0) and factors (fx, fy). LastKey holds the key that stopped it.
void PlayDance(uint8_t recording, double km, int x0, int y0, double fx, double fy);
// Plays recording 0..15, or the round dance, as recorded, at the pace FlightDelay and the step
// StepSize that the caller has set (the timing calibration).
void PlayRecordedDance(uint8_t recording, int x0, int y0, double fx, double fy);
