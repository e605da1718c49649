// The entry point of a program of the package on the machine.
//
// main() hands its arguments and the program body to RunProgram, which joins the machine (the top
// program creates it, a child started by Exec attaches to its parent's), runs the body and ends the
// program with its exit code: the body's normal end gives 0, Halt its code, a fatal run-time error the
// error's number, the input script's `end` or the idle end 124 and 125.
#pragma once

int RunProgram(int argc, char** argv, const char* programName, void (*body)());

// The name the program runs under (in the trace).
const char* ProgramName();
