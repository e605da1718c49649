// A fill-in text (.EXO) as tutorat3 loads and runs it, filled by a fixed input script: words typed,
// a backspace, moves between holes, a click on the text, a refused and an accepted correction.
#include "choice_screen.h"
#include "exercise_file.h"
#include "fill_in.h"
#include "fuzz_machine.h"
#include "screen_services.h"
#include "success.h"

namespace {
constexpr std::string_view Answers =
    "type pollen\nkey ENTER\ntype Abeillé\nkey BACKSPACE\nkey BACKSPACE\nkey UP\nkey RIGHT\n"
    "key BACKSPACE\nclick left 300 30\ntype nectar\nkey DOWN\nkey LEFT\nclick left 100 60\n"
    "key ESC\nkey X\nclick right\nkey C\nkey SPACE\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("tutorat3", Answers);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("FUZZ.EXO", data, size);
  FuzzRun([] {
    DataPath.assign({});
    SetRunnerColours();
    ResetMouse();
    LoadExercise("FUZZ.EXO");
    RunFillIn();
    if (FillInKey == 'C') ShowSuccess();
  });
  return 0;
}
