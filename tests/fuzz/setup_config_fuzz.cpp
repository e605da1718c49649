// par_ab.dat as adapte reads it in an adaptation run: the old options shown by the hidden questions
// (opened with the first access word), graphics, the new record written, then the two pictures.
#include <cstring>

#include "config_file.h"
#include "fuzz_machine.h"
#include "options_screen.h"
#include "pictures.h"
#include "setup_state.h"

namespace {
constexpr std::string_view Answers =
    "type GRAVELO\nkey ENTER\nkey ENTER\ntype O\nkey ENTER\ntype x\nkey ENTER\ntype N\nkey ENTER\n"
    "type o\nkey ENTER\n";
constexpr std::string_view Words = "GRAVELO\r\nFFMMJUFSGFTOBE\r\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzMachineStart("adapte", Answers);
  FuzzWriteFile("ACCES.DAT", Words);
  // A small dance chart: the header, then ten rows of stripes.
  uint8_t chart[133 + 40 * 10];
  std::memset(chart, 0x55, sizeof chart);
  FuzzWriteFile("enrond.bin", chart, sizeof chart);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWriteFile("par_ab.dat", data, size);
  FuzzRun([] {
    DataPath.assign({});
    std::memset(ConfigRecord, 0, sizeof ConfigRecord);
    ConfigRecord[CfgLength] = 6;
    std::memcpy(ConfigRecord + 1, "/CARTE", 6);
    ReadConfigFile();
    OptionsScreen();
    MakeHivePicture();
    MakeDanceChart();
  });
  return 0;
}
