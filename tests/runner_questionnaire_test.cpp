// The questionnaire run: the question screen, ticking V and F by keys and mouse, the correction with
// OUI / NON, the expected letters, the comments, the error count, the success rate, the ways out, and
// the replay choice of PRINCBUT.QCM that leaves the cursor at column 1, row 1.
#include <gtest/gtest.h>

#include "runner_fixture.h"

namespace {

using runner::LastWrite;
using runner::LastWriteAt;
using runner::Writes;

// The name on the disk and the fixture are separate because the file name changes the runner's
// behaviour: the replay tests run the text of PRINCBUT.QCM under the name AUTRE.QCM too.
std::string Dir(const std::string& name, const std::string& fixture) {
  return runner::MakeDir({{name, runner::Converted(runner::Fixture(fixture))}});
}

// Ends by waiting for a question, so it suits only files that have one; the test of a file without
// tags writes its own opening.
const std::string Start = "until quitter\nkey ENTER\nuntil Question\n";

// Row `row` (from 1) of a text dump begins with `text`.
void ExpectRowBegins(const std::vector<std::string>& dump, int row, const std::string& text) {
  // Guards the index below. ASSERT leaves only this helper, not the calling test, so callers check
  // the size of the dump themselves where they index it directly.
  ASSERT_GE(dump.size(), static_cast<size_t>(row));
  EXPECT_EQ(dump[row - 1].substr(0, text.size()), text) << "row " << row;
}

TEST(RunnerQuestionnaire, TwoQuestionsAnsweredCorrectedAndScored) {
  // The snapshot q1 comes before any key of the answer, so it shows the untouched question. c1
  // waits for "suite", which appears once the correction is drawn. The answers have one error per
  // question: the fourth letter of each.
  const auto run = runner::RunRunner(Dir("DEUX.QCM", "DEUX.QCM"), "DEUX.QCM",
                                     Start +
                                         "snap q1\ntype VFVV\nkey ESC\nuntil (C)orrection\nkey C\nuntil suite\nsnap c1\n"
                                         "key SPACE\nuntil Question n°2:\ntype VVFF\nkey ESC\nkey C\n"
                                         "until Réussite\nsnap success\nkey SPACE\n");
  runner::ExpectCleanEnd(run);

  const auto q1 = run.TextDump("q1");
  ASSERT_EQ(q1.size(), 25u);
  ExpectRowBegins(q1, 1, "Question n°1:");
  ExpectRowBegins(q1, 2, "      Les butineuses de la ruche :");
  // Propositions are three rows apart: number n has its V and F on row 3n + 1 and its verdict and
  // comment on row 3n + 2, so the fourth uses rows 13 and 14.
  ExpectRowBegins(q1, 4, "V F   sont des ouvrières.");
  ExpectRowBegins(q1, 7, "V F   sont des mâles.");
  ExpectRowBegins(q1, 10, "V F   réc");
  ExpectRowBegins(q1, 13, "V F   pond");
  EXPECT_NE(q1[24].find("(↑→↓← et ENTREE)-choix (ESC)-suite"), std::string::npos);

  // LastWrite and LastWriteAt return pointers into the vector they are given, so it must outlive
  // them and stay unchanged while they are used.
  const auto writes = Writes(run);
  const auto* question = LastWrite(writes, "butineuses");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(std::make_tuple(question->row, question->ink, question->back), std::make_tuple(2, 15, 5));
  const auto* help = LastWrite(writes, "(↑→↓← et ENTREE)-choix (ESC)-suite");
  ASSERT_NE(help, nullptr);
  // The text is 34 characters wide and fills columns 23 to 56. The mouse cases depend on this
  // place: column 30 falls in the ENTREE part and column 50 in "(ESC)".
  EXPECT_EQ(std::make_tuple(help->column, help->row), std::make_tuple(23, 25));

  const auto c1 = run.TextDump("c1");
  ASSERT_EQ(c1.size(), 25u);
  ExpectRowBegins(c1, 5, "OUI   Oui, ce sont des femelles stériles.");
  ExpectRowBegins(c1, 8, "OUI   En effet, les mâles ne butinent pas.");
  ExpectRowBegins(c1, 11, "OUI   Oui.");
  ExpectRowBegins(c1, 14, "NON   Non : c'est la reine qui pond.");
  // Offset 25 is column 26, the same place as the column checked on the write itself further down;
  // the message is 26 characters long.
  EXPECT_EQ(c1[23].substr(25, 26), "Vous avez fait 1 erreur(s)");
  EXPECT_NE(c1[24].find(" (Touche)-suite (Q)uitter "), std::string::npos);

  // Colours of the verdicts and comments of the first question.
  std::vector<runner::Write> first(writes.begin(), writes.begin() + (LastWrite(writes, "erreur(s)") - writes.data()) + 1);
  const auto* oui = LastWriteAt(first, 1, 5);
  const auto* non = LastWriteAt(first, 1, 14);
  ASSERT_TRUE(oui && non);
  EXPECT_EQ(std::make_tuple(oui->text, oui->ink, oui->back), std::make_tuple(std::string("OUI"), 15, 6));
  EXPECT_EQ(std::make_tuple(non->text, non->ink, non->back), std::make_tuple(std::string("NON"), 15, 4));
  const auto* errors = LastWrite(first, "Vous avez fait 1 erreur(s)");
  EXPECT_EQ(std::make_tuple(errors->column, errors->row, errors->back), std::make_tuple(26, 24, 4));
  // Each word occurs in the comment of one proposition, so it finds that comment without its full
  // text. A right answer's comment has ink 14, a wrong one's ink 12.
  const auto* right = LastWrite(writes, "femelles");
  const auto* wrong = LastWrite(writes, "reine");
  ASSERT_TRUE(right && wrong);
  EXPECT_EQ(std::make_tuple(right->row, right->ink, right->back), std::make_tuple(5, 14, 0));
  EXPECT_EQ(std::make_tuple(wrong->row, wrong->ink, wrong->back), std::make_tuple(14, 12, 0));

  // Two questions of four with one error each.
  const auto success = run.TextDump("success");
  ASSERT_EQ(success.size(), 25u);
  ExpectRowBegins(success, 25, "Réussite 75% ");
  const auto* leave = LastWrite(writes, "     (touche)-quitter     ");
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ(std::make_tuple(leave->column, leave->row, leave->ink, leave->back), std::make_tuple(26, 25, 15, 4));
}

// One question: propositions 1 and 3 true, 2 and 4 false. The keys of the pupil's turn, then ESC and C.
struct Ticks {
  // Becomes the end of the test's name, so it must be unique in the list and made of letters and
  // digits.
  const char* name;
  // Script lines, each with its own line end, because "key ESC" is appended directly after them.
  // Empty means that the pupil ticks nothing.
  std::string keys;
  // Four letters, one per proposition from top to bottom. The test also derives the expected error
  // count and rate from them.
  const char* verdicts;  // O (OUI) or N (NON), per proposition
  // A letter blinks only where the pupil left the proposition unticked. With F ticked on the first
  // proposition, which is true, the verdict is NON but nothing blinks: "NNNN" goes with "-FVF".
  const char* blinks;    // the expected letter shown blinking: V, F, or - none
};

class RunnerTicks : public ::testing::TestWithParam<Ticks> {};

// Plays the keys, asks for the correction, then compares each proposition's verdict and blinking
// letters with the table. The error message and the rate are checked against the errors counted in
// the table, so the three displays must agree.
TEST_P(RunnerTicks, Correction) {
  const Ticks& t = GetParam();
  const auto run = runner::RunRunner(Dir("QUATRE.QCM", "QUATRE.QCM"), "QUATRE.QCM",
                                     Start + t.keys + "key ESC\nkey C\nuntil Réussite\nkey SPACE\n");
  runner::ExpectCleanEnd(run);
  const auto writes = Writes(run);
  int errors = 0;
  for (int n = 1; n <= 4; ++n) {
    // The last write at the cell is the one that counts, since the same place can be written
    // several times in a run. For n = 2 this is column 1, row 8.
    const auto* verdict = LastWriteAt(writes, 1, 3 * n + 2);
    ASSERT_NE(verdict, nullptr) << n;
    EXPECT_EQ(verdict->text, t.verdicts[n - 1] == 'O' ? "OUI" : "NON") << "proposition " << n;
    errors += t.verdicts[n - 1] == 'N';
    const auto* v = LastWriteAt(writes, 1, 3 * n + 1);
    const auto* f = LastWriteAt(writes, 3, 3 * n + 1);
    // A cell that was not written on its own gives nullptr, which counts as not blinking. Ink 128
    // on background 6 is the form in which a blinking letter appears among the writes.
    const bool blinkV = v && v->text == "V" && v->ink == 128 && v->back == 6;
    const bool blinkF = f && f->text == "F" && f->ink == 128 && f->back == 6;
    // Both letters are compared for every proposition, so a letter that blinks without being
    // expected fails too, as does the wrong one of the two.
    EXPECT_EQ(blinkV, t.blinks[n - 1] == 'V') << "proposition " << n;
    EXPECT_EQ(blinkF, t.blinks[n - 1] == 'F') << "proposition " << n;
  }
  // Without errors the runner shows another message, not a count of 0.
  if (errors == 0) EXPECT_TRUE(run.Shows("    Réponses correctes    "));
  else EXPECT_TRUE(run.Shows("Vous avez fait " + std::to_string(errors) + " erreur(s)"));
  // Each of the four propositions is worth 25 points: one error gives 75, four give 0.
  EXPECT_TRUE(run.Shows("Réussite " + std::to_string(100 - 25 * errors) + "% "));
}

// In TypedCapitalsMove, P moves down and M moves right, like the arrow keys, so ENTER ticks F on
// the second proposition: "NONN". VTicksAndMovesDown explains the "key UP" in the cases after it:
// V leaves the cursor one proposition lower, and a second V must go back up to reach the same
// cell.
INSTANTIATE_TEST_SUITE_P(
    KeysAndMouse, RunnerTicks,
    ::testing::Values(
        Ticks{"AllRight", "type VFVF\n", "OOOO", "----"},
        Ticks{"NothingTicked", "", "NNNN", "VFVF"},
        Ticks{"VTicksAndMovesDown", "key V\n", "ONNN", "-FVF"},
        Ticks{"VAgainUnticks", "key V\nkey UP\nkey V\n", "NNNN", "VFVF"},
        Ticks{"VAThirdTimeTicksAgain", "key V\nkey UP\nkey V\nkey UP\nkey V\n", "ONNN", "-FVF"},
        Ticks{"LowerCaseLetters", "type vfvf\n", "OOOO", "----"},
        Ticks{"FAfterVLeavesOnlyF", "key V\nkey UP\nkey F\n", "NNNN", "-FVF"},
        Ticks{"UpAndLeftStayOnTheFirstCell", "key UP\nkey LEFT\nkey ENTER\n", "ONNN", "-FVF"},
        Ticks{"DownEndsOnTheLastFCell", "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n", "NNNO", "VFV-"},
        Ticks{"RightGoesToTheFCell", "key RIGHT\nkey ENTER\n", "NNNN", "-FVF"},
        Ticks{"EnterTwiceUnticks", "key ENTER\nkey ENTER\n", "NNNN", "VFVF"},
        Ticks{"TypedCapitalsMove", "key P\nkey M\nkey ENTER\n", "NONN", "V-VF"},
        Ticks{"ClickOnCells", "click left " + runner::Cell(1, 4) + "\nclick left " + runner::Cell(3, 7) + "\n", "OONN", "--VF"},
        Ticks{"ClickOnTheEnterZoneTicksTheCurrentCell", "click left " + runner::Cell(30, 25) + "\n", "ONNN", "-FVF"},
        Ticks{"ClickBesideTheCellsChangesNothing", "click left " + runner::Cell(2, 4) + "\nclick left " + runner::Cell(1, 5) + "\n",
              "NNNN", "VFVF"}),
    [](const auto& info) { return std::string(info.param.name); });

// The ways out of a questionnaire, and the prompts' answers.
struct Ending {
  const char* name;
  // Must bring the runner to its end, since nothing is added after these lines.
  std::string keys;     // after the start
  bool success;         // the success screen is shown
  // Digits without the percent sign; left empty and not read when success is false.
  const char* rate;     // its rate
};

class RunnerQuestionnaireEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(RunnerQuestionnaireEnding, Ends) {
  const Ending& e = GetParam();
  const auto run = runner::RunRunner(Dir("DEUX.QCM", "DEUX.QCM"), "DEUX.QCM", Start + e.keys);
  runner::ExpectCleanEnd(run);
  // Checked in both directions: leaving by Q, at either prompt, must not show a rate at all.
  EXPECT_EQ(run.Shows("Réussite"), e.success);
  if (e.success) {
    EXPECT_TRUE(run.Shows(std::string("Réussite ") + e.rate + "% "));
  }
}

// In OtherKeysReturnToTheQuestion, X and R at the correction prompt both lead back to the
// question, R because this file has no replay. In ByMouse, a click at column 50 of the bottom line
// and a right click both stand for ESC. After a correction, a click at column 60, row 10 goes on,
// while one at column 45 of the bottom line quits.
INSTANTIATE_TEST_SUITE_P(
    Prompts, RunnerQuestionnaireEnding,
    ::testing::Values(
        Ending{"QuitAtTheCorrectionPrompt", "key ESC\nkey Q\n", false, ""},
        Ending{"QuitAfterACorrection", "key ESC\nkey C\nuntil suite\nkey Q\n", false, ""},
        Ending{"OtherKeysReturnToTheQuestion",
               "key ESC\nkey X\ntype VFVF\nkey ESC\nkey R\nkey ESC\nkey C\nuntil suite\nkey SPACE\n"
               "until Question n°2:\ntype VVFV\nkey ESC\nkey C\nuntil Réussite\nkey SPACE\n",
               true, "100"},
        Ending{"ByMouse",
               "type VFVF\nclick left " + runner::Cell(50, 25) + "\nuntil (C)orrection\nclick left " + runner::Cell(33, 25) +
                   "\nuntil suite\nclick left " + runner::Cell(60, 10) + "\nuntil Question n°2:\ntype VVFV\nclick right\n"
                   "until (C)orrection\nclick left " + runner::Cell(33, 25) + "\nuntil Réussite\nclick left " +
                   runner::Cell(2, 2) + "\n",
               true, "100"},
        Ending{"QuitZoneAfterACorrection",
               "key ESC\nkey C\nuntil suite\nclick left " + runner::Cell(45, 25) + "\n", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The script waits for the success screen directly, because a wait for "Question" would never be
// met. With nothing to score the rate must be 0.
TEST(RunnerQuestionnaire, FileWithoutTagsShowsTheSuccessScreenAtOnce) {
  const std::string dir = runner::MakeDir({{"VIDE.QCM", runner::Converted("Un texte sans balise.\nRien d'autre.\n")}});
  const auto run = runner::RunRunner(dir, "VIDE.QCM", "until quitter\nkey ENTER\nuntil Réussite\nkey SPACE\n");
  runner::ExpectCleanEnd(run);
  EXPECT_TRUE(run.Shows("Réussite 0% "));
  EXPECT_FALSE(run.Shows("Question"));
}

// PRINCBUT.QCM offers the replay of the animation: 'R' ends the runner with the cursor at column 1,
// row 1, which the parent reads after Exec. The probe plays that parent.
struct Replay {
  const char* name;
  // The name given to the copy on the disk; the content is the PRINCBUT.QCM fixture in every case.
  // Only the name can therefore explain why AUTRE.QCM has no replay.
  const char* file;
  std::string keys;
  // When false, any other cursor position is accepted.
  bool home;            // the cursor is left at 1, 1
  bool success;
};

class RunnerReplay : public ::testing::TestWithParam<Replay> {};

TEST_P(RunnerReplay, CursorTellsTheParent) {
  const Replay& r = GetParam();
  const std::string dir = Dir(r.file, "PRINCBUT.QCM");
  // RunRunner starts the runner itself, so the options are filled by hand here: the probe is the
  // program, and the runner and the exercise are its two arguments, which it hands to Exec.
  harness::Options o;
  o.program = harness::TestProgram("runner_probe");
  o.args = {runner::DosPath(APIVO_DIR, "TUTORAT3.EXE"), runner::DosPath(dir, r.file)};
  o.script = Start + r.keys;
  // The current directory is not the exercise's, so the runner has to find the file by the full
  // path it receives.
  o.workDir = harness::TempDir("cwd");
  const auto run = harness::RunHeadless(o);
  // This is the probe's own exit code; the runner's is the last number of the probe's text.
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  const auto writes = Writes(run);
  const auto* probe = LastWrite(writes, "PROBE ");
  ASSERT_NE(probe, nullptr);
  // The blank that ends the ten characters matters: without it, a cursor at column 1, row 12 would
  // be taken for row 1.
  if (r.home) EXPECT_EQ(probe->text, "PROBE 1 1 0");
  else EXPECT_NE(probe->text.substr(0, 10), "PROBE 1 1 ");
  // The blank before the 0 rejects codes that merely end in 0, such as 10, and also a failed Exec,
  // which the probe reports as 1000 plus the DOS error.
  EXPECT_EQ(probe->text.substr(probe->text.size() - 2), " 0");  // the runner's exit code
  EXPECT_EQ(run.Shows("Réussite"), r.success);
}

// The click in ByTheMouse is at column 40, which is 22 characters after the start of the prompt at
// column 18: the first letter of "l'animation", inside the (R) choice. In
// OtherQuestionnairesHaveNoReplay, R only returns to the question, so a second ESC is needed
// before Q.
INSTANTIATE_TEST_SUITE_P(
    PrincBut, RunnerReplay,
    ::testing::Values(
        Replay{"AtTheCorrectionPrompt", "PRINCBUT.QCM", "key ESC\nuntil animation\nkey R\n", true, false},
        Replay{"AfterACorrection", "PRINCBUT.QCM", "key ESC\nkey C\nuntil (R)-animation\nkey R\n", true, false},
        Replay{"ByTheMouse", "PRINCBUT.QCM",
               "key ESC\nuntil animation\nclick left " + runner::Cell(40, 25) + "\n", true, false},
        Replay{"QuitLeavesTheCursorElsewhere", "PRINCBUT.QCM", "key ESC\nkey Q\n", false, false},
        Replay{"EndOfTheQuestionnaire", "PRINCBUT.QCM",
               "type VF\nkey ESC\nkey C\nuntil suite\nkey SPACE\nuntil Question n°2:\ntype FV\nkey ESC\nkey C\n"
               "until Réussite\nkey SPACE\n",
               false, true},
        Replay{"OtherQuestionnairesHaveNoReplay", "AUTRE.QCM",
               "key ESC\nkey R\nkey ESC\nkey Q\n", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunnerReplayPrompts, PrincButShowsTheReplayChoices) {
  const auto run = runner::RunRunner(Dir("PRINCBUT.QCM", "PRINCBUT.QCM"), "PRINCBUT.QCM",
                                     Start + "key ESC\nkey C\nuntil suite\nkey Q\n");
  runner::ExpectCleanEnd(run);
  const auto writes = Writes(run);
  const auto* ask = LastWrite(writes, "(C)orrection (R)evoir l'animation (Q)uitter ");
  const auto* next = LastWrite(writes, " (Touche)-suite (R)-animation (Q)uitter ");
  ASSERT_TRUE(ask && next);
  // Both prompts start at column 18 though their lengths differ, 44 and 40 characters. The mouse
  // case of the replay relies on this start.
  EXPECT_EQ(std::make_tuple(ask->column, ask->row), std::make_tuple(18, 25));
  EXPECT_EQ(std::make_tuple(next->column, next->row, next->ink, next->back), std::make_tuple(18, 25, 15, 4));
}

}  // namespace

namespace {

// On a Hercules card (DetectGraph reports driver 7) the runner takes its monochrome colours.
TEST(RunnerQuestionnaire, HerculesColours) {
  // V on the first proposition alone gives one right and three unanswered ones, so a single run
  // shows both OUI and NON.
  const auto run = runner::RunRunner(Dir("QUATRE.QCM", "QUATRE.QCM"), "QUATRE.QCM",
                                     Start + "key V\nkey ESC\nkey C\nuntil Réussite\nkey SPACE\n",
                                     {{"APIVOL_DISPLAY", "hercules"}});
  runner::ExpectCleanEnd(run);
  const auto writes = Writes(run);
  struct Expected {
    const char* text;
    int ink, back;
  };
  for (const Expected& e : {Expected{"Question n°1:", 7, 0}, Expected{"propositions,", 0, 7}, Expected{"première,", 7, 7},
                            Expected{"QUATRE.QCM", 0, 7}, Expected{"OUI", 0, 7}, Expected{"NON", 0, 7},
                            Expected{"mal", 12, 0}}) {
    // The last write containing the text is taken, so each sample has to be a text whose final
    // appearance has the expected colours.
    const auto* w = LastWrite(writes, e.text);
    ASSERT_NE(w, nullptr) << e.text;
    EXPECT_EQ(std::make_tuple(w->ink, w->back), std::make_tuple(e.ink, e.back)) << e.text;
  }
}

}  // namespace
