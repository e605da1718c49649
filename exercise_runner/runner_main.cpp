// tutorat3, the exercise runner: one questionnaire (.QCM) or fill-in text (.EXO) per start, chosen
// on the choice screen from the file named on the command line.
#include <string>

#include "choice_screen.h"
#include "cp437.h"
#include "crt.h"
#include "dos.h"
#include "exercise_file.h"
#include "fill_in.h"
#include "journal.h"
#include "program.h"
#include "questionnaire.h"
#include "screen_services.h"
#include "success.h"

namespace {

// The argument: a file name, with or without its directory.
std::string TakeArgument() {
  DataPath = ".\\";
  if (ParamCount() < 1) return "*.EXO";
  const std::string argument = ParamStr(1);
  const size_t cut = argument.find_last_of("\\:");
  if (cut == std::string::npos) return argument;
  DataPath = std::string_view(argument).substr(0, cut + 1);
  return argument.substr(cut + 1);
}

void RunExerciseFile(const std::string& name) {
  PreselectedIndex = 0;
  const std::string chosen = ChooseExercise(name);
  if (chosen.empty()) return;
  LoadExercise(chosen);
  if (chosen.find(".EXO") != std::string::npos) {
    RunFillIn();
    if (FillInKey == 'C') {
      JournalResult(chosen, SuccessRate, "texte à trous"_cp);
      ShowSuccess();
    }
  } else if (chosen.find(".QCM") != std::string::npos) {
    RunQuestionnaire();
    if (QuizKey != 'Q' && QuizKey != 'R') {
      JournalResult(chosen, SuccessRate, "questionnaire");
      ShowSuccess();
    }
  }
}

void Body() {
  SetRunnerColours();
  ResetMouse();
  const std::string name = TakeArgument();
  RunExerciseFile(name);
  WaitNoButton();
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, "tutorat3", Body); }
