// Organ names shown in the narrow panels of the morphology module.
#pragma once
#include <string_view>

#include "pstring.h"

// A name of at most 15 characters stays on line1 (line2 empty). A longer one is cut at the space
// nearest to its 15th character among the first spaces met: line1 holds the text up to and with
// that space, line2 the text from that space on. A long name without a space stays on one line.
void SplitName(std::string_view text, PString<30>& line1, PString<30>& line2);
