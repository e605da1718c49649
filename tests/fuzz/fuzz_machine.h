// The common set-up of the fuzz targets: one headless machine for the whole fuzzing process, a
// working directory of its own, and one reader call per input on a fresh machine state.
//
// A reader may end the program (the fatal error report, the idle end of the input script): that is a
// clean outcome, given back as the exit code. A crash, a sanitizer report or a hang is not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "private/machine_services.h"

// Sets the machine's headless settings (virtual clock, short idle end, no sound, no printer), makes a
// temporary working directory and starts the machine. A non-empty script is written there and
// played, from its first line, on every run.
void FuzzMachineStart(const char* programName, std::string_view script = {});

// The working directory (absolute host path).
const std::string& FuzzDir();

// Writes a file of the working directory.
void FuzzWriteFile(std::string_view name, const uint8_t* data, size_t size);
void FuzzWriteFile(std::string_view name, std::string_view text);

// The display adapter that the next runs find (DetectGraph, InitGraph).
void FuzzSetDisplay(mach::Adapter adapter);
// The three kinds of display the package knows, for readers whose result depends on the display.
constexpr mach::Adapter FuzzDisplays[] = {mach::Adapter::VGA, mach::Adapter::CGA, mach::Adapter::Hercules};

// Before a run: keyboard, mouse, script, clock, random numbers, I/O error state and display back to
// their state at start (text mode), so that an input gives the same run every time; the working
// directory becomes the current directory.
void FuzzResetMachine();
// After a run: the files a reader left open are closed (a fatal error leaves them so), and the
// current directory is libFuzzer's again.
void FuzzCloseFiles();

// Runs one reader call; its exit code: 0 when it returns, the code it ended the program with.
template <class Body>
int FuzzRun(Body&& body) {
  FuzzResetMachine();
  int code = 0;
  try {
    body();
  } catch (const mach::ProgramExit& e) {
    code = e.code;
  }
  FuzzCloseFiles();
  return code;
}
