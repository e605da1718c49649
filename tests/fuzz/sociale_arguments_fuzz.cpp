// sociale's command line: the input cut into arguments at spaces (as DOS gives them), read into the
// data directory and the mode, and the launcher text made from that directory.
#include <string>
#include <string_view>

#include "dos.h"
#include "fuzz_machine.h"
#include "calibration.h"
#include "launcher.h"
#include "sociale_start.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("sociale");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const SocialeArguments a = ReadSocialeArguments(dosargs::SplitCommandLine(line));
  const std::string text = LauncherText(a.dataPath);
  if (a.dataPath.empty() || text.size() < 20 || a.mode.size() > 20) __builtin_trap();
  return 0;
}
