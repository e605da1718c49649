// Recorded bee flights: the path records of the flight files, their legs turned into screen lines,
// the flower field they belong to, and the player that moves up to seven bees along them.
//
// A path record, at PathOffset in PathBuffer: byte 0 the legs per bee n (1 to 25 in a flight file;
// the tables hold more, for the dances that sociale builds for a distance), byte 1 the bees k
// (1 to 7), then 13-byte waypoints: X and Y (unsigned 16-bit, high byte first), pose, slope x 128,
// intercept (high byte first), two reserved bytes, along-x, backward and subtract flags. Bee b flies
// the waypoints b x n .. b x n + n, consecutive bees sharing the boundary one; of the very last
// waypoint only X and Y are stored, so a record takes 2 + 13 x n x k + 4 bytes.
#pragma once
#include <cstdint>
#include <string_view>

#include "pstring.h"

constexpr int MaxBees = 7;         // bees of a record
constexpr int MaxLegs = 160;       // legs of a bee in the tables
constexpr int PathFileBytes = 999; // what LoadPathFile reads of a flight file at most

// --- The record being played

extern uint8_t* PathBuffer;        // the current flight file, allocated by the program
extern uint16_t PathOffset;        // the record to play inside PathBuffer
// What a record may be read from: the bytes of PathBuffer that the last read filled, and the file
// they came from (named when a record does not fit in them).
extern uint16_t PathBytes;
extern PString<80> PathFileName;

extern uint8_t SegmentCount, BeeCount;

// x, y and the leg's intercept; after PreparePaths x and y are screen coordinates.
struct PathPoint {
  uint16_t x, y, intercept;
};
extern PathPoint Waypoints[MaxBees][MaxLegs + 2];
// The line of each leg: |slope| x 128, the bee image, and how a step advances on it.
extern uint8_t LegSlope[MaxBees][MaxLegs + 1];
extern uint8_t LegPose[MaxBees][MaxLegs + 1];
extern bool LegAlongX[MaxBees][MaxLegs + 1];    // the leg advances along x (else along y)
extern bool LegBackward[MaxBees][MaxLegs + 1];  // towards smaller coordinates
extern bool LegSubtract[MaxBees][MaxLegs + 1];  // the intercept is subtracted

// --- The bees on the screen

struct BeePoint {
  int16_t x, y;
};
extern uint8_t CurrentLeg[MaxBees];
extern BeePoint BeePos[MaxBees];    // top left of the 9 x 9 pixels of the bee (BeeBackground, sprites.h)
extern uint8_t WaitSteps[MaxBees];  // steps before the bee moves again
extern uint8_t BlockedBy[MaxBees];  // one bit per bee that came too close; the bee stays put
extern bool PoseToggle[MaxBees];    // which wing position the next step shows

// --- How a show runs

extern uint16_t FlightDelay;     // milliseconds waited per step
extern int16_t ArriveDistance;   // a bee this near (|dx| + |dy|) to its waypoint has reached it
// 10 in ordinary use: the first stop event ends the show. Below 10 the show counts stop events up to
// 10 under the notice "Patientez quelques secondes" (the timing calibration).
extern uint8_t FlightCounter;
extern bool KeyStop;             // a waiting key stops the show (set whenever a bee ends its tour)

struct TimeOfDay {
  uint16_t hour, minute, second, hundredths;
};
extern TimeOfDay FlightStartTime;  // when a counted show began

// --- Operations

// Reads up to maxBytes of the file fullName into PathBuffer (a shorter file is accepted) and notes
// PathBytes and PathFileName. Input/output errors are fatal.
void ReadPathFile(std::string_view fullName, uint16_t maxBytes);
// The flight file DataPath + name, at most PathFileBytes of it.
void LoadPathFile(std::string_view name);

// FlightDelay := StepDelay(speed), never below 0: on a machine whose drawing time exceeds the step
// the flights go at full speed instead of waiting a negative delay.
void SetFlightDelay(double speed);

// Decodes the record at PathOffset into SegmentCount, BeeCount and the per-bee tables; every
// PoseToggle becomes true. A record whose counts exceed the tables, or that does not lie within the
// bytes read, stops the program with a fatal run-time error naming the file.
void ParsePaths();
// Maps the waypoints to the screen, (x, y) going to (round(x x fx) + x0, round(y x fy) + y0), and
// computes the line of each leg; every tour then ends at bee 0's first point.
void PreparePaths(int x0, int y0, double fx, double fy);

// The hive symbol at x, y; with frame, the dotted frame of the field round it.
void DrawHive(int x, int y, bool frame);
// One flower of kind 0..6 in the current colour (kind 0, or plain, the plain yellow mark), with its
// green stem.
void DrawFlower(int kind, int x, int y, bool plain);
// The frame, the hive and the 28 flowers of the prepared paths (seven bees of five legs: the hive,
// four flowers of the bee's species, the hive).
void DrawField(int x0, int y0, double fx, double fy, bool plain);

// How a record is played and where, named at the call site:
//   PlayFlights({.pause = 15, .useDelay = true, .withField = true, .x0 = 80, .y0 = 40, .fx = 1.5, .fy = 1.5});
struct FlightShow {
  uint8_t pause = 0;       // steps a bee waits at each waypoint
  bool useDelay = false;   // each step waits FlightDelay
  bool withField = false;  // the field of flowers drawn first
  int x0 = 0, y0 = 0;      // screen offset of the record's coordinates
  double fx = 1, fy = 1;   // and their factors
};

// The delays that bee b waits on its prepared leg s, moving StepSize pixels a step (the step that
// reaches the waypoint waits none), and on all its legs: a show of one bee and no pause lasts
// TourDelays FlightDelay a tour.
int LegDelays(int b, int s);
int TourDelays(int b);

// Plays the record at PathOffset until a key or a mouse button stops it (ParsePaths, PreparePaths,
// and the field first when withField). At each waypoint a bee waits about `pause` steps; with
// useDelay each step waits FlightDelay. Leaves the screen as it was apart from the field, and LastKey
// the stopping key (13 the left button, 27 the right one).
void PlayFlights(const FlightShow& how);
