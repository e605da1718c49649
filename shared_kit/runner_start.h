// Handing the screen to the exercise runner tutorat3 for one questionnaire or fill-in text, and
// taking it back afterwards.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Set by RunExercise when the runner ended with the text cursor at column 1, row 1: the pupil asked
// to see the foraging animation again. 0 after any other end, and when the runner could not start.
extern uint8_t RunnerAtHome;

// Closes graphics, runs DataPath + "tutorat3.exe" on DataPath + FileName (a name such as
// "HYPOBS.QCM", without directory) on this same machine, notes RunnerAtHome from the cursor it left
// and opens graphics again; the caller redraws its screen. A runner that cannot be started changes
// nothing else.
void RunExercise(std::string_view fileName);

// A command-line argument that the child receives whole: quoted when it holds a blank or a quote (a
// quote inside is doubled).
std::string WholeArgument(std::string_view text);
