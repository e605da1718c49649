// The module "Morphologie anatomie" run headless through APIVOL: every organ of the five drawings
// found by pointing at its reference point, the questioning with a wrong and a right answer and its
// counters, S to go on and ESC to leave, and the two-colour mode of the CGA.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apivol_fixture.h"
#include "cp437.h"
#include "harness.h"
#include "kit_math.h"
#include "organ_name.h"
#include "organ_outline.h"

using apivoltest::Find;
using apivoltest::RunApivol;
using apivoltest::TextsOf;
using apivoltest::ToMainMenu;

namespace {

const char* const Drawings[] = {"abeil2a", "buccriqa", "buccaba", "tetaba", "patposta"};

struct Organ {
  std::string name;  // UTF-8
  int x, y;          // the reference point on the screen
};

// The organs of a drawing as the package installs them, their reference points placed on a screen
// of maxX x maxY.
std::vector<Organ> OrgansOf(const std::string& drawing, int maxX = 639, int maxY = 349) {
  const std::string bytes = harness::ReadFile(std::string(APIVO_DIR) + "/" + drawing + ".cor");
  std::vector<Organ> organs;
  for (size_t at = 0; at + OrganRecordBytes <= bytes.size(); at += OrganRecordBytes) {
    OrganRecord r;
    DecodeOrganRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at), r);
    organs.push_back({cp437::ToUtf8(r.name.view()), static_cast<int>(Round(r.refX * (maxX / 640.0))),
                      static_cast<int>(Round(r.refY * (maxY / 350.0)))});
  }
  return organs;
}

// The last line a name is shown on in a panel.
std::string LastLine(const std::string& utf8) {
  PString<30> l1, l2;
  SplitName(cp437::FromUtf8(utf8), l1, l2);
  return cp437::ToUtf8(l2.empty() ? l1.view() : l2.view());
}

// A click at x, y once the cross is shown (the pointing puts the mouse on the cross when it starts).
std::string PointAt(int x, int y) {
  return "wait 150\nmouse " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\nclick left\n";
}

// A key pressed once the cross is shown (the pointing empties the keyboard when it starts).
std::string Press(const std::string& key) { return "wait 150\nkey " + key + "\n"; }

// The names shown, in order, by the panels whose heading is `heading`: the one or two lines after it.
std::vector<std::string> NamesAfter(const harness::Run& run, const std::string& heading) {
  std::vector<std::string> names;
  const auto texts = run.Events("text");
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i].at(3) != heading) continue;
    std::string name = texts[i + 1].at(3);
    if (i + 2 < texts.size() && !texts[i + 2].at(3).empty() && texts[i + 2].at(3)[0] == ' ' &&
        texts[i + 2].at(1) != texts[i + 1].at(1))
      name += texts[i + 2].at(3).substr(1);
    names.push_back(name);
  }
  return names;
}

const std::string ToMorphology = ToMainMenu + "key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nuntil petite croix\n";
const std::string Outside = PointAt(20, 20);

