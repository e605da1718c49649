// The stages of the training and the flight of each release.
#include "training_stages.h"

#include <string_view>

PString<6> BaitState;

const char* const StageTable[StageCount] = {
    "*HES*",
    "*MH*MHSD*RDMH*MHSH*RDMHSH*RDMHSD*RHMH*RHMHSD*RHMHSH*",
    "*MD*MDSH*MDSD*RHMD*RHMDSH*RHMDSD*",
    "*MDSD*RDMDSD*RDMD*",
    "*RDMD*RDMDSD*RDSD*",
    "*RDSD*RD*RDSH*",
    "*RD*RDSH*",
    "*RHMH*RHSD*RHSH*RH*",
    "*bidon*",
};

namespace {

bool Lists(int entry, std::string_view key) { return std::string_view(StageTable[entry]).find(key) != std::string_view::npos; }

// The first state of the entry: from its second character up to the next '*', looked for within
// the nine characters after the leading one.
std::string StageFlight(int entry) {
  const std::string_view text = std::string_view(StageTable[entry]).substr(1, 9);
  return std::string(text.substr(0, text.find('*')));
}

}  // namespace

std::string EvaluateRelease(uint8_t& stage) {
  const uint8_t old = stage;
  const std::string key = "*" + BaitState.str() + "*";
  if (stage <= LastStage) {
    if (Lists(stage + 1, key)) {
      stage = static_cast<uint8_t>(stage + 1);
    } else {
      // Back to the latest stage whose entry lists the state; entry 0 lists none, and a state that
      // no entry lists leaves the stage as it is.
      for (int k = old; k >= 0; --k)
        if (Lists(k, key)) {
          if (k >= 1) stage = static_cast<uint8_t>(k);
          break;
        }
    }
  }
  return StageFlight(stage) + (stage == old ? "2" : "1");
}

std::vector<std::string> TrainingFlightNames() {
  // The stage never changes to 0, so stage 0 has only its repeated flight.
  std::vector<std::string> names;
  for (int s = 0; s <= LastStage; ++s) {
    if (s >= 1) names.push_back(StageFlight(s) + "1");
    names.push_back(StageFlight(s) + "2");
  }
  return names;
}
