// The training acts that a sequence of actions holds, for the classification exercise of the tone
// experiment. Actions are digits: 1 honey, 2 coloured paper, 3 sugar on it, 4 release the bees.
#pragma once
#include <string>
#include <string_view>

// The kinds of act found in the digits, in the order they stand: 1 "214" (honey on the colour, then
// release), 2 "234" (sugar water, which has no smell, on the colour, then release), 3 "24" (the
// colour alone, the control). Each kind is looked for in turn, every occurrence taken once, and the
// digits taken are not matched again. "21423424" gives "123".
std::string RecogniseActs(std::string_view digits);
