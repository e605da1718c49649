// The dance model: the flower's place from the hive, the recording for it, the tempo for its distance.
#include "dance_model.h"

#include <cmath>
#include <numbers>

#include "cp437.h"
#include "flights.h"
#include "kit_math.h"
#include "kit_state.h"
#include "terrain.h"

const DancePoint DanceTable[DancePoints] = {{1, 91},  {5, 56},  {10, 45}, {15, 37}, {20, 33}, {25, 29}, {30, 26},
                                            {35, 25}, {40, 23}, {45, 22}, {50, 20}, {55, 19}, {60, 18}};
CurvePointXY CurveTable[DancePoints];

void PrepareCurveTable() {
  for (int i = 0; i < DancePoints; ++i)
    CurveTable[i] = {static_cast<int16_t>(5 * DanceTable[i].distance + 300),
                     static_cast<int16_t>(300 - 2 * DanceTable[i].value)};
}

double TurnsFor(double km) {
  const double v = km * 10;
  // i: the point before the first one at or beyond v (the last segment when v lies beyond them all).
  int i = DancePoints - 1;
  for (int j = 0; j < DancePoints; ++j)
    if (DanceTable[j].distance >= v) {
      i = j;
      break;
    }
  if (i == 0) return DanceTable[0].value / 10.0;
  --i;
  const DancePoint a = DanceTable[i], b = DanceTable[i + 1];
  const double f = (v - a.distance) / (b.distance - a.distance);
  return (f * (b.value - a.value) + a.value) / 10.0;
}

void LocateFromHive(int x, int y, int& angle, int& distance) {
  const double dx = (x - HiveX) / 3.0, dy = (y - HiveY) / Aspect / 3.0;
  distance = static_cast<int>(Round(std::sqrt(dx * dx + dy * dy))) * 3;
  SetFlightDelay(TurnsFor(distance / 80.0));
  if (x == HiveX) {
    angle = y < HiveY ? 90 : 270;
    return;
  }
  const int b = static_cast<int>(Round(std::atan((HiveY - y) / ((HiveX - x) * Aspect)) * 180 / std::numbers::pi));
  if (x > HiveX) angle = b < 0 ? -b : 360 - b;
  else angle = 180 - b;
}

uint8_t SectorFor(int angle, int distance, int sunAngle) {
  // The waggle run makes with the top of the comb the angle that the flower makes with the sun; each
  // sector runs from 22.5k - 12 to just below 22.5k + 10.5 degrees.
  int v = angle - sunAngle + 90 + 12;
  while (v > 360) v -= 360;
  int k = static_cast<int>(Trunc(v * 16 / 360.0));
  if (k >= 16) k = 15;
  if (distance < RoundDanceDistance) return RoundDance;
  return static_cast<uint8_t>(k);
}

uint8_t DanceSector(int x, int y) {
  int angle = 0, distance = 0;
  LocateFromHive(x, y, angle, distance);
  return SectorFor(angle, distance, DanceState.SunAngle);
}

bool SameOrNeighbour(uint8_t chosen, uint8_t r) {
  if (r == RoundDance) return chosen == RoundDance;
  if (chosen > 15) return false;
  return chosen == r || chosen == (r + 1) % 16 || chosen == (r + 15) % 16;
}

int SunAngleFor(char letter, int hour) {
  const size_t at = std::string_view("SENO").find(letter);
  const int position = at == std::string_view::npos ? 1 : static_cast<int>(at) + 1;
  int s = 15 * hour + 90 * position;
  if (s > 360) s -= 360;
  return -s;
}

PString<12> HourLabel(int hour) {
  PString<12> label = "à "_cp;
  label += std::to_string(hour);
  label += " h";
  if (hour < 10) label += ' ';
  return label;
}
