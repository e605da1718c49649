// The model of the dance: where a flower lies from the hive, which of the seventeen recorded dances
// a scout performs for it, and how fast she turns for its distance.
#pragma once
#include <cstdint>

#include "pstring.h"

// The recording of the round dance, shown for a flower near the hive.
constexpr uint8_t RoundDance = 100;
// Flowers nearer than this (pixels, aspect-corrected) get the round dance.
constexpr int RoundDanceDistance = 25;

// Distance in tenths of a kilometre, and five times the turns of the dance per 30 seconds (91: 18.2
// turns at 100 m, 18: 3.6 turns at 6 km). 13 points, 0.1 to 6 km: the curve starts where the scouts
// still dance round (nearer, there is no distance to tell), and holds its first value below it.
struct DancePoint {
  int16_t distance, value;
};
constexpr int DancePoints = 13;
extern const DancePoint DanceTable[DancePoints];
// The same points as screen coordinates of the distance graph (origin (300, 300), 50 pixels a
// kilometre, 10 pixels a turn): x := 5 x distance + 300, y := 300 - 2 x value. Filled by PrepareCurveTable.
struct CurvePointXY {
  int16_t x, y;
};
extern CurvePointXY CurveTable[DancePoints];
void PrepareCurveTable();

// Half the number of turns per 30 seconds for a flower `km` kilometres away, read off DanceTable
// (linear between its points, the last segment extended beyond 6 km).
double TurnsFor(double km);

// Direction (counter-clockwise from the screen's right, in (0, 360]) and distance (pixels, the
// vertical corrected by Aspect, a multiple of 3) of a screen point from the hive. Also sets
// FlightDelay for a flower at that distance, 80 pixels a kilometre.
void LocateFromHive(int x, int y, int& angle, int& distance);

// The dance for a flower at angle and distance with the sun at sunAngle: 0..15, or RoundDance.
uint8_t SectorFor(int angle, int distance, int sunAngle);
// The recording a scout shows for a flower at screen point (x, y): 0..15, or RoundDance.
uint8_t DanceSector(int x, int y);
// r and its two neighbours (0 and 15 are neighbours; the round dance has none among 0..15).
bool SameOrNeighbour(uint8_t chosen, uint8_t r);

// The sun's direction at `hour` for the orientation `letter` ('S', 'E', 'N', 'O'), -360..-1.
int SunAngleFor(char letter, int hour);
// The hour label: "à " + hour + " h", one more space below 10 h (code page 437).
PString<12> HourLabel(int hour);
