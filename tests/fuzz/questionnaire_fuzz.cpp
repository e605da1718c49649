// A questionnaire (.QCM) as tutorat3 loads and runs it, answered by a fixed input script: ticks with
// keys and clicks, a refused and an accepted correction prompt, the next questions up to the success
// screen, the replay choice, the quit.
// Inputs of odd length run as PRINCBUT.QCM, the questionnaire that offers the replay.
#include "choice_screen.h"
#include "exercise_file.h"
#include "fuzz_machine.h"
#include "questionnaire.h"
#include "screen_services.h"
#include "success.h"

namespace {
constexpr std::string_view Answers =
    "key v\nkey RIGHT\nkey f\nkey UP\nkey ENTER\nkey DOWN\nclick left 4 28\nclick left 20 28\n"
    "key ESC\nkey X\nclick right\nkey C\nkey SPACE\n"
    "key F\nkey LEFT\nkey V\nkey ESC\nkey C\nkey SPACE\n"
    "key v\nkey ESC\nkey R\nkey SPACE\n"
    "key ESC\nkey C\nkey SPACE\nkey ESC\nkey C\nkey SPACE\nkey ESC\nkey C\nkey SPACE\n"
    "key ESC\nkey C\nkey SPACE\nkey ESC\nkey C\nkey SPACE\nkey ESC\nkey Q\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("tutorat3", Answers);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("FUZZ.QCM", data, size);
  const bool replay = size % 2 == 1;
  FuzzRun([replay] {
    DataPath.assign({});
    FileList.last = 0;
    FileList.names[0] = replay ? "PRINCBUT.QCM" : "FUZZ.QCM";
    PreselectedIndex = 0;
    SetRunnerColours();
    ResetMouse();
    LoadExercise("FUZZ.QCM");
    RunQuestionnaire();
    if (QuizKey != 'Q' && QuizKey != 'R') ShowSuccess();
  });
  return 0;
}
