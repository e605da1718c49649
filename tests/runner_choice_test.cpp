// The runner's start and choice screen: the data directory from the argument, the sorted list of
// exercise files, the preselected file, the moves of the highlight with their wrapping, the mouse.
#include <gtest/gtest.h>

#include "runner_fixture.h"

namespace {

using runner::Writes;

// Seven files, sorted A .. G: index i is the letter 'A' + i. Each one names itself when it runs.
std::vector<std::pair<std::string, std::string>> SevenFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  for (char c = 'A'; c <= 'G'; ++c) {
    const bool quiz = (c - 'A') % 2 == 1;
    const std::string name = std::string(1, c) + (quiz ? ".QCM" : ".EXO");
    const std::string text = quiz ? std::string("#Q1 Fichier_") + c + "\n#R1 vrai\n#S1 bien\n#E1 non\n#B 1\n"
                                  : std::string("Fichier_") + c + "\nun mot *ab* ici\n";
    files.emplace_back(name, runner::Converted(text));
  }
  return files;
}

// Leaves whichever exercise runs: its correction prompt, then 'Q'.
const char* const LeaveExercise = "key ESC\nkey Q\n";

// The name shown highlighted last (white on brown, or white on red for the preselected one).
std::string Highlighted(const harness::Run& run) {
  std::string name;
  for (const auto& w : Writes(run))
    if (w.row >= 5 && w.row <= 24 && w.ink == 15 && (w.back == 6 || w.back == 4)) name = w.text;
  return name;
}

TEST(RunnerChoice, ScreenListsTheSortedFilesAndHighlightsThePreselectedOne) {
  const std::string dir = runner::MakeDir(SevenFiles());
  const auto run = runner::RunRunner(harness::TempDir("cwd"), runner::DosPath(dir, "D.QCM"),
                                     "until quitter\nsnap choice\nkey ESC\n");
  runner::ExpectCleanEnd(run);
  const auto writes = Writes(run);
  const auto* wait = runner::LastWrite(writes, "Un peu de patience s.v.p...");
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->column, 1);
  EXPECT_EQ(wait->back, 1);
  const auto* first = runner::LastWrite(writes, "Tapez ENTREE pour continuer avec l'exercice prévu ou");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::make_tuple(first->column, first->row, first->ink, first->back), std::make_tuple(12, 1, 15, 1));
  const auto* second = runner::LastWrite(writes, "choisissez un nouvel exercice avec les flèches et ENTREE.");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(std::make_tuple(second->column, second->row), std::make_tuple(10, 2));
  const auto* bottom = runner::LastWrite(writes, "(↑→↓← et ENTREE)-choix  (ESC)-quitter ");
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(std::make_tuple(bottom->column, bottom->row, bottom->ink, bottom->back), std::make_tuple(21, 25, 15, 4));

  // Five names a row from column 5, 15 columns apart, in byte order of the names.
  const char* const names[] = {"A.EXO", "B.QCM", "C.EXO", "D.QCM", "E.EXO", "F.QCM", "G.EXO"};
  for (int i = 0; i < 7; ++i) {
    const auto* w = runner::LastWrite(writes, names[i]);
    ASSERT_NE(w, nullptr) << names[i];
    EXPECT_EQ(w->column, (i % 5) * 15 + 5) << names[i];
    EXPECT_EQ(w->row, i / 5 + 5) << names[i];
  }
  const auto screen = run.TextDump("choice");
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[4].substr(0, 69), "    A.EXO          B.QCM          C.EXO          D.QCM          E.EXO");
  EXPECT_EQ(screen[5].substr(0, 24), "    F.QCM          G.EXO");
  EXPECT_EQ(Highlighted(run), "D.QCM");
  EXPECT_FALSE(run.Shows("Fichier"));  // ESC leaves without running anything
}

// From a preselected file, keys move the highlight; wrapped moves land as on a 5-column grid of 7.
struct Move {
  const char* name;
  const char* preselected;
  const char* keys;
  const char* highlighted;
};

class RunnerChoiceMoves : public ::testing::TestWithParam<Move> {};

TEST_P(RunnerChoiceMoves, HighlightLandsOn) {
  const Move& m = GetParam();
  const std::string dir = runner::MakeDir(SevenFiles());
  const auto run = runner::RunRunner(dir, m.preselected, std::string(m.keys) + "key ESC\n");
  runner::ExpectCleanEnd(run);
  EXPECT_EQ(Highlighted(run), m.highlighted);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, RunnerChoiceMoves,
    ::testing::Values(
        Move{"DownPastTheLastRowGoesToTheTopOfTheColumn", "D.QCM", "key DOWN\n", "D.QCM"},
        Move{"DownFromTheFirstRow", "B.QCM", "key DOWN\n", "G.EXO"},
        Move{"UpWrapsToTheLowestNameOfTheColumn", "B.QCM", "key UP\n", "G.EXO"},
        Move{"UpStaysWhenTheColumnIsEmptyBelow", "D.QCM", "key UP\n", "D.QCM"},
        Move{"RightFromTheLastGoesToTheFirst", "G.EXO", "key RIGHT\n", "A.EXO"},
        Move{"LeftFromTheFirstGoesToTheLast", "A.EXO", "key LEFT\n", "G.EXO"},
        Move{"RightThenDown", "A.EXO", "key RIGHT\nkey DOWN\n", "G.EXO"},
        Move{"TypedCapitalsMoveLikeArrows", "A.EXO", "key P\nkey M\nkey K\n", "F.QCM"},
        Move{"TypedCapitalUpWraps", "C.EXO", "key H\n", "C.EXO"}),
    [](const auto& info) { return std::string(info.param.name); });

