// The check of a typed word in a build without libsodium: no word opens the hidden options.
#include "word_hash.h"

bool WordHashMatches(const std::string&, std::string_view) { return false; }
