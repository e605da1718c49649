// DOS files: case-insensitive and read-only opens, records, error numbers, IOResult, safe Rewrite.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "dos.h"
#include "dos_fixture.h"

using DosFiles = DosFixture;
using harness::ReadFile;

TEST_F(DosFiles, ReadsInRecordsWhateverTheCaseOfTheName) {
  Make("A7P5.bin", "0123456789");
  FileMode = 0;
  DosFile f;
  Assign(f, "a7p5.BIN");
  Reset(f, 4);
  ASSERT_EQ(IOResult(), 0);
  EXPECT_EQ(FileSize(f), 2u);  // 10 bytes hold two whole records of 4
  char buf[12] = {};
  // A start value that no correct read can give, so a count left unset would show.
  uint32_t got = 99;
  BlockRead(f, buf, 3, &got);  // a short read with a result count is no error
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(got, 2u);
  // The count covers whole records only, yet the two bytes after them are delivered as well: 2
  // records of 4 are counted and 10 bytes arrive.
  EXPECT_EQ(std::string(buf, 10), "0123456789");
  EXPECT_TRUE(Eof(f));
  // Record 1 starts at byte 4, which leaves one whole record and two bytes, less than the two
  // records asked for next.
  Seek(f, 1);
  EXPECT_EQ(FilePos(f), 1u);
  BlockRead(f, buf, 2);  // without one it is reading past the end
  EXPECT_EQ(IOResult(), ErrReadPastEnd);
  // The IOResult just above has cleared the read error. While it was pending, Close would have
  // been held back like any other operation.
  Close(f);
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(DosFiles, ReadOnlyOpenReadsAWriteProtectedFile) {
  Make("PAR_AB.DAT", "config");
  chmod(At("PAR_AB.DAT").c_str(), 0444);
  // The fixture starts with FileMode 2, which asks for writing too and would be refused on a file
  // of mode 0444.
  FileMode = 0;
  DosFile f;
  Assign(f, "par_ab.dat");
  Reset(f, 1);
  ASSERT_EQ(IOResult(), 0);
  char buf[6];
  BlockRead(f, buf, 6);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(std::string(buf, 6), "config");
  Close(f);
}

TEST_F(DosFiles, WriteOpensOfProtectedPlacesAreDenied) {
  SKIP_WHEN_ROOT();
  Make("PAR_AB.DAT", "config");
  chmod(At("PAR_AB.DAT").c_str(), 0444);
  Make("RO/OLD.DAT", "old");
  // The directory is locked only after OLD.DAT has been made in it. TearDown gives the permissions
  // back before it removes the tree.
  chmod(At("RO").c_str(), 0555);
  const std::function<void(DosFile&)> resetReadWrite = [](DosFile& f) { FileMode = 2; Reset(f, 1); };
  const std::function<void(DosFile&)> rewrite = [](DosFile& f) { Rewrite(f, 1); };
  struct Case {
    const char* name;
    std::function<void(DosFile&)> open;
  } cases[] = {
      {"par_ab.dat", resetReadWrite},  // FileMode 2 on a protected file
      {"par_ab.dat", rewrite},         // replacing a protected file
      {"ro\\new.dat", rewrite},        // creating in a protected directory
      {"ro\\old.dat", rewrite},        // replacing in a protected directory
  };
  for (const auto& c : cases) {
    DosFile f;
    Assign(f, c.name);
    c.open(f);
    EXPECT_EQ(IOResult(), ErrAccessDenied) << c.name;
    // A refused open must leave the file variable closed, and the checks after the loop show that
    // it left the host alone as well: both contents unchanged and no temporary file in RO.
    EXPECT_FALSE(f.open) << c.name;
  }
  EXPECT_EQ(ReadFile(At("PAR_AB.DAT")), "config");
  EXPECT_EQ(ReadFile(At("RO/OLD.DAT")), "old");
  EXPECT_EQ(HostNames("RO"), std::vector<std::string>{"OLD.DAT"});
}

TEST_F(DosFiles, ErrorsGiveTheirDosNumbers) {
  Make("here.dat");
  using Op = std::function<void(DosFile&)>;
  struct Case {
    const char* what;
    const char* name;
    Op op;
    int code;
  } cases[] = {
      {"Reset of a missing file", "nothere.dat", [](DosFile& f) { Reset(f); }, ErrFileNotFound},
      {"Reset in a missing directory", "nodir\\here.dat", [](DosFile& f) { Reset(f); }, ErrPathNotFound},
      {"Rewrite in a missing directory", "nodir\\new.dat", [](DosFile& f) { Rewrite(f); }, ErrPathNotFound},
      {"Reset of a directory", ".", [](DosFile& f) { Reset(f); }, ErrAccessDenied},
      {"Close of a file never opened", "here.dat", [](DosFile& f) { Close(f); }, ErrFileNotOpen},
      {"BlockRead of a closed file", "here.dat",
       [](DosFile& f) { char b; BlockRead(f, &b, 1); }, ErrFileNotOpen},
      {"Erase of a missing file", "nothere.dat", [](DosFile& f) { Erase(f); }, ErrFileNotFound},
  };
  // Each case gets a fresh file variable, so no open state carries over. The first IOResult
  // returns the code and resets it, which the second call proves.
  for (const auto& c : cases) {
    DosFile f;
    Assign(f, c.name);
    c.op(f);
    EXPECT_EQ(IOResult(), c.code) << c.what;
    EXPECT_EQ(IOResult(), 0) << c.what << ": IOResult clears the error";
  }
  // Without Assign there is no name to open, and this has its own number, apart from that of a
  // file assigned but not open.
  DosFile never;
  Reset(never);
  EXPECT_EQ(IOResult(), ErrFileNotAssigned);
}

TEST_F(DosFiles, APendingErrorStopsLaterOperationsUntilRead) {
  Make("here.dat", "abc");
  DosFile missing, here;
  Assign(missing, "nothere.dat");
  Assign(here, "here.dat");
  Reset(missing);
  // This file exists and would open, but the error of the Reset before it is still pending, so the
  // call does nothing. IOResult then reports the first error, and the same Reset succeeds
  // afterwards.
  Reset(here, 1);
  EXPECT_FALSE(here.open);
  EXPECT_EQ(IOResult(), ErrFileNotFound);
  Reset(here, 1);
  EXPECT_TRUE(here.open);
  EXPECT_EQ(IOResult(), 0);
  Close(here);
}

TEST_F(DosFiles, ErrorWithCheckingOnEndsTheProgramWithItsNumber) {
  // With checks on, the failing call itself throws ProgramExit, so no IOResult is needed. If
  // nothing were thrown, code would stay 0 and the comparison would fail.
  SetIOChecks(true);
  DosFile f;
  Assign(f, "figabz.bin");
  int code = 0;
  try {
    Reset(f, 1);
  } catch (const mach::ProgramExit& e) {
    code = e.code;
  }
  EXPECT_EQ(code, ErrFileNotFound);
}

TEST_F(DosFiles, RewriteKeepsTheOldFileWholeUntilClose) {
  Make("par_ab.dat", "old");
  chmod(At("par_ab.dat").c_str(), 0640);
  DosFile f;
  Assign(f, "PAR_AB.DAT");
  Rewrite(f, 1);
  ASSERT_EQ(IOResult(), 0);
  BlockWrite(f, "new contents", 12);
  // The size is that of the new contents being written, while the host file of that name still
  // holds the old ones. They change places only at Close.
  EXPECT_EQ(FileSize(f), 12u);
  EXPECT_EQ(ReadFile(At("par_ab.dat")), "old");
  Close(f);
  ASSERT_EQ(IOResult(), 0);
  // The same host file, replaced: no second spelling, nothing left beside it, its mode kept.
  EXPECT_EQ(HostNames(), std::vector<std::string>{"par_ab.dat"});
  EXPECT_EQ(ReadFile(At("par_ab.dat")), "new contents");
  struct stat st {};
  stat(At("par_ab.dat").c_str(), &st);
  // The mask drops the file type bits and keeps the permissions. The replacement is a new host
  // file, so 0640 survives only if it is carried over from the old one.
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // The closed variable can be assigned again. A Rewrite followed by Close with nothing written
  // still creates the file, empty.
  Assign(f, "new.dat");
  Rewrite(f, 1);
  Close(f);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(ReadFile(At("new.dat")), "");
}

TEST_F(DosFiles, FilesLeftOpenForWritingArePutInPlaceAtTheEnd) {
  DosFile f;
  Assign(f, "APIVOL.BAT");
  Rewrite(f, 1);
  BlockWrite(f, "@echo off\r\n", 11);
  EXPECT_EQ(HostNames().size(), 1u);  // only the hidden file being written
  // Stands for the end of a program that never called Close: the pending file must take its final
  // name, here APIVOL.BAT as given to Assign, since no older file sets the spelling.
  dosfiles::FinishOpenFiles();
  EXPECT_EQ(HostNames(), std::vector<std::string>{"APIVOL.BAT"});
  EXPECT_EQ(ReadFile(At("APIVOL.BAT")), "@echo off\r\n");
}

TEST_F(DosFiles, EraseRemovesWhateverTheCase) {
  Make("Old.Dat");
  DosFile f;
  Assign(f, "OLD.DAT");
  // Assign is enough for Erase; the file is never opened.
  Erase(f);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_TRUE(HostNames().empty());
}

// --- Through a program of the machine, run headless.

namespace {
// The mode tells dos_files what to do with the named file. Running it as a separate process lets
// the tests see fatal errors, kills and exits without ending the test process.
harness::Run RunFiles(const std::string& mode, const std::string& name, const std::string& work,
                      std::map<std::string, std::string> env = {}) {
  harness::Options o;
  o.program = harness::TestProgram("dos_files");
  o.args = {mode, name};
  o.workDir = work;
  o.env = std::move(env);
  return harness::RunHeadless(o);
}
}  // namespace

TEST_F(DosFiles, MissingFileIsAFatalErrorNamingTheFile) {
  const harness::Run run = RunFiles("open", "figabz.bin", dir);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.stderrText.find("Erreur d'exécution 2"), std::string::npos) << run.stderrText;
  EXPECT_NE(run.stderrText.find("figabz.bin"), std::string::npos) << run.stderrText;
  // One newline means that the whole message, number and file name together, is a single line.
  EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
  using V = std::vector<std::vector<std::string>>;
  EXPECT_EQ(run.Events("open"), (V{{"figabz.bin", "read", "2"}}));
  EXPECT_EQ(run.Events("error"), (V{{"2", "figabz.bin"}}));
}

