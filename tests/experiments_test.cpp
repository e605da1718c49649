// The four experiment modules run headless through APIVOL's menus, every step in turn: each text step
// hands its exercise files to the runner (here the test child, which comes straight back), each
// practical step opens its screen, and the module's menu comes back after each one; the quit item
// asks first and leaves for the experiments menu.
#include <gtest/gtest.h>

#include <ostream>
#include <iostream>
#include <string>
#include <vector>

#include "experiments_fixture.h"
#include "files.h"

using apivoltest::RunApivol;
using apivoltest::TextsOf;
using experimentstest::Bench;
using experimentstest::IntoModule;
using experimentstest::ToExperiments;
using V = std::vector<std::vector<std::string>>;

namespace {

// How a step is left once chosen: nothing for a text step (the runner returns by itself).
const std::string TextStep = "";
const std::string BenchStep = Bench().Leave().script;
const std::string TrainingStep =
    "until suite\nkey SPACE\nkey ESC\nuntil la touche O\nkey O\nuntil cependant\nwait 200\nkey SPACE\n";

struct Walk {
  const char* name;
  int module;                       // in the experiments menu
  const char* title;
  std::vector<std::string> steps;   // how each step is left, in menu order
  std::vector<const char*> files;   // the exercise files handed to the runner, in order
  std::vector<const char*> screens; // a title that each practical step shows
};

void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class ExperimentModules : public ::testing::TestWithParam<Walk> {};

TEST_P(ExperimentModules, EveryStepRunsAndComesBackToTheMenu) {
  const Walk& w = GetParam();
  const std::string data = DosPath(experimentstest::DataDirWithChildRunner());
  std::string script = ToExperiments(false) + IntoModule(w.module);
  for (size_t i = 0; i < w.steps.size(); ++i)
    script += std::string(i ? "key DOWN\n" : "") + "key ENTER\n" + w.steps[i] + "until QUITTER L'EXPERIENCE\n";
  // The quit item: the question first, a no keeps the menu as it stands, then yes.
  script += "key DOWN\nkey ENTER\nuntil la touche O\nkey N\nkey ENTER\nuntil la touche O\nkey O\nuntil EXPERIENCES\nend\n";
  const harness::Run run =
      RunApivol({.script = script, .dataDir = data, .env = {{"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;

  V expected;
  for (const char* f : w.files) expected.push_back({data + "\\tutorat3.exe", data + "\\" + f});
  EXPECT_EQ(run.Events("exec"), expected);
  // The module's screen drawn at entry and again after each step, not after the declined quit.
  EXPECT_EQ(TextsOf(run, w.title).size(), w.steps.size() + 1);
  EXPECT_EQ(TextsOf(run, "Pour QUITTER").size() - w.screens.size(), 2u);
  for (const char* screen : w.screens) EXPECT_FALSE(TextsOf(run, screen).empty()) << screen;
  EXPECT_EQ(TextsOf(run, "EXPERIENCES").size(), 2u);  // back in the experiments menu
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ExperimentModules,
    ::testing::Values(
        Walk{"Smell", 1, "EXPERIENCES SUR L'ODORAT",
             {TextStep, TextStep, TrainingStep, BenchStep, BenchStep, TextStep, TextStep},
             {"IMODOR.EXO", "CONCODOR.QCM", "INFODOR.QCM", "RESODOR.QCM", "CONCLODO.EXO"},
             {"DRESSAGE DES ABEILLES", "TEST DE DRESSAGE", "EXPERIMENTER"}},
        Walk{"SmellOrSight", 3, "EXPERIENCES ODORAT/VISION",
             {TextStep, TextStep, BenchStep, TextStep, TextStep},
             {"INFODVUE.EXO", "IMODVUE.EXO", "RESODVUE.EXO", "FINODVUE.EXO"},
             {"VUE OU ODORAT"}},
        Walk{"Ablation", 4, "ABLATION DES ANTENNES",
             {TextStep, TextStep, BenchStep, BenchStep, BenchStep, TextStep},
             {"IMABL.EXO", "INFABL.EXO", "RESABL.EXO", "CONCABL.EXO"},
             {"TEST DE DRESSAGE", "EXPERIENCE D'ABLATION", "L'ABLATION EST-ELLE TRAUMATISANTE?"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The sight module: its text steps and the blue papers, then the tone experiment, which belongs to
// its own tests and is only reached here.
TEST(ExperimentModules, SightStepsRunAndTheToneExperimentIsReached) {
  const std::string data = DosPath(experimentstest::DataDirWithChildRunner());
  const std::string back = "until QUITTER L'EXPERIENCE\n";
  const std::string script = ToExperiments(false) + IntoModule(2) + "key ENTER\n" + back + "key DOWN\nkey ENTER\n" +
                             back + "key DOWN\nkey ENTER\n" + BenchStep + back +
                             "key DOWN\nkey DOWN\nkey ENTER\n" + back + "key DOWN\nkey ENTER\n" + back +
                             "key UP\nkey UP\nkey ENTER\nwait 500\nend\n";
  const harness::Run run = RunApivol({.script = script, .dataDir = data, .env = {{"APIVOL_IDLE", "20"}}});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  V expected;
  for (const char* f : {"IMVUE.EXO", "INFVUE.EXO", "RESCOUL.EXO", "CONCCOUL.EXO"})
    expected.push_back({data + "\\tutorat3.exe", data + "\\" + f});
  EXPECT_EQ(run.Events("exec"), expected);
  EXPECT_EQ(TextsOf(run, "DRESSER, EXPERIMENTER AU BLEU").size(), 1u);
  EXPECT_GE(TextsOf(run, "EXPERIENCES SUR LA VUE").size(), 6u);
}

// The shock test after the ablation check: the check has no blue paper (its bees know the mint), the
// shock test finds paper number 2 blue again.
TEST(ExperimentModules, ShockTestAfterTheAblationCheckHasItsBluePaperAgain) {
  const harness::Run run = RunApivol(
      {.script = ToExperiments(false) + IntoModule(4) + "key DOWN\nkey DOWN\nkey ENTER\n" + Bench().script +
                 "snap check\nkey ESC\nuntil la touche O\nkey O\nuntil QUITTER L'EXPERIENCE\nkey DOWN\nkey DOWN\n"
                 "key ENTER\n" + Bench().script + "snap shock\nend\n"});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  // Light cyan in the sheet of the paper at position 2: the blue paper.
  auto cyan = [](const harness::Run::Picture& p) {
    int n = 0;
    for (int y = 72; y <= 87; ++y)
      for (int x = 159 + 30; x <= 159 + 90; ++x) n += p.At(x, y) == 0x55FFFFu;
    return n;
  };
  const auto check = run.Snap("check"), shock = run.Snap("shock");
  ASSERT_EQ(check.width, 640);
  ASSERT_EQ(shock.width, 640);
  EXPECT_EQ(cyan(check), 0);
  EXPECT_GT(cyan(shock), 0);
  EXPECT_FALSE(TextsOf(run, "(En mauve du parfum de thym)").empty());
}

// The thyme papers of the ablation check: the text says mauve, and the marks are drawn in mauve (the
// magenta of the sixteen colours), on each of the four papers.
TEST(ExperimentModules, ThymeMarksAreDrawnInTheColourTheTextNames) {
  const harness::Run run =
      RunApivol({.script = ToExperiments(false) + IntoModule(4) + "key DOWN\nkey DOWN\nkey ENTER\n" + Bench().script +
                           "snap check\nend\n"});
  EXPECT_EQ(run.exitCode, 124) << run.stderrText;
  std::cout << "snapshots in " << run.outDir << " (APIVOL_KEEP_TEMP=1 keeps them)\n";
  EXPECT_EQ(TextsOf(run, "(En mauve du parfum de thym)").size(), 1u);
  const auto check = run.Snap("check");
  ASSERT_EQ(check.width, 640);
  // The marks: a '*' at (trunc(size / 6) + j x pitch, ScaleY(75)) on each paper.
  int mauve = 0, lightRed = 0;
  for (int y = 66; y <= 88; ++y)
    for (int x = 0; x < 640; ++x) {
      mauve += check.At(x, y) == 0xAA00AAu;
      lightRed += check.At(x, y) == 0xFF5555u;
    }
  EXPECT_GE(mauve, 4 * 6);
  EXPECT_EQ(lightRed, 0);
}

}  // namespace
