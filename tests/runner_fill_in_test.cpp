// The fill-in run: the centred text with its holes as dashes, typing into the holes and moving
// between them by keys and mouse, the correction (model answers blinking, answers accepted without
// regard to case and accents) and the success rate.
#include <gtest/gtest.h>

#include "runner_fixture.h"

namespace {

using runner::LastWrite;
using runner::Writes;

struct Hole {
  int column, row, width;
};

// The holes of the first screen, from the body lines written with their dashes.
std::vector<Hole> HolesShown(const std::vector<runner::Write>& writes) {
  std::vector<Hole> holes;
  for (const auto& w : writes) {
    if (w.text.find("La r") != std::string::npos) holes.clear();  // the text screen begins
    if (w.row < 3 || w.row > 24 || w.text.find("--") == std::string::npos) continue;
    size_t i = 0;
    while ((i = w.text.find("--", i)) != std::string::npos) {
      size_t end = i;
      while (end < w.text.size() && w.text[end] == '-') ++end;
      holes.push_back({w.column + runner::Columns(w.text.substr(0, i)), w.row, static_cast<int>(end - i)});
      i = end;
    }
    if (holes.size() >= 4) break;
  }
  return holes;
}

std::string PollenDir() { return runner::MakeDir({{"POLLEN.EXO", runner::Converted(runner::Fixture("POLLEN.EXO"))}}); }

const std::string Start = "until quitter\nkey ENTER\nuntil Entrez\n";

TEST(RunnerFillIn, TextIsCentredWithItsHolesAndThePrompt) {
  const auto run = runner::RunRunner(PollenDir(), "POLLEN.EXO", Start + "snap text\nkey ESC\nkey Q\n");
  runner::ExpectCleanEnd(run);
  const auto writes = Writes(run);
  const auto* title = LastWrite(writes, "La récolte");  // written with the accent escape 22 B e
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, " La récolte");
  EXPECT_EQ(std::make_tuple(title->column, title->row, title->ink, title->back), std::make_tuple(34, 1, 15, 5));
  int rows = 0;
  for (size_t i = static_cast<size_t>(title - writes.data()) + 1; i < writes.size(); ++i) {
    const auto& w = writes[i];
    if (w.row < 3 || w.row > 24) continue;
    ++rows;
    EXPECT_EQ(w.row, 2 + rows);
    EXPECT_LE(runner::Columns(w.text), 50) << w.text;
    EXPECT_EQ(w.column, (80 - runner::Columns(w.text)) / 2) << w.text;
    EXPECT_EQ(std::make_tuple(w.ink, w.back), std::make_tuple(15, 0));
  }
  EXPECT_GE(rows, 2);
  const auto holes = HolesShown(writes);
  ASSERT_EQ(holes.size(), 4u);
  EXPECT_EQ(holes[0].width, 7);  // as wide as the longest answer
  EXPECT_EQ(holes[1].width, 6);
  EXPECT_EQ(holes[2].width, 4);
  EXPECT_EQ(holes[3].width, 7);
  const auto* prompt = LastWrite(writes, "Entrez le texte (ESC)-suite  [Trous à la taille du plus grand mot possible]");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(std::make_tuple(prompt->column, prompt->row, prompt->ink, prompt->back), std::make_tuple(1, 25, 15, 4));
  const auto screen = run.TextDump("text");
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[1].find_first_not_of(' '), std::string::npos);  // the row after the title stays empty
  EXPECT_NE(screen[2].find("Les abeilles rapportent le -------  et le ------"), std::string::npos);
  // The quit answer clears the prompt line and shows no success screen.
  EXPECT_FALSE(run.Shows("Réussite"));
  EXPECT_TRUE(run.Shows(" (C)orrection   (Q)uitter  "));
}

// What the pupil types into the first hole (*pollen*pollens*), the three others answered right.
struct Typed {
  const char* name;
  const char* typed;
  const char* shown;  // the hole after the correction
  int ink;            // 10 accepted, 12 the model answer of a refused one
  int rate;
};

class RunnerFillInAnswer : public ::testing::TestWithParam<Typed> {};

