// The figure a scout dances for a flower at a given distance, and the pace that makes it beat at the
// rate of the dance curve.
//
// One tour is one waggle run and the return to its start: the figure of eight is two tours, the run
// once with the return on the left, once with the return on the right (in the round dance one circle).
// The curve gives 2 x TurnsFor(km) tours per 30 seconds. As a real dancer does, the scout keeps her
// waggle rate whatever the distance: every swing of the run lasts the same time, and a farther flower
// gets more swings (a longer run), the return growing a little with it.
#pragma once
#include <cstdint>

// Seconds of one tour for a flower km away: 30 / (2 x TurnsFor(km)).
double TourSeconds(double km);

// The figure of eight for a flower km away, built on the recorded figure of its sector (its centre,
// the direction of its run and the side of its first return), as a path record of one bee written to
// `out` (at least FigureRecordBytes bytes). Coordinates are those of the comb picture.
// The record holds, for each tour, the legs of the run (its swings) and then ReturnLegs legs of the
// return.
constexpr int FigureRecordBytes = 2 + 13 * 160 + 4;
constexpr int ReturnLegs = 5;
void BuildWaggleFigure(const uint8_t* recorded, double km, uint8_t* out);

// What a built figure gives for the pace on the screen: after ParsePaths and PreparePaths of a record,
// the milliseconds a step must wait so that its `tours` tours last tours x TourSeconds(km).
double StepMsFor(double km, int tours);
