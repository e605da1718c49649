// The end of a program: Halt with an exit code, RunError with the run-time error report.
#include "dos.h"
#include "private/machine_services.h"

void Halt(int code) { mach::EndProgram(code); }

void RunError(int code, std::string_view what) { mach::FatalRunError(code, what); }