TEST_F(DosFiles, ProgramKilledWhileWritingLeavesTheOldFile) {
  Make("DATA.DAT", "old contents");
  const harness::Run run = RunFiles("killwrite", "data.dat", dir);
  // 128 plus the signal number is the usual way to report a process ended by a signal; 9 is
  // SIGKILL, which a program cannot catch, so no closing code can have run.
  EXPECT_EQ(run.exitCode, 128 + 9);
  EXPECT_EQ(ReadFile(At("DATA.DAT")), "old contents");
  SearchRec s;
  // Leaving Directory out keeps "." and ".." from coming first. A temporary file left by the kill
  // has a name that starts with a dot, which the search does not list.
  FindFirst("*.*", AnyFile & ~Directory, s);
  EXPECT_EQ(s.name, "DATA.DAT");
  FindNext(s);
  EXPECT_EQ(DosError, 18) << "only the old file is listed";
}

TEST_F(DosFiles, ProgramEndingWithAFileOpenPutsItInPlace) {
  Make("DATA.DAT", "old contents");
  const harness::Run run = RunFiles("leaveopen", "data.dat", dir);
  EXPECT_EQ(run.exitCode, 0);
  // The program opened data.dat, but the new contents go under the existing spelling DATA.DAT, so
  // no second file appears.
  EXPECT_EQ(ReadFile(At("DATA.DAT")), "written");
  EXPECT_EQ(HostNames(), std::vector<std::string>{"DATA.DAT"});
}

