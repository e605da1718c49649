// ACCES.DAT as adapte reads it: the hashes of the two access words of the hidden options, checked
// against a typed line and its scrambling.
#include "access_words.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("adapte");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("ACCES.DAT", data, size);
  FuzzRun([] {
    const AccessWords words = LoadAccessWords();
    IsFirstWord(words, "GRAVELO");
    IsSecondWord(words, ScrambleWord("ABCDEFGHIJKLMN"));
  });
  return 0;
}
