// The configuration file par_ab.dat: one record of 256 bytes, read at start, written back by sociale.
#pragma once
#include <string_view>

// Loads ConfigRecord from par_ab.dat of the current directory, or failing that of Path, then takes
// TimingWord and GraphDriver out of it. Leaves the file-open mode read-only for every later open.
// A file found in neither place is a fatal input/output error (unless the caller has turned I/O
// checks off, in which case the error waits in IOResult and ConfigRecord is unchanged).
void ReadConfig(std::string_view path);

// Stores TimingWord and GraphDriver back into the record and writes par_ab.dat in the current
// directory; while that fails, the disk-access panel asks for the diskette and it is tried again.
void WriteConfig();
