// The results journal: each questionnaire and fill-in run that ends with its success rate leaves one
// line in the CSV file of APIVOL_JOURNAL, and a journal that cannot be written changes nothing else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "runner_fixture.h"

namespace {

// Leaves the opening screen and waits for the first question. Used alone with a quit key it gives
// a run without a rate; TwoQuestions continues from it.
const std::string Start = "until quitter\nkey ENTER\nuntil Question\n";
// After each answer, ESC and C bring up the correction. The first one is left on the word suite,
// the last one on Réussite, since no question follows it.
const std::string TwoQuestions = Start +
                                 "type VFVV\nkey ESC\nkey C\nuntil suite\nkey SPACE\nuntil Question n°2:\n"
                                 "type VVFF\nkey ESC\nkey C\nuntil Réussite\nkey SPACE\n";
const std::string FillIn = "until quitter\nkey ENTER\nuntil ESC\ntype pollen\nkey ENTER\ntype nectar\nkey ENTER\n"
                           "type Miel\nkey ENTER\ntype colonie\nkey ESC\nkey C\nuntil Réussite\nkey SPACE\n";

// Splits on line feeds, then on semicolons. An empty field in the middle is kept, but getline
// yields nothing after a final separator: "a;b;" gives two fields, not three.
std::vector<std::vector<std::string>> Lines(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream f(line);
    for (std::string field; std::getline(f, field, ';');) fields.push_back(field);
    out.push_back(fields);
  }
  return out;
}

TEST(RunnerJournal, EachScoredRunAddsOneLine) {
  const std::string dir = runner::MakeDir({{"DEUX.QCM", runner::Converted(runner::Fixture("DEUX.QCM"))},
                                           {"POLLEN.EXO", runner::Converted(runner::Fixture("POLLEN.EXO"))}});
  // The test creates only the temporary directory, so the run itself has to make classe before it
  // can write the file there.
  const std::string journal = harness::TempDir("journal") + "/classe/resultats.csv";
  const std::map<std::string, std::string> env = {{"APIVOL_JOURNAL", journal}};
  for (int i = 0; i < 2; ++i) runner::ExpectCleanEnd(runner::RunRunner(dir, "DEUX.QCM", TwoQuestions, env));
  runner::ExpectCleanEnd(runner::RunRunner(dir, "POLLEN.EXO", FillIn, env));
  // Leaving without a correction scores nothing.
  runner::RunRunner(dir, "DEUX.QCM", Start + "key Q\n", env);

  const auto lines = Lines(harness::ReadFile(journal));
  // One heading and three scored runs make 4; the run left with Q must add none. ASSERT stops here
  // because the indexes below rely on it.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (std::vector<std::string>{"date", "heure", "compte", "programme", "exercice", "reussite",
                                                "essai", "detail", "poste"}));
  char host[256] = {};
  // The last byte is held back and stays zero, so a name that fills the buffer is still
  // terminated.
  gethostname(host, sizeof host - 1);
  for (size_t i = 1; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), 9u) << i;
    EXPECT_EQ(lines[i][0].size(), 10u);  // 2026-12-25
    EXPECT_EQ(lines[i][3], "tutorat3");
    EXPECT_EQ(lines[i][8], host);  // the machine of the room
  }
  // Fields 4 to 7 of the nine: the range starts at exercice and stops before poste, checked above.
  EXPECT_EQ(std::vector<std::string>(lines[1].begin() + 4, lines[1].end() - 1),
            (std::vector<std::string>{"DEUX.QCM", "75", "1", "questionnaire"}));
  EXPECT_EQ(lines[2][6], "2");  // the second try of the same questionnaire
  // The try number is back at 1 although this is the third scored run: tries are counted per
  // exercise.
  EXPECT_EQ(std::vector<std::string>(lines[3].begin() + 4, lines[3].begin() + 7),
            (std::vector<std::string>{"POLLEN.EXO", "100", "1"}));
  EXPECT_EQ(lines[3][7], "texte à trous");
}

TEST(RunnerJournal, AJournalThatCannotBeWrittenCostsThePupilNothing) {
  const std::string dir = runner::MakeDir({{"DEUX.QCM", runner::Converted(runner::Fixture("DEUX.QCM"))}});
  const std::string blocked = harness::TempDir("journal") + "/fichier";
  harness::WriteFile(blocked, "pas un répertoire");
  // The first path goes through a regular file as if it were a directory, so it can never be
  // opened. Both values must leave the rate on the screen.
  for (const std::string& journal : {blocked + "/resultats.csv", std::string("none")}) {
    const auto run = runner::RunRunner(dir, "DEUX.QCM", TwoQuestions + "snap fin\n", {{"APIVOL_JOURNAL", journal}});
    runner::ExpectCleanEnd(run);
    EXPECT_TRUE(run.Shows("Réussite 75% ")) << journal;
  }
  EXPECT_EQ(harness::ReadFile(blocked), "pas un répertoire");
}

}  // namespace
