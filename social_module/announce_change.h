// The changes of hour and orientation that the dance exercises make as the trials go on.
#pragma once
#include <cstdint>

// At trials 4, 8, 12, ...: a new hour (6..20, at least 2 h from the last); at trials 6, 10, 14, ...:
// a new orientation. Each is announced by a panel that waits for a key, then the compass and the sun
// are drawn again.
void AnnounceChange(uint8_t trial);
