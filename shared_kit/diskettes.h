// The diskette prompts of a one-drive installation: the user is asked to swap diskettes, and the
// identity of the diskette inserted is checked.
#pragma once
#include <cstdint>

// 1 when the program may go on (the right diskette, no change needed, or the user asked to try
// again), 0 when the user gave up.
extern uint8_t DisketteOK;

// Asks for diskette N ('1' or '2') in place of the other one, unless the installation has two
// drives or a hard disk. The par_ab.dat of the diskette inserted is read (it stays the one in force)
// and its identity byte checked; on the wrong one the user may try again or give up.
void AskDiskette(char n);
