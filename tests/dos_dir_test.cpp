// Directory search: which host names DOS lists, in which order and form.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "cp437.h"
#include "dos.h"
#include "dos_fixture.h"

using DosDir = DosFixture;

namespace {
// Collects names until DosError turns nonzero, then requires that code to be 18, no more files. A
// search that stops for another reason, such as 3 for a missing directory, therefore fails here
// instead of passing as a short or empty list.
std::vector<std::string> Listed(const std::string& pattern, uint8_t attr) {
  std::vector<std::string> names;
  SearchRec s;
  FindFirst(pattern, attr, s);
  while (DosError == 0) {
    names.push_back(s.name);
    FindNext(s);
  }
  EXPECT_EQ(DosError, 18) << pattern;
  return names;
}
}  // namespace

TEST_F(DosDir, ListsValidNamesUpperCaseSortedAsDosGivesThem) {
  for (const char* name : {"b.exo", "A.EXO", "toolongname.exo", "c.qcm", "f.ex", "G", "two.dots.exo",
                           "sp ace.exo", ".hidden.exo"})
    Make(name);
  // The directory shows what the attribute adds: D.EXO appears only in the case that asks for
  // Directory, and there beside the ordinary files, not in place of them.
  std::filesystem::create_directory(At("D.EXO"));
  using V = std::vector<std::string>;
  struct Case {
    const char* pattern;
    uint8_t attr;
    V names;
  } cases[] = {
      {"*.EXO", Hidden, V{"A.EXO", "B.EXO"}},
      {"*.exo", Directory, V{"A.EXO", "B.EXO", "D.EXO"}},
      {"*.QCM", Hidden, V{"C.QCM"}},
      {"*.*", 0, V{"A.EXO", "B.EXO", "C.QCM", "F.EX", "G"}},
      {"*", 0, V{"G"}},
      {"?.EX?", 0, V{"A.EXO", "B.EXO", "F.EX"}},
      {"*.TXT", AnyFile, V{}},
  };
  // A pattern without a dot matches only names without an extension, so "*" gives G alone while
  // "*.*" gives G too.
  for (const auto& c : cases) EXPECT_EQ(Listed(c.pattern, c.attr), c.names) << c.pattern;

  // The runner's own way: the data directory as DOS text in front of the pattern.
  const std::string dataPath = GetDir() + "\\";
  EXPECT_EQ(Listed(dataPath + "*.EXO", Hidden), (V{"A.EXO", "B.EXO"}));
  EXPECT_EQ(Listed(cp437::Upper(dataPath) + "*.QCM", Hidden), (V{"C.QCM"}));
}

TEST_F(DosDir, EntriesCarryAttributesAndSize) {
  Make("a.exo", "abc");
  chmod(At("a.exo").c_str(), 0444);
  std::filesystem::create_directory(At("sub"));
  SearchRec s;
  // Asking for Directory also brings in "." and "..", which come ahead of the sorted names.
  FindFirst("*.*", Directory, s);
  ASSERT_EQ(DosError, 0);
  EXPECT_EQ(s.name, ".");
  FindNext(s);
  EXPECT_EQ(s.name, "..");
  FindNext(s);
  EXPECT_EQ(s.name, "A.EXO");
  // Mode 0444 on the host shows up as ReadOnly, added to the Archive bit.
  EXPECT_EQ(s.attr, ReadOnly | Archive);
  EXPECT_EQ(s.size, 3u);
  EXPECT_NE(s.time, 0u);
  FindNext(s);
  EXPECT_EQ(s.name, "SUB");
  EXPECT_EQ(s.attr, Directory);
  FindNext(s);
  EXPECT_EQ(DosError, 18);
}

TEST_F(DosDir, MissingDirectoryIsPathNotFound) {
  SearchRec s;
  FindFirst("nodir\\*.EXO", Hidden, s);
  EXPECT_EQ(DosError, 3);
}