TEST(Morphology, TheTourFindsEveryOrganOfTheFiveDrawingsAndTheQuestioningCountsAWrongAnswer) {
  std::string script = ToMorphology + "snap instructions\nkey SPACE\n";
  std::vector<std::string> expected;
  for (const char* d : Drawings) {
    for (const Organ& o : OrgansOf(d)) {
      script += PointAt(o.x, o.y) + "until " + LastLine(o.name) + "\n";
      expected.push_back(o.name);
    }
    script += Outside + "until en dehors\n";
    expected.push_back("en dehors");
    script += std::string("snap ") + d + "\n";
    // S: the questioning of this drawing, one wrong answer.
    script += Press("S") + "until Pointez\n" + Outside + "until Echecs:1\nwait 2000\n";
    if (std::string(d) != "patposta") script += Press("S");
  }
  // The last drawing offers no S in its questioning: S changes nothing; ESC then N goes on, ESC then
  // O ends the module.
  script += "snap last\n" + Press("S") + Outside + "until Echecs:2\nwait 2000\n" + Press("ESC") + "until QUITTER\nkey N\n" +
            Outside + "until Echecs:3\nwait 2000\n" + Press("ESC") + "until QUITTER\nkey O\nuntil CHOISISSEZ\nend\n";
  const harness::Run run = RunApivol({.script = script});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;

  EXPECT_EQ(NamesAfter(run, "Vous avez pointé "), expected);
  // Five questionings, the last one answered wrong three times: the same question stays.
  const std::vector<std::string> questions = NamesAfter(run, " Pointez ");
  EXPECT_EQ(questions.size(), 5u);
  EXPECT_EQ(NamesAfter(run, " Vous avez pointé "), std::vector<std::string>(7, "en dehors"));
  EXPECT_EQ(TextsOf(run, "Echecs:3").size(), 10u);  // five blinks of two draws
  EXPECT_TRUE(TextsOf(run, "Succès:1").empty());
  for (const char* title : {"DECOUVERTE:L'ABEILLE ", "DECOUVERTE:", "DECOUVERTE:LA TETE ",
                            "DECOUVERTE:LA PATTE POSTERIEURE", "INTERROGATION:"})
    EXPECT_FALSE(TextsOf(run, title).empty()) << title;
  // The last questioning's key line offers no S.
  const int last = Find(run, "text", "(ENTREE)-organe");
  ASSERT_GT(last, 0);
  EXPECT_GT(Find(run, "text", "CHOISISSEZ", last), last);  // back to the main menu
  for (const char* d : Drawings) EXPECT_EQ(run.Snap(d).width, 640) << d;
}

TEST(Morphology, ARightAnswerCountsASuccessAndAsksAnotherOrgan) {
  // The first run finds which organ the questioning of the whole bee asks first; the same seed asks
  // it again in the second run, where it is pointed at.
  const std::string toQuestion = ToMorphology + "key SPACE\n" + Press("S") + "until Pointez\n";
  const harness::Run first = RunApivol({.script = toQuestion + "end\n"});
  const std::vector<std::string> asked = NamesAfter(first, " Pointez ");
  ASSERT_EQ(asked.size(), 1u);
  const std::vector<Organ> organs = OrgansOf("abeil2a");
  const Organ* target = nullptr;
  for (const Organ& o : organs)
    if (o.name == asked[0]) target = &o;
  ASSERT_NE(target, nullptr) << asked[0];

  const std::string journal = harness::TempDir("journal") + "/resultats.csv";
  const harness::Run run =
      RunApivol({.script = toQuestion + PointAt(target->x, target->y) + "until Succès:1\nwait 2000\nsnap right\n" +
                           Press("ESC") + "until QUITTER\nkey O\nuntil CHOISISSEZ\nend\n",
                 .env = {{"APIVOL_JOURNAL", journal}}});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  // The questioning left, its score is in the results journal: one right answer of one.
  const std::string lines = harness::ReadFile(journal);
  EXPECT_NE(lines.find(";APIVOL;MORPHOLOGIE ANATOMIE;100;1;1 sur 1;"), std::string::npos) << lines;
  const std::vector<std::string> questions = NamesAfter(run, " Pointez ");
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0], target->name);
  EXPECT_NE(questions[1], target->name);
  EXPECT_EQ(TextsOf(run, "Succès:1").size(), 10u);
  EXPECT_TRUE(TextsOf(run, "Echecs:1").empty());
  EXPECT_TRUE(NamesAfter(run, " Vous avez pointé ").empty());
}

