// Every exercise file of the package, as installed, through the real runner: it loads, shows its
// screens within the text screen, takes the right answers, corrects them without error and ends on
// the success screen with 100 %; PRINCBUT.QCM offers the replay of the animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cp437.h"
#include "exercise_format.h"
#include "runner_fixture.h"

namespace {

namespace fs = std::filesystem;

// Called to supply the suite's parameters, not from inside a test, so a missing directory gives an
// empty list instead of letting directory_iterator throw. The sort is needed because
// directory_iterator returns entries in no specified order; with it the tests keep the same order
// on every machine.
std::vector<std::string> PackageExercises() {
  std::vector<std::string> names;
  const fs::path dir = harness::SourcePath("data/exercises");
  if (!fs::exists(dir)) return names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // The length check drops a file called just ".QCM" or ".EXO"; the extensions match in capitals
    // only.
    if (name.size() > 4 && (name.ends_with(".QCM") || name.ends_with(".EXO"))) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The installed file as the runner holds it: 1-based, then ' ' and '@'.
std::vector<uint8_t> Loaded(const std::string& name) {
  const std::string bytes = harness::ReadFile(std::string(APIVO_DIR) + "/" + name);
  // At most 4000 bytes are kept. A 10-byte file gives a vector of 13: index 0 unused, the text at
  // 1 to 10, ' ' at 11 and '@' at 12. Callers therefore pass text.size() - 1, here 12, as the last
  // index, which takes in both end marks.
  const size_t size = std::min<size_t>(bytes.size(), 4000);
  std::vector<uint8_t> text(size + 3, 0);
  std::copy(bytes.begin(), bytes.begin() + static_cast<long>(size), text.begin() + 1);
  text[size + 1] = ' ';
  text[size + 2] = '@';
  return text;
}

struct Question {
  char number;
  std::string keys;  // V or F for each proposition
};

// Walks the items in file order: a Q opens a question, its R items raise count to the highest
// proposition number, and the B item turns truth[1..count] into keys. Three propositions with 1
// and 3 true give "VFV". The order matters, since count must be complete when B arrives; a B
// before the first Q is skipped.
std::vector<Question> Questions(const std::vector<uint8_t>& text) {
  std::vector<Question> out;
  QcmReader reader;
  StartQcm(reader, text.data(), static_cast<int>(text.size()) - 1, 1);
  QcmItem item;
  int count = 0;
  while (NextQcmItem(reader, item)) {
    if (item.tag == 'Q') {
      out.push_back({static_cast<char>(item.numberChar), ""});
      count = 0;
    } else if (item.tag == 'R' && item.number > count) {
      count = item.number;
    } else if (item.tag == 'B' && !out.empty()) {
      for (int n = 1; n <= count; ++n) out.back().keys += item.truth[n] ? 'V' : 'F';
    }
  }
  return out;
}

// The script lines that fill every hole of a fill-in text with its model answer, except the first hole
// whose model is `model`, which gets `typed`; then the correction.
std::string FillInAnswers(const std::vector<uint8_t>& text, const std::string& model, const std::string& typed) {
  // One layout object serves every call, so it must be laid out again before anything is read from
  // it.
  static FillInLayout layout;
  LayoutFillIn(text.data(), static_cast<int>(text.size()) - 1, 1, layout);
  EXPECT_GT(layout.shownHoles, 0);
  std::string script = "until Entrez le texte\nsnap text\n";
  // An empty model asks for no replacement, so the check at the end passes straight away.
  bool replaced = model.empty();
  for (int i = 0; i < layout.holeCount && i < MaxLayoutHoles; ++i) {
    // A hole that is not shown gets no script line; typing for it would push each later answer
    // into the wrong hole.
    if (layout.holes[i].kind != HoleKind::Shown) continue;
    // The file's answers are in code page 437, while the script and the model argument are UTF-8,
    // so the conversion must come before the comparison.
    std::string answer = cp437::ToUtf8(HoleModel(layout.holes[i].answers).view());
    if (!replaced && answer == model) {
      answer = typed;
      replaced = true;
    }
    script += "type " + answer + "\nkey ENTER\n";
  }
  // Without this, a misspelt model would leave every hole with its own answer and the run would
  // still reach 100 %.
  EXPECT_TRUE(replaced) << "no hole answered " << model;
  return script + "key ESC\nuntil (C)orrection\nkey C\n";
}

class RunnerPackageFile : public ::testing::TestWithParam<std::string> {};

// The answers come from parsing the installed file itself, and the whole script is built before
// the runner starts. Each "until" holds the keys back until the expected screen is there.
TEST_P(RunnerPackageFile, RunsToFullMarks) {
  const std::string name = GetParam();
  // The names come from the source tree but the files are read from APIVO_DIR, so an exercise that
  // was never installed fails here.
  ASSERT_TRUE(fs::exists(std::string(APIVO_DIR) + "/" + name)) << "not installed: " << name;
  const auto text = Loaded(name);
  const bool quiz = name.ends_with(".QCM");
  std::string script = "until quitter\nsnap choice\nkey ENTER\n";
  std::vector<Question> questions;
  if (quiz) {
    questions = Questions(text);
    ASSERT_FALSE(questions.empty());
    for (size_t q = 0; q < questions.size(); ++q) {
      const std::string n = std::to_string(q + 1);
      script += std::string("until Question n°") + questions[q].number + ":\nsnap question" + n + "\n";
      script += "type " + questions[q].keys + "\nkey ESC\nuntil (C)orrection\nkey C\n";
      // The last question goes on to the success screen without this pause, so it has no
      // correction snapshot; the checks below stop one question early for the same reason.
      if (q + 1 < questions.size()) script += "until (Touche)-suite\nsnap correction" + n + "\nkey SPACE\n";
    }
  } else {
    script += FillInAnswers(text, "", "");
  }
  script += "until Réussite\nsnap success\nkey SPACE\n";

  const auto run = runner::RunRunner(harness::TempDir("cwd"), runner::DosPath(APIVO_DIR, name), script);
  runner::ExpectCleanEnd(run);
  EXPECT_TRUE(run.Shows("Réussite 100% ")) << name;
  EXPECT_FALSE(run.Shows("erreur(s)")) << name;
  if (quiz) {
    for (size_t q = 0; q + 1 < questions.size(); ++q) {
      const auto dump = run.TextDump("correction" + std::to_string(q + 1));
      ASSERT_EQ(dump.size(), 25u) << name;
      // Proposition n is read at index 3n + 1: the first on screen row 5, the second on row 8.
      // "OUI" is expected for V and F answers alike.
      for (size_t n = 1; n <= questions[q].keys.size(); ++n) EXPECT_EQ(dump[3 * n + 1].substr(0, 3), "OUI") << name << " " << q + 1;
      EXPECT_NE(dump[23].find("    Réponses correctes    "), std::string::npos) << name;
    }
    // The comparison works both ways: the replay prompt must appear for PRINCBUT.QCM and must be
    // absent for every other quiz.
    EXPECT_EQ(run.Shows("(C)orrection (R)evoir l'animation (Q)uitter "), name == "PRINCBUT.QCM");
  } else {
    const auto dump = run.TextDump("text");
    ASSERT_EQ(dump.size(), 25u) << name;
    EXPECT_NE(dump[0].find_first_not_of(' '), std::string::npos) << name << ": the title row";
    EXPECT_EQ(dump[1].find_first_not_of(' '), std::string::npos) << name << ": the row after the title";
    EXPECT_NE(dump[2].find_first_not_of(' '), std::string::npos) << name << ": the first body row";
    // The runner cuts the lines itself: no row of the text starts with the punctuation of the row before.
    for (size_t row = 2; row < dump.size(); ++row) {
      const size_t first = dump[row].find_first_not_of(' ');
      if (first != std::string::npos) {
        EXPECT_EQ(std::string(":;?!").find(dump[row][first]), std::string::npos)
            << name << " row " << row + 1 << ": " << dump[row];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Package, RunnerPackageFile, ::testing::ValuesIn(PackageExercises()),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so HYPOBS.QCM becomes HYPOBS_QCM.
                           std::string n = info.param;
                           std::replace(n.begin(), n.end(), '.', '_');
                           return n;
                         });
// GoogleTest otherwise reports a failure for a suite with no parameters, which happens when
// PackageExercises finds no directory.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RunnerPackageFile);

// Words a reasoning pupil types for a hole, each accepted through the runner: the text ends at 100 %.
TEST(RunnerPackage, FillInHolesAcceptTheirSynonyms) {
  struct Case {
    const char* file;
    const char* model;  // the hole, by its model answer
    const char* typed;
  };
  const Case cases[] = {
      {"CONCCOUL.EXO", "dessins", "motifs"},    {"INTCOURB.EXO", "durée", "longueur"},
      {"INTCOURB.EXO", "11", "11,0"},           {"INTCOURB.EXO", "11", "11.0"},
      {"RESABL.EXO", "hésitent", "cherchent"},  {"RESABL.EXO", "choquées", "affaiblies"},
      {"RESABL.EXO", "choquées", "blessées"},   {"IMODVUE.EXO", "autre", "deuxième"},
      {"IMODVUE.EXO", "autre", "seconde"},      {"CONCLODO.EXO", "neuve", "propre"},
      {"CONCLODO.EXO", "apprendre", "reconnaître"}, {"CONCABL.EXO", "perçoit", "reconnaît"},
      {"CONCABL.EXO", "odorat", "olfaction"},   {"RESODVUE.EXO", "couleur", "vue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.typed + " for " + c.model);
    const std::string script =
        "until quitter\nkey ENTER\n" + FillInAnswers(Loaded(c.file), c.model, c.typed) + "until Réussite\nkey SPACE\n";
    const auto run = runner::RunRunner(harness::TempDir("cwd"), runner::DosPath(APIVO_DIR, c.file), script);
    runner::ExpectCleanEnd(run);
    EXPECT_TRUE(run.Shows("Réussite 100% "));
  }
}

TEST(RunnerPackage, NamesEveryExerciseTheProgramsStart) {
  const std::vector<std::string> named = {
      "HYPOBS.QCM",   "PRINCBUT.QCM", "IMODOR.EXO",   "CONCODOR.QCM", "INFODOR.QCM", "RESODOR.QCM",
      "CONCLODO.EXO", "INFODVUE.EXO", "IMODVUE.EXO",  "RESODVUE.EXO", "FINODVUE.EXO", "IMVUE.EXO",
      "INFVUE.EXO",   "RESCOUL.EXO",  "CONCCOUL.EXO", "IMABL.EXO",    "INFABL.EXO",  "RESABL.EXO",
      "CONCABL.EXO",  "INTCOURB.EXO", "OBSSOC.QCM"};
  // EXPECT rather than ASSERT, so one run reports every absent file.
  for (const auto& name : named) EXPECT_TRUE(fs::exists(std::string(APIVO_DIR) + "/" + name)) << name;
}

}  // namespace
