// How far the training has gone: the baits as they stand, the table of the states that move the bees
// on from one stage to the next, and the flight that a release shows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pstring.h"

// The baits: one two-letter code per object present, always in the order rose, honey, sugar: R, M or
// S followed by D (in the box) or H (outside). Empty: no bait. "RDMHSD" = rose in the box, honey
// outside, sugar in the box.
extern PString<6> BaitState;

constexpr int StageCount = 9;
constexpr uint8_t LastStage = 7;
constexpr uint8_t TrainedStage = 5;  // from this stage on the bees count as trained
// Entry s + 1 lists, as "*" + state + "*", the states that move the bees from stage s to s + 1; the
// first state of entry s names the flights of stage s. Entry 8 never matches: stage 7 is the last.
extern const char* const StageTable[StageCount];

// The stage after a release with the baits of BaitState, and the name of the flight file to play
// (without ".bin"): the first state of the new stage's entry, then "1" when the stage changed (bees
// that have just learnt) or "2" when it did not (bees that repeat).
std::string EvaluateRelease(uint8_t& stage);
// Every name that EvaluateRelease can give, stage by stage.
std::vector<std::string> TrainingFlightNames();
