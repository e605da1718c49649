// The judgement of a sentence and the demonstrations.
#include "sentence_check.h"

#include <cmath>
#include <cstdlib>

#include "cp437.h"
#include "key_codes.h"
#include "kit_math.h"
#include "kit_state.h"
#include "sentence_plan.h"

// Turns the chosen fragments into a starred string of letters, looks it up among the accepted sets
// and, for a position sentence, compares the typed numbers with the flower's place in tenths.
// PlaceOfFlower must have filled that place beforehand. The last two functions serve the
// demonstration, formatting its numbers and expanding its script into key codes.
std::string SentenceLetters(const SentenceMode& mode, const uint8_t* chosen, int count) {
  std::string s = "*";
  for (int i = 0; i < count; ++i)
    if (chosen[i] >= 1 && chosen[i] <= mode.fragmentCount) s += mode.fragments[chosen[i] - 1].letter;
  return s + "*";
}

int SetHolding(const SentenceMode& mode, std::string_view pattern) {
  for (int k = 0; k < mode.setCount; ++k)
    if (mode.sets[k].find(pattern) != std::string_view::npos) return k + 1;
  return mode.setCount + 1;
}

FlowerPlace PlaceOfFlower(int dx, int dy, int angle, int distance) {
  FlowerPlace p{};
  // Rounding to whole tenths means PlaceFlower's later cast to int drops nothing.
  p.value[Abscissa] = static_cast<double>(Round(dx * Aspect / YScale));
  p.value[Ordinate] = static_cast<double>(-Round(dy / YScale));
  p.value[AngleFromEast] = 10.0 * angle;
  const int north = angle - 90;
  // Angle 30 gives -60, then 300, stored as 3000; angle 90 gives 0, stored as 3600.
  p.value[AngleFromNorth] = 10.0 * (north <= 0 ? north + 360 : north);
  p.value[FlowerDistance] = distance * 10.0 / RingPixels;
  return p;
}

bool ValueRight(double typed, double expected, int tolerance) {
  return std::fabs(typed * 10 - expected) < 5.0 * tolerance;
}

SentenceVerdict JudgeSentence(const SentenceMode& mode, std::string_view letters, const double* typed,
                              const FlowerPlace& place, bool angleRequired) {
  SentenceVerdict v{SentenceVerdict::Incorrect};
  v.set = SetHolding(mode, letters);
  const bool known = v.set <= mode.setCount;
  if (!mode.compared) {  // "SOC": one set of right sentences, and the right shapes with wrong pairs
    if (known) {
      v.kind = SentenceVerdict::Right;
      v.final = true;
    } else if (mode.wrongPairs.find(cp437::Upper(letters)) != std::string_view::npos) {
      // "*AcBCDAEBe*" is no accepted entry, but its upper case is in wrongPairs; counts stays
      // false, so this brings no demonstration nearer.
      v.kind = SentenceVerdict::ReviseAngle;
    } else {
      v.counts = true;
    }
    return v;
  }
  const bool angleSet = v.set == 2 || v.set == 3;
  if (!known || (angleRequired && !angleSet)) {
    v.counts = true;
    // The star and first four letters pick the demonstration: "*ADIH" is first found in set 2.
    const int near = SetHolding(mode, letters.substr(0, 5));
    v.scriptNumber = near <= mode.setCount ? near : 1;
    return v;
  }
  v.scriptNumber = v.set;
  for (const ComparedValue& c : mode.compared[v.set - 1]) {
    if (!ValueRight(typed[c.fragment], place.value[c.expected], c.tolerance)) {
      v.kind = SentenceVerdict::WrongValue;
      v.wrong = c.expected;
      v.counts = true;
      return v;
    }
  }
  v.kind = SentenceVerdict::Right;
  v.final = angleSet;
  return v;
}

std::string FormatDecimal(int n) {
  std::string s = n < 0 ? "-" : "";
  const int a = std::abs(n);
  // Dividing the absolute value keeps the sign of -5, whose whole part is 0.
  s += std::to_string(a / 10);
  if (a % 10 != 0) s += "," + std::to_string(a % 10);
  return s;
}

void BuildDemoKeys(std::string_view script, PString<255>& keys) {
  keys = "";
  int repeat = 1;
  for (const char c : script) {
    if (c < 'A') {
      // The count is a single digit, used by the next key only: "5BE" gives five downs and one
      // ENTREE.
      repeat = c - '0';
      continue;
    }
    const uint8_t key = c == 'E' ? KeyEnter : c == 'B' ? KeyDown : KeyUp;
    for (int i = 0; i < repeat; ++i) keys += static_cast<char>(key);
    repeat = 1;
  }
}
