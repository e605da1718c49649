// A machine in the test process and a fresh current directory for the DOS file tests.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files.h"
#include "harness.h"
#include "private/machine_services.h"

struct DosFixture : ::testing::Test {
  std::string dir;      // the current directory during the test
  std::string oldCwd;

  void SetUp() override {
    mach::MachineStart("dos_test");
    SetIOChecks(false);
    FileMode = 2;
    IOResult();
    oldCwd = std::filesystem::current_path().string();
    dir = harness::TempDir("dos");
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(chdir(dir.c_str()), 0);
  }
  void TearDown() override {
    IOResult();
    SetIOChecks(true);
    FileMode = 2;
    if (chdir(oldCwd.c_str()) != 0) return;
    // Give back write permission everywhere so that the directory can go.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
      chmod(e.path().c_str(), e.is_directory() ? 0755 : 0644);
    std::filesystem::remove_all(dir);
  }

  std::string At(const std::string& relative) const { return dir + "/" + relative; }
  void Make(const std::string& relative, const std::string& bytes = "x") const {
    std::filesystem::create_directories(std::filesystem::path(At(relative)).parent_path());
    harness::WriteFile(At(relative), bytes);
  }
  // The names in the test directory, as the host has them.
  std::vector<std::string> HostNames(const std::string& relative = ".") const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(At(relative)))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Root is not denied by file permissions: the denial cases cannot be shown then.
#define SKIP_WHEN_ROOT() \
  if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not deny"
