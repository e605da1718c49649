// Loading and playing the recorded dances.
#include "dance_player.h"

#include "crt.h"
#include "dance_figure.h"
#include "dance_model.h"
#include "flights.h"
#include "kit_state.h"
#include "sociale_files.h"
#include "sociale_state.h"

namespace {

uint8_t FigureBuffer[FigureRecordBytes];

// PathOffset := the start of recording 0..15, or of the round dance. Records lie back to back, each 13
// bytes a leg and 6 more; a file cut short stops at its end, where the player refuses the record and
// names the file.
void SelectRecording(uint8_t recording) {
  const int r = recording == RoundDance ? 16 : recording;
  PathOffset = 0;
  for (int i = 0; i < r && PathOffset < PathBytes; ++i)
    PathOffset = static_cast<uint16_t>(PathOffset + 13 * PathBuffer[PathOffset] + 6);
}

void Play(int x0, int y0, double fx, double fy) {
  Sound(1000);
  Delay(2);
  NoSound();
  PlayFlights({.pause = 0, .useDelay = true, .x0 = x0, .y0 = y0, .fx = fx, .fy = fy});
}

}  // namespace

void LoadDancePaths() {
  const std::string name = ProgramPath.str() + "dirtout.bin";
  RequireDataFile(name, "dirtout.bin", 1);
  ReadPathFile(name, DanceFileBytes);
  DancesLoaded = true;
}

void PlayDance(uint8_t recording, double km, int x0, int y0, double fx, double fy) {
  SelectRecording(recording);
  uint8_t* const file = PathBuffer;
  const uint16_t fileBytes = PathBytes, fileOffset = PathOffset;
  ParsePaths();  // a recording that does not fit in the file is refused here, naming it
  if (recording != RoundDance && SegmentCount >= 5) {
    // The recording gives the sector; the figure danced is built for the distance.
    BuildWaggleFigure(PathBuffer + PathOffset, km, FigureBuffer);
    PathBuffer = FigureBuffer;
    PathBytes = FigureRecordBytes;
    PathOffset = 0;
  }
  const int16_t step = StepSize;
  StepSize = FineStep;
  ParsePaths();
  PreparePaths(x0, y0, fx, fy);
  // Two tours a record: the figure of eight, or the round dance one way and then the other.
  SetFlightDelay(25000.0 / 80 / StepMsFor(km, 2));
  Play(x0, y0, fx, fy);
  StepSize = step;
  PathBuffer = file;
  PathBytes = fileBytes;
  PathOffset = fileOffset;
}

void PlayRecordedDance(uint8_t recording, int x0, int y0, double fx, double fy) {
  SelectRecording(recording);
  Play(x0, y0, fx, fy);
}
