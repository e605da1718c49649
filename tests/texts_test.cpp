// The package's exercise files as installed, read the way the runner reads them: every proposition
// of a questionnaire stays on its own row (so that the OUI / NON of the correction sits beside the
// comment, not beside the end of the proposition); every answer spelt with ç, ù or û is also
// accepted without the accent, which the runner does not fold; and the choice screen lists every
// file of the package, the morphology questionnaire among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cp437.h"
#include "exercise_format.h"
#include "runner_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> PackageFiles(const char* extension) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(harness::SourcePath("data/exercises"))) {
    const std::string name = e.path().filename().string();
    if (name.ends_with(extension)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The installed file as the runner holds it: 1-based, then ' ' and '@'.
std::vector<uint8_t> Loaded(const std::string& name) {
  const std::string bytes = harness::ReadFile(std::string(APIVO_DIR) + "/" + name);
  EXPECT_FALSE(bytes.empty()) << "not installed: " << name;
  const size_t size = std::min<size_t>(bytes.size(), 4000);
  std::vector<uint8_t> text(size + 3, 0);
  std::copy(bytes.begin(), bytes.begin() + static_cast<long>(size), text.begin() + 1);
  text[size + 1] = ' ';
  text[size + 2] = '@';
  return text;
}

std::string Shown(const RunnerText& text) { return cp437::ToUtf8(text.view()); }

TEST(TextsQuestionnaires, EveryPropositionHoldsOneRow) {
  const auto files = PackageFiles(".QCM");
  ASSERT_FALSE(files.empty());
  for (const auto& name : files) {
    const auto text = Loaded(name);
    const int length = static_cast<int>(text.size()) - 1;
    QcmReader reader;
    StartQcm(reader, text.data(), length, 1);
    static QcmItem item;
    static FlowResult flow;
    int propositions = 0;
    while (NextQcmItem(reader, item)) {
      if (item.tag != 'R') continue;
      ++propositions;
      FlowLayout(item.text, flow);
      EXPECT_EQ(flow.lastRow, 0) << name << ":" << LineOfPosition(text.data(), length, item.position)
                                 << ": the proposition runs onto the row of its verdict: " << Shown(item.text);
    }
    EXPECT_GT(propositions, 0) << name;
  }
}

// ç, ù and û as the runner holds them, and the letter a keyboard without them gives.
constexpr uint8_t Accented[][2] = {{135, 'c'}, {151, 'u'}, {150, 'u'}};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

TEST(TextsFillIns, AnswersWithCedillaOrGraveAreAlsoAcceptedWithout) {
  const auto files = PackageFiles(".EXO");
  ASSERT_FALSE(files.empty());
  static FillInLayout layout;
  for (const auto& name : files) {
    const auto text = Loaded(name);
    LayoutFillIn(text.data(), static_cast<int>(text.size()) - 1, 1, layout);
    EXPECT_GT(layout.shownHoles, 0) << name;
    for (int h = 0; h < layout.holeCount && h < MaxLayoutHoles; ++h) {
      if (layout.holes[h].kind != HoleKind::Shown) continue;
      // The alternatives, each closed by '*'.
      std::vector<std::string> alternatives;
      std::string current;
      for (const char c : layout.holes[h].answers.view()) {
        if (c == '*') {
          alternatives.push_back(Upper(current));
          current.clear();
        } else if (c != ' ') {
          current += c;
        }
      }
      for (const auto& a : alternatives) {
        std::string plain = a;
        for (const auto& [accented, letter] : Accented)
          std::replace(plain.begin(), plain.end(), static_cast<char>(accented), static_cast<char>(letter - 'a' + 'A'));
        if (plain == a) continue;
        EXPECT_NE(std::find(alternatives.begin(), alternatives.end(), plain), alternatives.end())
            << name << ": the hole " << Shown(layout.holes[h].answers) << " refuses " << cp437::ToUtf8(plain);
      }
    }
  }
}

TEST(TextsChoiceScreen, ListsEveryFileOfThePackageWithTheMorphologyQuestionnaire) {
  const auto run = runner::RunRunner(harness::TempDir("cwd"), runner::DosPath(APIVO_DIR, "MORPHO.QCM"),
                                     "until quitter\nsnap choice\nkey ENTER\nuntil Question n°1:\nsnap morpho\n"
                                     "key ESC\nuntil (C)orrection\nkey Q\n");
  runner::ExpectCleanEnd(run);
  auto names = PackageFiles(".EXO");
  for (const auto& q : PackageFiles(".QCM")) names.push_back(q);
  std::sort(names.begin(), names.end());
  ASSERT_NE(std::find(names.begin(), names.end(), "MORPHO.QCM"), names.end());
  const auto writes = runner::Writes(run);
  for (size_t i = 0; i < names.size(); ++i) {
    const auto* w = runner::LastWrite(writes, names[i]);
    ASSERT_NE(w, nullptr) << names[i];
    EXPECT_EQ(std::make_pair(w->column, w->row), std::make_pair(static_cast<int>(i % 5) * 15 + 5, static_cast<int>(i / 5) + 5))
        << names[i];
    // The preselected file stands out in white on red.
    EXPECT_EQ(names[i] == "MORPHO.QCM", w->ink == 15 && w->back == 4) << names[i];
  }
  // ENTREE runs the preselected questionnaire.
  const auto question = run.TextDump("morpho");
  ASSERT_EQ(question.size(), 25u);
  EXPECT_NE(question[1].find("antennes"), std::string::npos) << question[1];
}

}  // namespace
