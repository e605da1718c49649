// The four-box bench's state for one call, and the rules that change it: the bait put on a box and
// taken away, boxes exchanged or replaced, a box painted, the antennae cut, and the name of the
// recorded flight that a release plays. Nothing here draws; the bench's screens call these rules and
// show what changed.
//
// A position is a place in the row (1 to 4, left to right); a number is the label a box carries
// (BoxNumbers of the kit, 1, 2, 3, 4 at the start). Arrays are indexed by position - 1.
#pragma once
#include <cstdint>
#include <string>

// How the bench runs: the smell checks (TD) and experiments (EXP) on boxes, the blue papers (EV,
// also the shock test), the painted box of smell or sight (OV), the mint-trained bees on thyme papers
// (AA, also the ablation experiment).
enum class BenchMode : uint8_t { TD, EXP, EV, OV, AA };

extern BenchMode BoxTestMode;
extern uint8_t BaitAt[4];          // the bait is at this position now
extern uint8_t SmellAt[4];         // the box or paper here has held the bait and smells of it
extern uint8_t PaintedNumber;      // OV: the number of the painted box, 100 none
extern uint8_t PaintTrained;       // OV: at the last release the painted box smelled, alone
extern uint8_t ColourTrained;      // EV: the bees are trained to the blue paper
extern uint8_t ColourReleases;     // EV: releases since ColourTrained
extern uint8_t NewPaperPending;    // EV: a new paper was asked for once the bees were trained
extern uint8_t AblationReleases;   // AA: releases with intact antennae whose flight went to a paper

constexpr uint8_t NoPaint = 100;

// Numbers 1 to 4 in order, nothing placed, nothing smelling, every flag cleared, no box painted.
void ResetBench(BenchMode mode);
// The position (1..4) of the box carrying `number`, 0 when no box carries it (a number outside 1..4).
int PositionOf(int number);

// The bait on the box carrying `number` only (it smells from now on); nothing for another number.
void PlaceBait(int number);
// The bait taken away from every box; the smell stays.
void TakeBaitAway();
// The boxes carrying a and b change places, with their bait and their smell.
void ExchangeBoxes(int a, int b);
// A new box in place of the one carrying `number`: no bait, no smell (once the bees are trained to
// the blue paper, the smell stays until fresh bees come), no paint. Returns its position, 0 for a
// number outside 1..4.
int ReplaceBox(int number);
// The box carrying `number` is the painted one from now on (OV); nothing for another number.
void PaintBox(int number);
// The antennae cut (AntennaeIntact 1) or fresh trained bees taken (AntennaeIntact 0): fresh bees
// know nothing of the boxes yet, and new papers lose the smell they were waiting to lose.
void SwapAntennae();

// "R7", then the last position holding the bait if any, then every other position that smells:
// R713 is the bait at position 1 and an empty box that smells at position 3.
std::string ComposeResultName();
// The flight of a release, without ".bin", as the bees trained so far answer the bench as it stands;
// notes what the release taught them (ColourTrained, PaintTrained, the counts).
std::string ReleaseName();
