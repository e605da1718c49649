// The scene of every dance screen: the comb at the left, and at the right the terrain seen from above
// with the hive at its centre, the four cardinal letters on a circle round it, the sun on the same
// circle and the hour of the day.
#pragma once
#include <cstdint>
#include <string_view>

// Angles are whole degrees counter-clockwise from the screen's right.
struct DanceStateRecord {
  char Orientation;       // 'S', 'E', 'N' or 'O': the cardinal direction at the top of the terrain
  uint8_t Hour;           // 5..20 (6..20 when drawn at random)
  int16_t SunAngle;       // direction of the sun from the hive: 90 before any sun is drawn, then -360..-1
  int16_t SunX, SunY;     // top left of the sun image
  int16_t TerrainRadius;  // radius of the compass circle in pixels
  int16_t PlaceX, PlaceY; // the flower mark being placed
};
extern DanceStateRecord DanceState;

// The cardinal letters counter-clockwise, three times over.
constexpr std::string_view Compass = "SENOSENOSENO";

// Orientation 'S', hour 12, sun angle 90, the sun image at (1, 1).
void ResetDanceState();
// Sets TerrainRadius and draws the hour and the four letters, `letter` at the top.
void DrawCompass(char letter);
// The label "à H h" above the terrain.
void ShowHour();
// Moves the sun to its place at `hour` for the orientation `letter` and sets SunAngle.
void PlaceSun(char letter, int hour);

// The scene every dance exercise starts from: cleared screen, orientation 'S' at 12 h, the title box,
// the comb picture at design y `terrainY` (117, or 125 under the dance chart), the framed hive, the
// compass and, when the sun is always shown (byte 7 'O'), the sun.
void DrawDanceScene(std::string_view title, int terrainY);
