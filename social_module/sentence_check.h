// Judging a sentence of the sentence exercises: which accepted set it belongs to, whether the numbers
// typed in it give the flower's place, and the keys of the demonstration that builds a right one.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "pstring.h"
#include "sentence_tables.h"

constexpr int MaxFragments = 15;

// '*' + the letters of the chosen fragments (1-based numbers) + '*'.
std::string SentenceLetters(const SentenceMode& mode, const uint8_t* chosen, int count);
// The first set 1..setCount whose entries hold `pattern` (a whole sentence "*...*", or its start);
// setCount + 1 when none does.
int SetHolding(const SentenceMode& mode, std::string_view pattern);

// The flower's place as the pupil is to state it, from its offset (dx, dy) from the hive in screen
// pixels and its direction and distance (LocateFromHive): in tenths of a kilometre the abscissa
// (East positive), the ordinate (North positive) and the distance, in tenths of a degree the angle
// from the East and the angle from the North (both counter-clockwise, the North itself 360).
struct FlowerPlace {
  double value[ExpectedCount];
};
FlowerPlace PlaceOfFlower(int dx, int dy, int angle, int distance);

// A number typed after a numeric fragment is within 5 x tolerance tenths of the expected value. A
// fragment left without a number (NaN) is never right.
bool ValueRight(double typed, double expected, int tolerance);

struct SentenceVerdict {
  enum Kind : uint8_t { Right, Incorrect, ReviseAngle, WrongValue } kind;
  int set = 0;                      // the accepted set (setCount + 1 when none)
  ExpectedValue wrong = Abscissa;   // WrongValue: the value that is wrong
  bool final = false;               // Right: the exercise is done (an angle and a distance, or "SOC")
  bool counts = false;              // counts as a wrong sentence
  int scriptNumber = 1;             // "POS": the demonstration nearest to what the pupil built
};
// typed[i]: the number after fragment i (1..15). With angleRequired only the sets of an angle and a
// distance (2 and 3) are accepted.
SentenceVerdict JudgeSentence(const SentenceMode& mode, std::string_view letters, const double* typed,
                              const FlowerPlace& place, bool angleRequired);

// N tenths as the demonstration types them: "-" when negative, the whole part, and a comma and the
// tenth only when it is not 0, as the plan's and the graph's labels write it (35 gives "3,5", -20 "-2",
// -5 "-0,5").
std::string FormatDecimal(int n);

// A demonstration script into keys: a digit n then a key gives n times that key; E is ENTREE (13), B
// the down arrow (80), H the up arrow (72).
void BuildDemoKeys(std::string_view script, PString<255>& keys);
