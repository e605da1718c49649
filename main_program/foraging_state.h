// What one visit of the foraging observation keeps: the pointer over the field, the series done, the
// species of the trip, the counts of the verdict messages; and where the field stands on the screen.
#pragma once
#include <cstdint>

constexpr int SpeciesCount = 7;     // one recorded forager, and one path of the flight file, per species
constexpr int FlowersPerTrip = 4;   // points 1..4 of a path; point 0 is the hive
constexpr int MessageFamilies = 8;  // counters of the verdict messages, numbered 1..8

struct ForagingState {
  int16_t BeeX = 90, BeeY = 190;  // the pointer, in design coordinates, kept from trip to trip
  uint8_t SeriesDone = 0;         // 0 the free series, 1 the proposed-species series, 2 both done
  uint8_t TripSpecies = 0;        // path index 0..6 of the species foraged
  uint8_t MessageCounters[MessageFamilies] = {};  // counter k at index k - 1
  uint8_t PanelSelection = 1;     // handed to and taken back from the module's panels
  int16_t SavedMouseX = 0, SavedMouseY = 0;
};

// The observation flights and the exercise share one place of the field: file point (px, py) is on
// the screen at (round(px x fx) + x0, round(py x fy) + y0).
struct FieldPlace {
  int x0, y0;
  double fx, fy;
};
FieldPlace ForagingField();
