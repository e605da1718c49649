// DOS services of the machine: time of day, current directory, directory search, command line,
// child programs, random numbers and the end of a program.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// File attributes.
constexpr uint8_t ReadOnly = 0x01, Hidden = 0x02, SysFile = 0x04, VolumeID = 0x08,
                  Directory = 0x10, Archive = 0x20, AnyFile = 0x3F;

// The error of the last FindFirst, FindNext or Exec (0 none, 2 or 18 nothing found, 8 no memory).
extern int DosError;

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths);

// The current directory as DOS text, "C:\DIR\SUB" (no '\' at the end unless it is the root).
std::string GetDir();

struct SearchRec {
  uint8_t attr = 0;
  uint32_t time = 0;
  uint32_t size = 0;
  std::string name;        // upper case 8.3 name, as DOS gives it
  int search = -1;         // internal: which search this is
  int next = 0;            // internal: the next entry to give
};
// Pattern: a DOS path whose last component may hold '*' and '?'. Entries come back in the order of
// the directory (sorted by name here); names that are no valid 8.3 name are not listed.
void FindFirst(std::string_view pattern, uint8_t attr, SearchRec& s);
void FindNext(SearchRec& s);

int ParamCount();
std::string ParamStr(int index);  // 0: the program's own path

// Runs a child program on this machine and waits for it. Program is a DOS path ("NAME.EXE" names the
// host executable NAME); the command line is split into arguments as ParamStr reads them. Nothing goes
// through a shell. A missing program sets DosError 2 and returns.
void Exec(std::string_view program, std::string_view commandLine);
uint16_t DosExitCode();
void SwapVectors();

void Randomize();
uint16_t Random(uint16_t range);  // 0 .. range - 1
double Random();                   // 0 <= x < 1

// Ends the program with an exit code.
[[noreturn]] void Halt(int code = 0);
