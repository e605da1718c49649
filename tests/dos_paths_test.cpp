// DOS paths to host paths: separators, drive prefixes, case, program names, the current directory.
#include <string>

#include "cp437.h"
#include "dos.h"
#include "dos_fixture.h"

using DosPaths = DosFixture;

namespace {
std::string DosOf(const std::string& host) {
  std::string s = host;
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}
}  // namespace

TEST_F(DosPaths, NamesAreFoundWithoutRegardToCase) {
  Make("A7P5.bin");
  Make("Sub/Data.DAT");
  Make("prog");
  const std::string absolute = cp437::Upper(DosOf(dir));
  struct Case {
    std::string dos, host;
  } cases[] = {
      {"a7p5.BIN", "A7P5.bin"},
      {"SUB\\data.dat", "Sub/Data.DAT"},
      {"C:sub\\DATA.dat", "Sub/Data.DAT"},
      {"sub/data.dat", "Sub/Data.DAT"},
      {"sub\\\\data.dat  ", "Sub/Data.DAT"},         // doubled separator, trailing blanks
      {"SUB\\NEW.DAT", "Sub/NEW.DAT"},               // a new file keeps its name as written
      {"sub\\..\\a7p5.bin", "Sub/../A7P5.bin"},
      {"PROG.EXE ", "prog"},                         // a program name names the host executable
      {"nodir\\x.dat", ""},
      {"a7p5.bin\\x.dat", ""},                       // a file is no directory
      {"C:" + absolute + "\\SUB\\DATA.DAT", dir + "/Sub/Data.DAT"},
      {absolute + "\\a7p5.bin", dir + "/A7P5.bin"},
      {"C:\\", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(HostPath(c.dos), c.host) << c.dos;
}

TEST_F(DosPaths, CurrentDirectoryIsDosTextThatMapsBack) {
  Make("Sub/A7P5.bin");
  const std::string here = GetDir();
  EXPECT_EQ(here, "C:" + DosOf(dir));
  EXPECT_EQ(HostPath(here + "\\sub\\a7p5.bin"), dir + "/Sub/A7P5.bin");
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_EQ(GetDir(), "C:\\");
}

TEST_F(DosPaths, ANameThatCodePage437CannotSpellMatchesOnlyItself) {
  // Two installations whose names have no DOS spelling ("??" both): from inside one, its own files;
  // from outside, neither.
  Make("日本/PAR_AB.DAT", "ici");
  Make("中国/PAR_AB.DAT", "ailleurs");
  const std::string outside = GetDir();
  EXPECT_EQ(HostPath(outside + "\\??\\PAR_AB.DAT"), "");
  ASSERT_EQ(chdir((dir + "/日本").c_str()), 0);
  const std::string here = GetDir();
  EXPECT_EQ(here, outside + "\\??");
  EXPECT_EQ(HostPath(here + "\\par_ab.dat"), dir + "/日本/PAR_AB.DAT");
  EXPECT_EQ(HostPath(here), dir + "/日本");
  EXPECT_EQ(HostPath("par_ab.dat"), "PAR_AB.DAT");
  EXPECT_EQ(HostPath(outside + "\\??\\..\\中国\\x"), "");
}
