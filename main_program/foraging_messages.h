// The verdict messages of the foraging exercise: two lines in a red panel, with a third that says
// how many times a message of that family has been shown.
#pragma once
#include <cstdint>
#include <string_view>

#include "foraging_state.h"

struct CountedMessage {
  std::string_view line1, line2;  // code page 437
  uint8_t counter;                // family 1..8 of ForagingState::MessageCounters
  bool withCount;                 // the line "(C'est la Nème fois) "
};

// The line that counts: "(C'est la 1ère fois) ", then "(C'est la 2ème fois) " and so on.
std::string CountLine(uint8_t count);

// Counts the message in its family, then shows it: "   De retour à   " stays one second and needs
// no key; every other message waits for one key or click of the pupil and takes its panel off
// again. The panel stands right of the hive, above or below the bee, never over it. LastKey is 0
// afterwards.
void ShowCountedMessage(ForagingState& s, const CountedMessage& m);

