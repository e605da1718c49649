// The layout of the configuration file par_ab.dat, for every program that reads or writes it (the
// kit, and so APIVOL and sociale; adapte, which writes it without the kit) and for the tests that make
// one. One record of 256 bytes; offsets are 0-based byte positions; a field is one byte holding a
// character unless said otherwise. Every other byte is carried unchanged.
#pragma once

constexpr int ConfigBytes = 256;

constexpr int CfgLength = 0;             // the length byte of the record read as a string; not interpreted
constexpr int CfgTimingHigh = 1;         // the animation timing of the machine, a 16-bit number, high byte
constexpr int CfgTimingLow = 2;          //   and low byte (measured by sociale's calibration)
constexpr int CfgDriver = 3;             // the BGI driver number (a number): 1 CGA, 3 EGA (VGA too), 7 Hercules
constexpr int CfgInstallKind = 4;        // '3' a hard disk directory, '2' two diskette drives, '1' one drive
constexpr int CfgStartsSociale = 5;      // '1' as adapte writes it: APIVOL starts sociale itself
constexpr int CfgAlwaysTrained = 6;      // 'O' the bees count as trained, 'N' not
constexpr int CfgSunAlways = 7;          // 'O' the sun shown at all times in sociale
constexpr int CfgErrorCircles = 8;       // 'O' the wrongly placed flowers circled in sociale
constexpr int CfgNoTwoDriveNotice = 9;   // ' ' as adapte writes it; '*' no two-drive notice in APIVOL
constexpr int CfgSetupDriver = 13;       // the driver adapte's graphics opened with; read by no program
constexpr int CfgNoDisketteOnLeave = 15; // '*' sociale leaves without asking for diskette 1
constexpr int CfgDisketteIdentity = 98;  // 'A' in the copy on diskette 1, 'B' on diskette 2
constexpr int CfgRecalibrate = 99;       // '#' sociale measures the machine again at its next start
