// The two sentence exercises as tables: the fragments of their menus and the letters that stand for
// them, the accepted sentences, the values a position sentence gives, and the demonstrations.
#pragma once
#include <cstdint>
#include <string_view>

// A fragment of the menu. Several fragments may share a letter; upper and lower case differ.
struct Fragment {
  std::string_view text;  // code page 437
  char letter;
  bool numeric;           // a number is typed after it
};

// A value that a position sentence gives: which fragment is followed by it, which expected value it
// is compared with, and the tolerance (the number must lie within 5 x tolerance tenths of it).
enum ExpectedValue : uint8_t { Abscissa, Ordinate, AngleFromEast, AngleFromNorth, FlowerDistance, ExpectedCount };
struct ComparedValue {
  uint8_t fragment;
  ExpectedValue expected;
  int tolerance;
};

struct SentenceMode {
  std::string_view name;        // "POS" or "SOC"
  std::string_view title;       // of the screen
  int fragmentCount;            // fragments 1..fragmentCount; then MODIFIER and QUITTER
  const Fragment* fragments;    // index 0 is fragment 1
  int setCount;                 // accepted sets 1..setCount
  const std::string_view* sets; // each "*ENTRY*ENTRY*...*"
  std::string_view wrongPairs;  // sentences of the right shape with the wrong pairs, upper case
  const ComparedValue (*compared)[2];  // per set, the two values it gives (none for "SOC")
  const std::string_view* demoScripts; // per set 1..7 (index 0 is script 1): keys to build a right sentence
};

extern const SentenceMode PositionMode;    // "INDIQUER UNE POSITION"
extern const SentenceMode ConclusionMode;  // "CONCLURE SUR LA VIE SOCIALE"
// The mode for "POS" or "SOC" (anything else is "SOC").
const SentenceMode& ModeNamed(std::string_view name);

// The menu item that is MODIFIER and the one that is QUITTER.
inline int ModifyItem(const SentenceMode& m) { return m.fragmentCount + 1; }
inline int QuitItem(const SentenceMode& m) { return m.fragmentCount + 2; }

// The name of an expected value in the verdict "Erreur d" + name (code page 437).
std::string_view ExpectedName(ExpectedValue v);
