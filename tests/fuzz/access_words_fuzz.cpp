// ACCES.DAT as adapte reads it: the two access words of the hidden options, and the scrambling that
// the second one is compared through.
#include "access_words.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("adapte");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("ACCES.DAT", data, size);
  FuzzRun([] {
    const AccessWords words = LoadAccessWords("");
    ScrambleWord(words.first);
    ScrambleWord(words.secondScrambled);
  });
  return 0;
}
