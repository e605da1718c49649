// Loading and playing the recorded dances.
#include "dance_player.h"

#include "crt.h"
#include "dance_model.h"
#include "flights.h"
#include "kit_state.h"
#include "sociale_files.h"
#include "sociale_state.h"

void LoadDancePaths() {
  const std::string name = ProgramPath.str() + "dirtout.bin";
  RequireDataFile(name, "dirtout.bin", 1);
  ReadPathFile(name, DanceFileBytes);
  DancesLoaded = true;
}

void PlayDance(uint8_t recording, int x0, int y0, double fx, double fy) {
  const int r = recording == RoundDance ? 16 : recording;
  // Records lie back to back, each 13 bytes a leg and 6 more; a file cut short stops at its end, where
  // the player refuses the record and names the file.
  PathOffset = 0;
  for (int i = 0; i < r && PathOffset < PathBytes; ++i)
    PathOffset = static_cast<uint16_t>(PathOffset + 13 * PathBuffer[PathOffset] + 6);
  Sound(1000);
  Delay(2);
  NoSound();
  PlayFlights({.pause = 0, .useDelay = true, .x0 = x0, .y0 = y0, .fx = fx, .fy = fy});
}