TEST_P(RunnerFillInAnswer, IsCorrected) {
  const Typed& t = GetParam();
  const std::string typed = std::string(t.typed).empty() ? "" : "type " + std::string(t.typed) + "\n";
  const auto run = runner::RunRunner(PollenDir(), "POLLEN.EXO",
                                     Start + typed +
                                         "key ENTER\ntype nectar\nkey ENTER\ntype Miel\nkey ENTER\ntype colonie\n"
                                         "key ESC\nkey C\nuntil Réussite\nkey SPACE\n");
  runner::ExpectCleanEnd(run);
  const auto writes = Writes(run);
  const auto holes = HolesShown(writes);
  ASSERT_EQ(holes.size(), 4u);
  const auto* last = runner::LastWriteAt(writes, holes[0].column, holes[0].row);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->text, t.shown);
  EXPECT_EQ(last->ink, t.ink);
  // The model answer blinks three times in every hole, and stays in a refused one.
  int model = 0;
  for (const auto& w : writes)
    if (w.column == holes[0].column && w.row == holes[0].row && w.ink == 12) ++model;
  EXPECT_EQ(model, t.ink == 12 ? 4 : 3);
  EXPECT_TRUE(run.Shows("Réussite " + std::to_string(t.rate) + "% "));
}

INSTANTIATE_TEST_SUITE_P(
    FirstHole, RunnerFillInAnswer,
    ::testing::Values(Typed{"ModelAnswer", "pollen", "pollen ", 10, 100},
                      Typed{"OtherAnswerStays", "pollens", "pollens", 10, 100},
                      Typed{"OtherCaseShowsTheModel", "Pollens", "pollen ", 10, 100},
                      Typed{"CapitalsAccepted", "POLLEN", "pollen ", 10, 100},
                      Typed{"AccentsFolded", "pollèn", "pollen ", 10, 100},
                      Typed{"TooShortRefused", "pol", "pollen ", 12, 75},
                      Typed{"EmptyHoleCountsAsAnError", "", "pollen ", 12, 75}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunnerFillIn, EightHolesWithOneErrorGive87) {
  const std::string dir = runner::MakeDir({{"HUIT.EXO", runner::Converted(runner::Fixture("HUIT.EXO"))}});
  const auto run = runner::RunRunner(dir, "HUIT.EXO",
                                     Start +
                                         "type aa\nkey ENTER\ntype bb\nkey ENTER\ntype cc\nkey ENTER\ntype dd\nkey ENTER\n"
                                         "type ee\nkey ENTER\ntype ff\nkey ENTER\ntype gg\nkey ENTER\ntype xx\n"
                                         "key ESC\nkey C\nuntil Réussite\nkey SPACE\n");
  runner::ExpectCleanEnd(run);
  EXPECT_TRUE(run.Shows("Réussite 87% "));
}

// Moving between the holes and editing: only "pollen" (hole 1), "miel" (hole 3) or "colonie"
// (hole 4) is typed, so a rate of 25 tells that it landed in the right hole.
struct Editing {
  const char* name;
  std::string keys;
  std::string ending;   // how the correction is asked for and answered
  int rate;             // -1: no success screen
};

class RunnerFillInEditing : public ::testing::TestWithParam<Editing> {};

const std::string Correct = "key ESC\nkey C\n";

TEST_P(RunnerFillInEditing, LandsInTheRightHole) {
  const Editing& e = GetParam();
  std::string keys = e.keys;
  // "@N" stands for a click on hole N, found from a first run.
  const size_t at = keys.find('@');
  if (at != std::string::npos) {
    const auto first = runner::RunRunner(PollenDir(), "POLLEN.EXO", Start + "key ESC\nkey Q\n");
    const auto holes = HolesShown(Writes(first));
    ASSERT_EQ(holes.size(), 4u);
    const Hole& h = holes[keys[at + 1] - '1'];
    keys.replace(at, 2, "click left " + runner::Cell(h.column + h.width, h.row));
  }
  const auto run = runner::RunRunner(PollenDir(), "POLLEN.EXO",
                                     Start + keys + e.ending + (e.rate >= 0 ? "until Réussite\nkey SPACE\n" : ""));
  runner::ExpectCleanEnd(run);
  if (e.rate >= 0) EXPECT_TRUE(run.Shows("Réussite " + std::to_string(e.rate) + "% "));
  else EXPECT_FALSE(run.Shows("Réussite"));
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndMouse, RunnerFillInEditing,
    ::testing::Values(
        Editing{"EnterInTheLastHoleGoesToTheFirst", "key ENTER\nkey ENTER\nkey ENTER\nkey ENTER\ntype pollen\n", Correct, 25},
        Editing{"BackspaceInAnEmptyHoleGoesBack", "key ENTER\nkey BACKSPACE\ntype pollen\n", Correct, 25},
        Editing{"BackspaceInTheFirstHoleGoesToTheLast", "key BACKSPACE\ntype colonie\n", Correct, 25},
        Editing{"UpFromTheFirstGoesToTheLast", "key UP\ntype colonie\n", Correct, 25},
        Editing{"DownAndRightGoForward", "key DOWN\nkey RIGHT\ntype miel\n", Correct, 25},
        Editing{"LeftGoesBack", "key ENTER\nkey LEFT\ntype pollen\n", Correct, 25},
        Editing{"TypingBeyondTheWidthIsIgnored", "key ENTER\nkey ENTER\ntype mielXYZ\n", Correct, 25},
        Editing{"BackspaceRemovesTheLastLetter", "type pox\nkey BACKSPACE\ntype llen\n", Correct, 25},
        Editing{"CapitalLettersAreTyped", "type Pollen\n", Correct, 25},
        Editing{"ClickMakesAHoleCurrent", "@3\ntype miel\n", Correct, 25},
        Editing{"ClickOnTheTextChangesNothing", "click left " + runner::Cell(40, 1) + "\ntype pollen\n", Correct, 25},
        Editing{"ClickOnTheEscapeZoneAsksForTheCorrection", "type pollen\n",
                "click left " + runner::Cell(20, 25) + "\nuntil (C)orrection\nclick left " + runner::Cell(6, 25) + "\n", 25},
        Editing{"RightClickAsksForTheCorrection", "type pollen\n", "click right\nuntil (C)orrection\nkey C\n", 25},
        Editing{"OtherAnswerReturnsToTheTyping", "key ESC\nkey X\ntype pollen\n", Correct, 25},
        Editing{"QuitEndsWithoutCorrection", "type pollen\n", "key ESC\nkey Q\n", -1},
        Editing{"QuitByMouse", "type pollen\n", "key ESC\nuntil (C)orrection\nclick left " + runner::Cell(20, 25) + "\n", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunnerFillIn, OtherAnswerRestoresTheEntryPrompt) {
  const auto run = runner::RunRunner(PollenDir(), "POLLEN.EXO", Start + "key ESC\nkey X\nkey ESC\nkey Q\n");
  runner::ExpectCleanEnd(run);
  int prompts = 0;
  for (const auto& w : Writes(run))
    if (w.text.rfind("Entrez le texte", 0) == 0) ++prompts;
  EXPECT_EQ(prompts, 2);
}

}  // namespace

namespace {

TEST(RunnerFillIn, HerculesColours) {
  const auto run = runner::RunRunner(PollenDir(), "POLLEN.EXO", Start + "type pollen\nkey ESC\nkey Q\n",
                                     {{"APIVOL_DISPLAY", "hercules"}});
  runner::ExpectCleanEnd(run);
  const auto writes = Writes(run);
  const auto* title = LastWrite(writes, "La récolte");
  const auto* body = LastWrite(writes, "Les abeilles");
  const runner::Write* typed = nullptr;  // the last letter typed
  for (const auto& w : writes)
    if (w.text == "n") typed = &w;
  ASSERT_TRUE(title && body && typed);
  EXPECT_EQ(std::make_tuple(title->ink, title->back), std::make_tuple(0, 7));
  EXPECT_EQ(std::make_tuple(body->ink, body->back), std::make_tuple(7, 0));
  EXPECT_EQ(std::make_tuple(typed->text, typed->ink), std::make_tuple(std::string("n"), 9));
}

}  // namespace