// How the pupil leaves the choice screen, and which file runs.
struct Pick {
  const char* name;
  std::string script;
  const char* runs;  // "" nothing runs
};

class RunnerChoicePick : public ::testing::TestWithParam<Pick> {};

TEST_P(RunnerChoicePick, Runs) {
  const Pick& p = GetParam();
  const std::string dir = runner::MakeDir(SevenFiles());
  const auto run = runner::RunRunner(dir, "C.EXO", "until quitter\n" + p.script + LeaveExercise);
  runner::ExpectCleanEnd(run);
  if (std::string(p.runs).empty()) {
    EXPECT_FALSE(run.Shows("Fichier"));
  } else {
    EXPECT_TRUE(run.Shows(std::string("Fichier_") + p.runs));
    for (char c = 'A'; c <= 'G'; ++c)
      if (std::string(1, c) != p.runs) {
        EXPECT_FALSE(run.Shows(std::string("Fichier_") + c));
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndMouse, RunnerChoicePick,
    ::testing::Values(
        Pick{"EnterRunsThePreselectedFile", "key ENTER\n", "C"},
        Pick{"EnterAfterAMove", "key LEFT\nkey DOWN\nkey ENTER\n", "G"},
        Pick{"EscapeLeaves", "key ESC\n", ""},
        // F.QCM is index 5: row 6, columns 5 to 19; the grid maps a click a column to the right.
        Pick{"ClickOnANameRunsIt", "click left " + runner::Cell(8, 6) + "\n", "F"},
        Pick{"ClickOnTheEscapeZoneLeaves", "click left " + runner::Cell(50, 25) + "\n", ""},
        Pick{"ClickOnTheArrowZoneRunsTheHighlightedFile",
             "key RIGHT\nclick left " + runner::Cell(30, 25) + "\n", "D"},
        Pick{"ClickBesideTheNamesChangesNothing",
             "click left " + runner::Cell(40, 12) + "\nkey ENTER\n", "C"},
        Pick{"RightClickLeaves", "click right\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The argument: a full DOS path, a drive and a name, a bare name, or nothing ("*.EXO", no preselection).
struct Argument {
  const char* name;
  const char* argument;  // "@" stands for the directory's full DOS path
  bool runInDir;         // the run's current directory is the exercise directory
  const char* runs;
};

class RunnerChoiceArgument : public ::testing::TestWithParam<Argument> {};

TEST_P(RunnerChoiceArgument, Preselects) {
  const Argument& a = GetParam();
  const std::string dir = runner::MakeDir(SevenFiles());
  std::string argument = a.argument;
  if (!argument.empty() && argument[0] == '@') argument = runner::DosPath(dir, argument.substr(1));
  const auto run = runner::RunRunner(a.runInDir ? dir : harness::TempDir("cwd"), argument,
                                     std::string("until quitter\nkey ENTER\n") + LeaveExercise);
  runner::ExpectCleanEnd(run);
  EXPECT_TRUE(run.Shows(std::string("Fichier_") + a.runs));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RunnerChoiceArgument,
    ::testing::Values(Argument{"FullDosPath", "@E.EXO", false, "E"},
                      Argument{"DriveAndName", "A:D.QCM", true, "D"},
                      Argument{"BareName", "G.EXO", true, "G"},
                      Argument{"NoArgumentPreselectsNothing", "", true, "A"},
                      Argument{"NamesMatchExactly", "g.exo", true, "A"},
                      Argument{"UnknownName", "Z.QCM", true, "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunnerChoice, EmptyDirectoryListsNothingAndEnterEnds) {
  const std::string dir = harness::TempDir("empty");
  const auto run = runner::RunRunner(dir, "PRINCBUT.QCM", "key UP\nkey LEFT\nkey RIGHT\nkey DOWN\nkey ENTER\n");
  runner::ExpectCleanEnd(run);
  EXPECT_TRUE(run.Shows("(ESC)-quitter"));
  EXPECT_EQ(runner::LastWrite(Writes(run), ".QCM"), nullptr);
}

TEST(RunnerChoice, WithoutAMouseDriverTheKeyboardDrivesIt) {
  const std::string dir = runner::MakeDir(SevenFiles());
  const auto run = runner::RunRunner(dir, "B.QCM", std::string("until quitter\nkey RIGHT\nkey ENTER\n") + LeaveExercise,
                                     {{"APIVOL_MOUSE", "0"}});
  runner::ExpectCleanEnd(run);
  EXPECT_TRUE(run.Shows("Fichier_C"));
}

}  // namespace
