// The pupil's own foraging: the pointer moved over the field, each press on a flower or on the hive
// judged by the rules the recorded foragers showed, trip after trip, until the series is done.
#pragma once
#include <cstdint>

#include "foraging_state.h"

constexpr uint8_t NoFlower = 100;   // FoundSpecies when the press is beside every flower
constexpr uint8_t SeriesEnded = '+';  // LastKey: a trip ended the series
constexpr uint8_t LeaveObservation = 230;  // LastKey: the observation is to be left

// The running trip.
struct ForagingTrip {
  uint8_t FlowersDone = 0;  // flowers rightly foraged, 0..4
  uint8_t AtHive = 0;       // the last press was on the hive, after at least one flower
  uint8_t FoundSpecies = NoFlower;
  uint8_t FoundIndex = 0;   // 1..4, 1 the species' flower nearest to the hive
};

// One series. LastKey then says why it ended: SeriesEnded, LeaveObservation (quit confirmed, or both
// series done), else the last key.
void ForagingExercise(ForagingState& s);

// What lies under screen pixel x, y: the hive (only once a flower has been foraged), or the flower
// of the prepared paths whose hit box holds it (the last one in path then point order), or nothing.
void LocateBee(ForagingTrip& trip, int x, int y);

// The right trip of TripSpecies over the field: hive, its four flowers in order, hive.
void DrawCorrectPath(const ForagingState& s);
