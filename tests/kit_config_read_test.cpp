// Reading par_ab.dat with checking off, as the diskette prompts do: a record cut short leaves the
// configuration in force as it was, and the failed read lets its file go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "config.h"
#include "files.h"
#include "config_layout.h"
#include "harness.h"
#include "private/machine_services.h"
#include "kit_state.h"

namespace {

int OpenDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST(KitConfigRead, ARecordCutShortChangesNothing) {
  mach::MachineStart("kit_config_read_test");
  const std::string dir = harness::TempDir("config-read");
  ASSERT_EQ(chdir(dir.c_str()), 0);
  std::string good(ConfigBytes, ' ');
  good[CfgTimingHigh] = 0x12;
  good[CfgTimingLow] = 0x34;
  good[CfgDriver] = 3;
  good[CfgInstallKind] = '1';
  harness::WriteFile(dir + "/par_ab.dat", good);
  ReadConfig("");
  ASSERT_EQ(TimingWord, 0x1234);

  // A damaged copy: other fields in its first bytes, and too short for the record.
  std::string cut(100, 'x');
  cut[CfgDriver] = 7;
  cut[CfgInstallKind] = '3';
  harness::WriteFile(dir + "/par_ab.dat", cut);
  const int before = OpenDescriptors();
  SetIOChecks(false);
  for (int attempt = 0; attempt < 3; ++attempt) {
    ReadConfig("");
    EXPECT_EQ(IOResult(), ErrReadPastEnd);
  }
  SetIOChecks(true);
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(TimingWord, 0x1234);
  EXPECT_EQ(GraphDriver, 3);
  EXPECT_EQ(ConfigRecord[CfgInstallKind], '1');
  EXPECT_EQ(ConfigRecord[CfgDriver], 3);
}

}  // namespace
