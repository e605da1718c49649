// Starting the exercise runner as a child program.
#include "runner_start.h"

#include "crt.h"
#include "display_setup.h"
#include "dos.h"
#include "graph.h"
#include "kit_state.h"

uint8_t RunnerAtHome = 0;

std::string WholeArgument(std::string_view text) {
  if (text.find_first_of(" \t\"") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void RunExercise(std::string_view fileName) {
  CloseGraph();
  SwapVectors();
  // The runner's name as stored ends with a blank; the machine drops it.
  Exec(DataPath.str() + "tutorat3.exe ", WholeArgument(DataPath.str() + std::string(fileName)));
  const bool ran = DosError == 0;
  SwapVectors();
  // The text screen of a runner that never started still has its cursor at home: that is no request.
  RunnerAtHome = ran && WhereX() == 1 && WhereY() == 1 ? 1 : 0;
  OpenGraphics();
}
