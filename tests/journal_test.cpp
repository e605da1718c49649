// The results journal as a room of machines uses it: many programs appending to one file at once,
// through more than one mount of its folder, a disk that fills up and empties again, a lock that
// another machine keeps. Every line stays whole and none is lost.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "harness.h"
#include "journal_line.h"

namespace {

struct Batch {
  std::string name;  // the exercise the probe reports
  int lines;
  int pad = 0;
  size_t sizeLimit = 0;  // the largest file the probe may write, once started (0: no limit)
};

// Starts the probe on its own machine, appending `batch` to `journal`; its error stream goes to `err`.
pid_t Launch(const std::string& journal, const Batch& batch, const std::string& err) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  unsetenv("APIVOL_MACHINE_FD");
  unsetenv("APIVOL_OUT");
  unsetenv("APIVOL_INPUT");
  setenv("APIVOL_SCREEN", "headless", 1);
  setenv("APIVOL_CLOCK", "virtual", 1);
  setenv("APIVOL_SOUND", "0", 1);
  setenv("APIVOL_JOURNAL", journal.c_str(), 1);
  setenv("JOURNAL_PROBE_NAME", batch.name.c_str(), 1);
  setenv("JOURNAL_PROBE_LINES", std::to_string(batch.lines).c_str(), 1);
  setenv("JOURNAL_PROBE_PAD", std::to_string(batch.pad).c_str(), 1);
  setenv("JOURNAL_PROBE_FSIZE", std::to_string(batch.sizeLimit).c_str(), 1);
  const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) dup2(fd, 2);
  const int devnull = open("/dev/null", O_RDWR);
  dup2(devnull, 0);
  dup2(devnull, 1);
  const std::string probe = harness::TestProgram("journal_probe");
  execl(probe.c_str(), probe.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

int Finish(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs one batch to its end; its error stream.
std::string Append(const std::string& journal, const Batch& batch) {
  const std::string err = harness::TempDir("journal-err") + "/stderr.txt";
  EXPECT_EQ(Finish(Launch(journal, batch, err)), 0) << batch.name;
  return harness::ReadFile(err);
}

std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) rows.push_back(journal_line::Split(line));
  return rows;
}

std::string HostName() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// Every line after the header is one whole result of the probe: nine fields, the probe's detail, and
// the try number that follows the earlier lines of the same exercise. The details of each exercise, in
// the order written.
std::map<std::string, std::vector<std::string>> Results(const std::string& text) {
  const auto rows = Rows(text);
  std::map<std::string, std::vector<std::string>> details;
  EXPECT_FALSE(rows.empty());
  if (rows.empty()) return details;
  EXPECT_EQ(rows[0], journal_line::Split(journal_line::Header));
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& r = rows[i];
    if (r.size() != journal_line::Columns || r[journal_line::Detail].rfind("ligne ", 0) != 0) {
      ADD_FAILURE() << "line " << i + 1 << " is not one whole result: " << r.size() << " fields";
      continue;
    }
    auto& seen = details[r[journal_line::Exercise]];
    seen.push_back(r[journal_line::Detail]);
    EXPECT_EQ(r[journal_line::Try], std::to_string(seen.size())) << "line " << i + 1;
    EXPECT_EQ(r[journal_line::Program], "journal_probe");
    EXPECT_EQ(r[journal_line::Machine], HostName());
  }
  EXPECT_EQ(text.back(), '\n');
  return details;
}

std::vector<std::string> Details(int from, int count, int pad) {
  std::vector<std::string> out;
  for (int i = from; i < from + count; ++i) out.push_back("ligne " + std::to_string(i) + std::string(pad, '.'));
  return out;
}

// A second path to the same folder, as a second machine mounts the class's network folder; removed
// when the test ends.
struct SecondMount {
  std::string path;
  explicit SecondMount(const std::string& folder) {
    const std::string at = harness::TempDir("journal-mount");
    if (mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0) path = at;
  }
  ~SecondMount() {
    if (!path.empty()) umount2(path.c_str(), MNT_DETACH);
  }
};

