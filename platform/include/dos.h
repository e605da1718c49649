// DOS services of the machine: time of day, current directory, directory search, command line,
// child programs, random numbers and the end of a program.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// File attributes.
constexpr uint8_t ReadOnly = 0x01, Hidden = 0x02, SysFile = 0x04, VolumeID = 0x08,
                  Directory = 0x10, Archive = 0x20, AnyFile = 0x3F;

// The error of the last FindFirst, FindNext or Exec (0 none, 2 program not found, 3 path not found,
// 8 no memory, 18 no (more) matching file).
extern int DosError;

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths);

// The current directory as DOS text, "C:\DIR\SUB" (no '\' at the end unless it is the root).
std::string GetDir();
// Makes the directory named by a DOS path the current one: DosError 0, or 3 when it is no directory
// that can be entered (the current directory then stays).
void ChDir(std::string_view path);

struct SearchRec {
  uint8_t attr = 0;
  uint32_t time = 0;
  uint32_t size = 0;
  std::string name;        // upper case 8.3 name, as DOS gives it
  int search = -1;         // internal: which search this is
  int next = 0;            // internal: the next entry to give
};
// Pattern: a DOS path whose last component may hold '*' and '?', matched as DOS does: name and
// extension each padded to 8 and 3 places, '*' fills the rest of its part with '?', '?' matches any
// character or none ("*" alone thus matches names without an extension, "*.*" every name). Entries
// come back sorted by name (byte order of the upper-case names); host names that are no valid 8.3
// name are not listed; directories only when attr holds Directory ("." and ".." too, outside the
// root). No match at all, or no more entries, gives DosError 18.
void FindFirst(std::string_view pattern, uint8_t attr, SearchRec& s);
void FindNext(SearchRec& s);

int ParamCount();
std::string ParamStr(int index);  // 0: the program's own path, as DOS text; "" past the last

namespace dosargs {
void SetArguments(int argc, char** argv);  // once, at the start of the program
// A command line cut into arguments as ParamStr gives them: at spaces and tabs; a double-quoted run
// belongs to one argument, the quotes themselves are dropped ("a b";c gives one argument a b;c).
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
}  // namespace dosargs

// Runs a child program on this machine and waits for it. Program is a DOS path ("NAME.EXE" names the
// host executable NAME, trailing blanks are dropped); the command line is split into arguments as
// SplitCommandLine cuts it. Nothing goes through a shell. A missing program sets DosError 2 (3 when
// its directory is missing) and returns without a message. When the child ended because the input
// script ended or went idle (exit code 124 or 125), this program ends at once with the same code.
void Exec(std::string_view program, std::string_view commandLine);
// The child's exit code; a child killed by a signal gives 0x100 (ended from outside).
uint16_t DosExitCode();
void SwapVectors();  // nothing to swap on this machine

// A linear congruential generator on 32 bits: seed := seed x 1664525 + 1013904223. Random(range)
// takes the high part of seed x range, Random() seed / 2^32. Randomize takes APIVOL_SEED when it is
// set (the same seed gives the same sequence), else the host clock.
void Randomize();
uint16_t Random(uint16_t range);  // 0 .. range - 1 (0 for range 0)
double Random();                   // 0 <= x < 1

// Ends the program with an exit code.
[[noreturn]] void Halt(int code = 0);

// Ends the program with the run-time error report: one line naming the error and what it names
// (a file, in code page 437), the error number as exit code.
[[noreturn]] void RunError(int code, std::string_view what);
