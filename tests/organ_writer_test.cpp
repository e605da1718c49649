// The drawing writer on labelled drawings: the organ file it writes from the outlines of the source,
// and the sources it refuses, with their line and French message.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "harness.h"
#include "organ_outline.h"

namespace {

struct Made {
  // Stays -1 unless the writer ended by itself, so a crash cannot pass for a refusal, which is 1.
  int exitCode = -1;
  std::string errors, organs;
};

Made Make(const std::string& source, bool withOrgans = true) {
  const std::string dir = harness::TempDir("drawing");
  harness::WriteFile(dir + "/dessin.txt", source);
  // The shell runs the writer with the source, the drawing and, if wanted, the organ file; its
  // error output goes to a file to be read back.
  std::string command = std::string(MAKE_DRAWING) + " " + dir + "/dessin.txt " + dir + "/dessin.dat";
  if (withOrgans) command += " " + dir + "/dessin.cor";
  const int status = std::system((command + " 2> " + dir + "/errors.txt").c_str());
  Made m;
  // std::system returns a wait status and not the exit code, which has to be taken out of it.
  m.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  m.errors = harness::ReadFile(dir + "/errors.txt");
  // Read after success only; a refused source leaves this empty.
  if (m.exitCode == 0 && withOrgans) m.organs = harness::ReadFile(dir + "/dessin.cor");
  return m;
}

// Two square organs side by side (lines 3 to 8 and 9 to 14).
const std::string Base =
    "frame 100 100\n"
    "place 100 50 2.0 1.75\n"
    "organ Tige\n"
    "colour 3\n"
    "loop 10,10 30,10 30,30 10,30\n"
    "outline 10,10 30,10 30,30 10,30\n"
    "ref 20,20\n"
    "end\n"
    "organ Pétale\n"
    "colour 2\n"
    "loop 50,10 70,10 70,30 50,30\n"
    "outline 50,10 70,10 70,30 50,30\n"
    "ref 60,20\n"
    "end\n";

// Replaces the first occurrence only. The text must stand in Base: otherwise find gives npos and
// replace throws std::out_of_range.
std::string With(const std::string& from, const std::string& to) {
  std::string s = Base;
  s.replace(s.find(from), from.size(), to);
  return s;
}

TEST(OrganWriter, EachOutlineBecomesARecordInDesignCoordinates) {
  const Made m = Make(Base);
  ASSERT_EQ(m.exitCode, 0) << m.errors;
  // Both records must be there before they are decoded, as the decoder reads straight from this
  // buffer.
  ASSERT_EQ(m.organs.size(), 2u * OrganRecordBytes);
  OrganRecord tige, petale;
  DecodeOrganRecord(reinterpret_cast<const uint8_t*>(m.organs.data()), tige);
  DecodeOrganRecord(reinterpret_cast<const uint8_t*>(m.organs.data()) + OrganRecordBytes, petale);
  EXPECT_EQ(tige.name.str(), "Tige");
  EXPECT_EQ(petale.name.str(), "P\x82tale");  // code page 437
  EXPECT_EQ(tige.count, 5);                    // closed: the first point again at the end
  EXPECT_EQ(tige.x[0], 120);                   // 100 + 2.0 x 10
  EXPECT_EQ(tige.y[0], 68);                    // 50 + 1.75 x 10, the half rounded up
  EXPECT_EQ(tige.x[4], 120);
  EXPECT_EQ(tige.y[4], 68);
  // The reference point goes through the same placing as the corners: 100 + 2.0 x 20 = 140, and 50
  // + 1.75 x 20 = 85.
  EXPECT_EQ(tige.refX, 140);
  EXPECT_EQ(tige.refY, 85);
  EXPECT_EQ(petale.refX, 220);
}

// Both texts are searched for within the error output, so they need only be parts of it. The case
// of the missing "end" gives no line number.
struct Refused {
  const char* name;
  std::string source;
  const char* where;  // "dessin.txt:LINE"
  const char* message;
};

// Makes failure messages show the case name instead of the raw contents of the struct.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class OrganWriterRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(OrganWriterRefuses, WithTheLineAndTheReason) {
  const Refused& r = GetParam();
  const Made m = Make(r.source);
  EXPECT_EQ(m.exitCode, 1);
  EXPECT_NE(m.errors.find(r.where), std::string::npos) << m.errors;
  EXPECT_NE(m.errors.find(r.message), std::string::npos) << m.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, OrganWriterRefuses,
    ::testing::Values(
        Refused{"NotConvex", With("outline 10,10 30,10", "outline 10,10 20,16 30,10"), "dessin.txt:6:",
                "contour non convexe"},
        Refused{"ElevenSides",
                With("outline 10,10 30,10 30,30 10,30",
                     "outline 20,10 25,11 29,14 30,20 29,26 25,29 20,30 15,29 11,26 10,20 11,14"),
                "dessin.txt:6:", "au plus 10 côtés"},
        Refused{"ReferenceOnItsOutline", With("ref 20,20", "ref 20,10"), "dessin.txt:6:", "hors de son contour"},
        Refused{"ReferenceInAnotherOutline",
                With("loop 50,10 70,10 70,30 50,30\noutline 50,10 70,10 70,30 50,30",
                     "loop 15,5 70,5 70,35 15,35\noutline 15,5 70,5 70,35 15,35"),
                "dessin.txt:6:", "dans le contour de Pétale"},
        Refused{"OutlineAwayFromItsLines", With("outline 10,10 30,10", "outline 10,10 45,10"), "dessin.txt:6:",
                "loin des traits"},
        Refused{"NoReference", With("ref 20,20\n", ""), "dessin.txt:6:", "sans point de référence"},
        Refused{"NameTooLong", With("organ Tige", "organ Tige de la fleur beaucoup trop longue"), "dessin.txt:3:",
                "plus de 30 caractères"},
        Refused{"OrganLeftOpen", With("ref 60,20\nend\n", "ref 60,20\n"), "dessin.txt:", "\"end\" manque"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two must agree: organs without an organ file are refused, and so is an organ file for a
// source that names none. A plain drawing without one is accepted.
TEST(OrganWriter, AnOrganFileGoesWithOrgansOnly) {
  EXPECT_NE(Make(Base, false).errors.find("donnez aussi le fichier .cor"), std::string::npos);
  EXPECT_NE(Make("frame 100 100\nstroke 10,10 20,20\n").errors.find("n'en nomme aucun"), std::string::npos);
  EXPECT_EQ(Make("frame 100 100\nstroke 10,10 20,20\n", false).exitCode, 0);
}

}  // namespace