TEST(Journal, ProgramsAppendingAtOnceLoseNoLineAndSplitNone) {
  const std::string folder = harness::TempDir("journal-room");
  const SecondMount second(folder);
  if (second.path.empty())
    std::cout << "No second mount of the folder could be made here (a bind mount needs root): every "
                 "program writes through the same one.\n";
  constexpr int Programs = 8, Lines = 500, Pad = 40;
  std::vector<pid_t> running;
  std::vector<std::string> errs;
  for (int p = 0; p < Programs; ++p) {
    const std::string& through = p % 2 && !second.path.empty() ? second.path : folder;
    errs.push_back(harness::TempDir("journal-err") + "/stderr.txt");
    running.push_back(Launch(through + "/classe.csv", {"POSTE" + std::to_string(p), Lines, Pad}, errs.back()));
  }
  for (int p = 0; p < Programs; ++p) {
    EXPECT_EQ(Finish(running[p]), 0) << p;
    EXPECT_EQ(harness::ReadFile(errs[p]), "") << p;  // the lock was had every time
  }
  const auto details = Results(harness::ReadFile(folder + "/classe.csv"));
  ASSERT_EQ(details.size(), static_cast<size_t>(Programs));
  for (int p = 0; p < Programs; ++p) EXPECT_EQ(details.at("POSTE" + std::to_string(p)), Details(0, Lines, Pad)) << p;
}

TEST(Journal, ALockKeptByAnotherMachineCostsThePupilNothing) {
  const std::string journal = harness::TempDir("journal-lock") + "/classe.csv";
  Append(journal, {"AVANT", 1});
  const int fd = open(journal.c_str(), O_RDWR);
  flock whole{};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  ASSERT_EQ(fcntl(fd, F_SETLK, &whole), 0);
  // The lock belongs to this process: the probe, another one, waits a moment, then writes all the same.
  const std::string err = Append(journal, {"PENDANT", 2});
  close(fd);
  EXPECT_NE(err.find("journal des résultats écrit sans verrou"), std::string::npos) << err;
  const auto details = Results(harness::ReadFile(journal));
  EXPECT_EQ(details.at("PENDANT"), Details(0, 2, 0));
}

// A journal of the older columns, whose last line lost its end (a machine that stopped in the middle
// of it): it is continued, the old lines as they were and the new one on a line of its own.
TEST(Journal, AnOlderJournalIsContinuedOnAFreshLine) {
  const std::string journal = harness::TempDir("journal-old") + "/resultats.csv";
  const std::string old = "date;heure;compte;programme;exercice;reussite;essai;detail\n"
                          "2026-12-01;10:00:00;eleve;tutorat3;DEUX.QCM;75;1;questionnaire\n"
                          "2026-12-01;10:05:00;eleve;tutorat3;DEUX.QCM;50;2;quest";
  harness::WriteFile(journal, old);
  Append(journal, {"DEUX.QCM", 1});
  const std::string text = harness::ReadFile(journal);
  ASSERT_EQ(text.substr(0, old.size() + 1), old + "\n");
  const auto rows = Rows(text.substr(old.size() + 1));
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), static_cast<size_t>(journal_line::Columns));
  EXPECT_EQ(rows[0][journal_line::Try], "1");  // another program's exercise of the same name
  EXPECT_EQ(rows[0][journal_line::Detail], "ligne 0");
}

// A disk filled up while results are written, then given space again: the lines written before stay,
// the line that no longer fitted is not there in part, and the first line after has a line of its own.
// The disk is full in two ways: a small file system filled to its last block (root mounts one), and
// the size the account may write reached (a quota's effect, for anyone).
TEST(Journal, AFullDiskLeavesNoHalfLine) {
  constexpr int Pad = 200, Tried = 40;
  for (const bool fileSystem : {true, false}) {
    SCOPED_TRACE(fileSystem ? "a full file system" : "a file size limit");
    const std::string folder = harness::TempDir("journal-full");
    if (fileSystem && mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
      std::cout << "No small file system can be mounted here (it needs root): the full file system is not "
                   "tried, only the file size limit.\n";
      continue;
    }
    const std::string journal = folder + "/resultats.csv", filler = folder + "/remplissage";
    Append(journal, {"AVANT", 1, Pad});  // the journal's last block is partly used

    std::string err;
    if (fileSystem) {
      const int fd = open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
      const std::string block(4096, 'x');
      while (write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) {
      }
      close(fd);
      err = Append(journal, {"PLEIN", Tried, Pad});
      unlink(filler.c_str());
    } else {
      err = Append(journal, {"PLEIN", Tried, Pad, harness::ReadFile(journal).size() + 4000});
    }
    EXPECT_NE(err.find("journal des résultats non écrit"), std::string::npos) << err;
    Append(journal, {"APRES", 3, Pad});

    const auto details = Results(harness::ReadFile(journal));
    EXPECT_EQ(details.at("AVANT"), Details(0, 1, Pad));
    const size_t kept = details.count("PLEIN") ? details.at("PLEIN").size() : 0;
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, static_cast<size_t>(Tried));
    if (kept) {
      EXPECT_EQ(details.at("PLEIN"), Details(0, static_cast<int>(kept), Pad));
    }
    EXPECT_EQ(details.at("APRES"), Details(0, 3, Pad));
    if (fileSystem) umount2(folder.c_str(), MNT_DETACH);
  }
}

}  // namespace
