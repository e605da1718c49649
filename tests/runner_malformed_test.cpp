// Files that break the formats: the runner shows what can be shown, counts nothing that cannot be
// scored, never reads outside its buffer, and ends cleanly with exit code 0.
#include <gtest/gtest.h>

#include <cstdint>

#include "runner_fixture.h"

namespace {

struct Malformed {
  const char* name;
  const char* file;          // its name decides the kind of run
  std::string bytes;         // as on the disk
  std::vector<std::string> shown;
  std::vector<std::string> notShown;
};

std::string Utf8(const std::string& source) { return runner::Converted(source); }

// Pseudo-random bytes, rich in the characters that mean something in the formats.
std::string Junk(uint32_t seed, int size) {
  static const std::string meaningful = "#QRSEB@*\"\x16\x10\r\n 0123456789abcAe";
  std::string s;
  for (int i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    const uint32_t r = seed >> 16;
    s += r % 4 == 0 ? static_cast<char>(r >> 4) : meaningful[(r >> 4) % meaningful.size()];
  }
  return s;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string Numbered(const char* pattern, int first, int last) {
  std::string out;
  for (int i = first; i <= last; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, i, i);
    out += buf;
  }
  return out;
}

class RunnerMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(RunnerMalformed, EndsCleanly) {
  const Malformed& m = GetParam();
  const std::string dir = runner::MakeDir({{m.file, m.bytes}});
  // Choose the file, then answer every prompt: correction asked, taken, next question.
  const auto run = runner::RunRunner(dir, m.file, "until quitter\nkey ENTER\n" + Repeat("key ESC\nkey C\nkey SPACE\n", 200));
  runner::ExpectCleanEnd(run);
  for (const auto& text : m.shown) EXPECT_TRUE(run.Shows(text)) << text;
  for (const auto& text : m.notShown) EXPECT_FALSE(run.Shows(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Questionnaires, RunnerMalformed,
    ::testing::Values(
        // The last text is not followed by a tag: the question shows, its propositions never do.
        Malformed{"TextNotFollowedByATag", "A.QCM", Utf8("#Q1 Question coupée\n#R1 vraie\n#R2 fausse"),
                  {"Question n°1:", "coupée", "Réussite 0% "}, {"vraie", "fausse"}},
        Malformed{"TagAtTheVeryEnd", "A.QCM", Utf8("#Q1 Question\n#R1 vraie\n#B 1\n#R"), {"vraie", "Réussite 0% "}, {}},
        Malformed{"TagLetterAtTheVeryEnd", "A.QCM", Utf8("#Q1 Question\n#R1 vraie\n#B 1\n#"), {"Réussite 0% "}, {}},
        // Tag numbers that are no digit: the texts are read over and kept nowhere.
        Malformed{"NonDigitTagNumbers", "A.QCM", Utf8("#Qx Question x\n#R1 un\n#Rz zzz\n#S1 bien\n#Ey mal\n#B 1\n"),
                  {"Question n°x:", "un", "Vous avez fait 1 erreur(s)"}, {"zzz", "mal"}},
        Malformed{"TenPropositions", "A.QCM",
                  Utf8("#Q1 Dix\n" + Numbered("#R%d p%d\n", 1, 9) + "#R10 dixième\n#B 1 10\n"), {"dixième", "Réussite"}, {}},
        Malformed{"EightPropositionsRunIntoTheBottomLines", "A.QCM",
                  Utf8("#Q1 Huit\n" + Numbered("#R%d p%d\n", 1, 8) + Numbered("#S%d bien%d\n", 1, 8) + "#B 8\n"),
                  {"p8", "Réussite"}, {}},
        Malformed{"OverLongTexts", "A.QCM",
                  Utf8("#Q1 " + std::string(300, 'a') + "\n#R1 " + Repeat("mot ", 100) + "\n#S1 " + std::string(260, 'c') +
                       "\n#B 1\n"),
                  {"Réussite 0% "}, {std::string(253, 'a')}},
        // Nothing to score: the rate stays 0, no division by zero.
        Malformed{"QuestionWithoutPropositions", "A.QCM", Utf8("#Q1 Rien à cocher\n#B 1\n"),
                  {"cocher", "    Réponses correctes    ", "Réussite 0% "}, {}},
        Malformed{"KeyAndCommentsBeforeAnyQuestion", "A.QCM", Utf8("#B 1 2\n#R1 orpheline\n#S1 x\n#E2 y\n"), {"Réussite"}, {}},
        Malformed{"CommentsOfMissingPropositions", "A.QCM", Utf8("#Q1 q\n#R1 a\n#S0 zéro\n#E5 cinq\n#B 1 7\n"),
                  {"Réussite 0% "}, {"zéro", "cinq"}},
        Malformed{"GapInThePropositions", "A.QCM",
                  Utf8("#Q1 a\n#R1 p\n#R2 ancienne\n#B 1\n#Q2 b\n#R1 x\n#R3 z\n#B 1 2 3\n"), {"z", "Réussite"}, {}},
        // Line feeds without carriage returns: each text loses its last character.
        Malformed{"LineFeedsOnly", "A.QCM", "#Q1 Questionnaire\n#R1 vraie\n#B 1\n", {"Questionnair", "vrai"}, {"Questionnaire", "vraie"}},
        Malformed{"EmptyFile", "A.QCM", "", {"Réussite 0% "}, {}},
        Malformed{"OnlyAnEnd", "A.QCM", "@", {"Réussite 0% "}, {}},
        Malformed{"LongerThan4000Bytes", "A.QCM",
                  Utf8(Repeat("#Q1 Une question assez longue pour remplir le fichier\n#R1 vraie\n#R2 fausse\n#B 1\n", 60)),
                  {"Réussite"}, {}},
        Malformed{"Junk", "A.QCM", Junk(1, 4000), {}, {}},
        Malformed{"MoreJunk", "B.QCM", Junk(7, 3000), {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FillInTexts, RunnerMalformed,
    ::testing::Values(
        // A '*' word without a closing '*' is no hole: shown as written, not counted.
        Malformed{"HoleWithoutClosingStar", "A.EXO", Utf8("Titre\nUn *trou sans fin et un *bon* mot .\n"),
                  {"*trou", "Réussite 0% "}, {}},
        // Past the 20th hole, holes are shown with their answer written in and not counted.
        Malformed{"MoreThan20Holes", "A.EXO", Utf8("Titre\n" + Numbered("*m%02d*x%02d* ", 1, 22) + "\n"),
                  {"m21", "m22", "Réussite 0% "}, {}},
        Malformed{"CarriageReturnWithoutLineFeed", "A.EXO", "Titre\rCorps *ab* fin\r\n", {"Titre Corps", "Réussite 0% "}, {}},
        Malformed{"TextWithoutHoles", "A.EXO", Utf8("Titre\nAucun trou ici.\n"), {"Aucun trou", "Réussite 0% "}, {}},
        Malformed{"NoLineEndAtAll", "A.EXO", "Tout est titre *ab* fin", {"Tout est titre", "Réussite 0% "}, {}},
        Malformed{"OneLetterHole", "A.EXO", Utf8("Titre\nUne *a* lettre.\n"), {"Réussite 0% "}, {}},
        Malformed{"EmptyAlternative", "A.EXO", Utf8("Titre\nun **ab* trou .\n"), {"Réussite 0% "}, {}},
        Malformed{"StarInsideAWord", "A.EXO", Utf8("Titre\nabc*de* fin .\n"), {"Réussite 0% "}, {}},
        Malformed{"HoleWiderThanTheScreen", "A.EXO", Utf8("Titre\nun *" + std::string(120, 'a') + "* fin .\n"),
                  {"Réussite 0% "}, {}},
        Malformed{"WordLongerThanTheScreen", "A.EXO", Utf8("Titre\n" + std::string(300, 'w') + " *ab* fin .\n"),
                  {"Réussite 0% "}, {}},
        Malformed{"BodyLongerThanTheScreen", "A.EXO", Utf8("Titre\n" + Repeat("des mots et encore des mots *ab* puis ", 40) + "\n"),
                  {"Réussite 0% "}, {}},
        Malformed{"TitleLongerThanTheScreen", "A.EXO", Utf8(Repeat("titre ", 60) + "\ncorps *ab* .\n"), {"Réussite 0% "}, {}},
        Malformed{"UnknownAccentEscape", "A.EXO", "Titre\r\n\x16Zq *ab* \r\n", {"Réussite 0% "}, {}},
        Malformed{"AccentEscapeAtTheEnd", "A.EXO", "Titre\r\nabc \x16", {}, {}},
        Malformed{"AccentEscapeOverTheEnd", "A.EXO", "Titre\r\n*ab\x16" "A", {}, {}},
        Malformed{"HoleAtTheEndWithoutSpace", "A.EXO", "Titre\r\nfin *ab*", {"Réussite 0% "}, {}},
        Malformed{"DoubleDashInTheText", "A.EXO", Utf8("Titre\nun -- deux *ab* .\n"), {"un -- deux", "Réussite 0% "}, {}},
        Malformed{"EmptyFile", "A.EXO", "", {}, {}},
        Malformed{"OnlyAnEnd", "A.EXO", "@", {}, {}},
        Malformed{"Junk", "A.EXO", Junk(3, 4000), {}, {}},
        Malformed{"MoreJunk", "B.EXO", Junk(11, 2500), {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
