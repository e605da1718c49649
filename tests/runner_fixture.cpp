// Headless runs of tutorat3 on exercise files made for the test.
#include "runner_fixture.h"

#include <gtest/gtest.h>

#include "exercise_source.h"

namespace runner {

// A conversion fault marks the running test as failed with its line and reason, but the bytes are
// still returned and the test goes on.
std::string Converted(const std::string& utf8) {
  std::string bytes;
  SourceFault fault;
  EXPECT_TRUE(ExerciseFromSource(utf8, bytes, fault)) << fault.line << ": " << fault.what;
  return bytes;
}

std::string Fixture(const std::string& name) {
  const std::string text = harness::ReadFile(harness::SourcePath("tests/fixtures/runner/" + name));
  EXPECT_FALSE(text.empty()) << name;
  return text;
}

std::string MakeDir(const std::vector<std::pair<std::string, std::string>>& files) {
  const std::string dir = harness::TempDir("runner");
  for (const auto& [name, bytes] : files) harness::WriteFile(dir + "/" + name, bytes);
  return dir;
}

// The host directory must begin with '/' to give an absolute path: "/tmp/x" and "D.QCM" become
// "C:\tmp\x\D.QCM".
std::string DosPath(const std::string& hostDir, const std::string& name) {
  std::string path = "C:" + hostDir + "/" + name;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

harness::Run RunRunner(const std::string& workDir, const std::string& argument, const std::string& script,
                       const std::map<std::string, std::string>& env) {
  harness::Options o;
  o.program = harness::PackageProgram("tutorat3");
  // An empty argument means no argument at all, not an empty string on the command line.
  if (!argument.empty()) o.args = {argument};
  o.script = script;
  o.workDir = workDir;
  o.env = env;
  return harness::RunHeadless(o);
}

// Keeps the order of the events, on which the searches for the last write depend. Events with
// fewer than five fields are skipped.
std::vector<Write> Writes(const harness::Run& run) {
  std::vector<Write> out;
  for (const auto& f : run.Events("write")) {
    if (f.size() < 5) continue;
    out.push_back({std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), f[4]});
  }
  return out;
}

// Matches any part of the text. The pointer leads into the caller's vector, which must outlive it;
// null when nothing matches.
const Write* LastWrite(const std::vector<Write>& writes, const std::string& text) {
  for (auto it = writes.rbegin(); it != writes.rend(); ++it)
    if (it->text.find(text) != std::string::npos) return &*it;
  return nullptr;
}

// Compares the starting cell only: a longer write that begins further left and covers this cell is
// not found.
const Write* LastWriteAt(const std::vector<Write>& writes, int column, int row) {
  for (auto it = writes.rbegin(); it != writes.rend(); ++it)
    if (it->column == column && it->row == row) return &*it;
  return nullptr;
}

// Skips UTF-8 continuation bytes (10xxxxxx), so "é", two bytes long, counts as one column.
int Columns(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Gives the centre of an 8 by 8 cell, counted from 1: column 8, row 6 becomes "60 44".
std::string Cell(int column, int row) {
  return std::to_string((column - 1) * 8 + 4) + " " + std::to_string((row - 1) * 8 + 4);
}

// The error output is searched as well, because a sanitizer can report a runtime error and still
// let the program exit with 0.
void ExpectCleanEnd(const harness::Run& run) {
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("runtime error"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("Sanitizer"), std::string::npos) << run.stderrText;
}

}  // namespace runner
