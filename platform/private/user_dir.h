// The user directory of the machine (APIVOL_USERDIR): where the files that the programs write go
// when their installation directory, the directory that holds the programs, is read-only, so that one
// installation serves every account of a school machine. Reads of a file of that directory look at
// the user's copy first. Used inside the machine only (the DOS file layer, the printer's settings).
//
// The user directory is APIVOL_USERDIR, else apivol/ in $XDG_DATA_HOME, else ~/.local/share/apivol;
// "none" turns it off (a read-only directory then refuses writes as a write-protected diskette does).
#pragma once
#include <string>

namespace userdir {

// The host path to open for reading: the user's copy of `host` when `host` lies in the read-only
// installation directory and such a copy exists (its name matched without regard to case); else
// `host` itself.
std::string ForReading(const std::string& host);

// The host path to write: in the user directory, made on first use, when `host` lies in the read-only
// installation directory and the user directory can be written; else `host` itself.
std::string ForWriting(const std::string& host);

}  // namespace userdir