TEST(Morphology, OnCgaTheModuleWorksInTwoColoursAndComesBackToFour) {
  // An organ of the whole bee found on the 640 x 200 screen, then ESC and O.
  const Organ thorax = [] {
    for (const Organ& o : OrgansOf("abeil2a", 639, 199))
      if (o.name == "Thorax") return o;
    return Organ{};
  }();
  const harness::Run run = RunApivol(
      {.script = ToMorphology + "key SPACE\n" + PointAt(thorax.x, thorax.y) + "until Thorax\nsnap cga\n" + Press("S") + "until Pointez\n" +
                 Outside + "until Echecs:1\nwait 2000\n" + Press("ESC") +
                 "until QUITTER\nkey O\nuntil CHOISISSEZ\nend\n",
       .config = {.driver = 1},
       .env = {{"APIVOL_DISPLAY", "cga"}}});
  ASSERT_EQ(run.exitCode, 124) << run.stderrText;
  EXPECT_EQ(NamesAfter(run, "Vous avez pointé "), std::vector<std::string>{"Thorax"});
  std::vector<std::string> modes;
  for (const auto& m : run.Events("mode")) modes.push_back(m.at(0));
  ASSERT_GE(modes.size(), 3u);
  EXPECT_EQ(modes[modes.size() - 2], "graphics 1 4 640x200");
  EXPECT_EQ(modes.back(), "graphics 1 1 320x200");
  // The counters stay on the 200 lines of the screen, above the key line.
  const auto failures = TextsOf(run, "Echecs:1");
  ASSERT_FALSE(failures.empty());
  EXPECT_LT(std::stoi(failures[0][1]), 185);
  const harness::Run::Picture shot = run.Snap("cga");
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 200);
}

// A screen printed while the printer's disk is full: the printer is said not ready, nothing of the job
// is left in the printer file nor as a page picture, and the module goes on; with space freed the
// same print is whole.
TEST(Morphology, APrintThatTheDiskCannotTakeIsSaidAndTheModuleGoesOn) {
  harness::SmallDisk disk(harness::TempDir("lpt") + "/disk", "12k");
  if (disk.dir.empty()) GTEST_SKIP() << "no file system can be mounted here";
  const std::string printer = disk.dir + "/LPT1.PRN", earlier = "un travail d'avant\r\n";
  harness::WriteFile(printer, earlier);
  const std::string toPrint = ToMorphology + "key SPACE\n" + Outside + "until en dehors\nwait 500\nsnap before\n" + Press("I");
  const harness::Run full = RunApivol(
      {.script = toPrint + "until pas prête\nsnap notready\nkey SPACE\nwait 500\nsnap after\n" + PointAt(120, 160) +
                 "until Vous avez pointé\nend\n",
       .env = {{"APIVOL_PRINTER", printer}}});
  EXPECT_EQ(full.exitCode, 124) << full.stderrText;
  EXPECT_TRUE(full.Events("error").empty()) << full.stderrText;
  EXPECT_TRUE(full.Shows("L'imprimante n'est pas prête :"));
  EXPECT_TRUE(full.Shows("rien n'a été imprimé."));
  // The panel goes with its key and the drawing is as before; the pupil points on.
  ASSERT_EQ(full.Snap("after").width, 640);
  ASSERT_EQ(full.Snap("before").width, 640);
  EXPECT_EQ(apivoltest::Differences(full.Snap("before"), 0, 0, full.Snap("after"), 0, 0, 640, 350), 0);
  EXPECT_TRUE(full.Shows("Vous avez pointé "));
  EXPECT_EQ(harness::ReadFile(printer), earlier);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(disk.dir)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"LPT1.PRN"});
  // Without an earlier job the printer file is not left behind empty either.
  std::filesystem::remove(printer);
  EXPECT_TRUE(RunApivol({.script = toPrint + "until pas prête\nend\n", .env = {{"APIVOL_PRINTER", printer}}})
                  .Shows("rien n'a été imprimé."));
  EXPECT_TRUE(std::filesystem::is_empty(disk.dir));
  harness::WriteFile(printer, earlier);

  ASSERT_TRUE(disk.Grow("4m"));
  const harness::Run freed = RunApivol({.script = toPrint + "wait 2000\nend\n", .env = {{"APIVOL_PRINTER", printer}}});
  EXPECT_FALSE(freed.Shows("L'imprimante n'est pas prête :"));
  const std::string stream = harness::ReadFile(printer);
  EXPECT_EQ(stream.rfind(earlier + "\x1b@", 0), 0u);
  // The whole job: every band and the last feeds.
  EXPECT_GT(stream.size(), earlier.size() + 40 * 640);
  EXPECT_EQ(stream.substr(stream.size() - 5), "\x1b" "3\x18\r\n");
  EXPECT_TRUE(std::filesystem::exists(printer + "-1.png"));
}

}  // namespace
