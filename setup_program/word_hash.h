// The check of a typed word against its salted slow hash (the lines of ACCES.DAT).
#pragma once
#include <string>
#include <string_view>

// Whether `line` is the word of `hash`. A build without libsodium (APIVOL_ACCESS_WORDS off) matches
// nothing: the hidden options stay shut.
bool WordHashMatches(const std::string& hash, std::string_view line);