TEST_F(DosFiles, AWriteCutShortByAKillLeavesNothingForLong) {
  // The hidden files of writes whose program was killed: the next write of that file removes them,
  // and leaves a write of a running program alone.
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string deadTemp = ".par_ab.dat.apivol-" + std::to_string(dead) + "-a1b2c3";
  const std::string liveTemp = ".par_ab.dat.apivol-" + std::to_string(getpid()) + "-d4e5f6";
  // Four leftovers for one Rewrite of PAR_AB.DAT. The one with the dead process number and the one
  // with no number must go; the one carrying this process's number stays because its writer is
  // alive, and the one for autre.dat stays because it belongs to another file.
  for (const std::string& name : {deadTemp, liveTemp, std::string(".par_ab.dat.apivol-Xy12Zq"),
                                  std::string(".autre.dat.apivol-Xy12Zq")})
    Make(name, "partiel");
  DosFile f;
  Assign(f, "PAR_AB.DAT");
  Rewrite(f, 1);
  BlockWrite(f, "neuf", 4);
  Close(f);
  ASSERT_EQ(IOResult(), 0);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  // In byte order the dot comes before capital letters, so the hidden names are first.
  EXPECT_EQ(left, (std::vector<std::string>{".autre.dat.apivol-Xy12Zq", liveTemp, "PAR_AB.DAT"}));
  EXPECT_EQ(ReadFile(At("PAR_AB.DAT")), "neuf");
}
