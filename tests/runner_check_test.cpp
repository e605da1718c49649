// The exercise-file tools: the checker's French reports (errors, warnings, line numbers, exit code)
// on broken questionnaires and fill-in texts, and the converter from UTF-8 sources.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "harness.h"
#include "runner_fixture.h"

namespace {

// What one run of a tool left behind. A code of -1 means that the command could not be started or
// did not exit normally, a value that no test expects.
struct Output {
  int code = -1;
  std::vector<std::string> lines;
};

// Runs the command through the shell and collects its output line by line. The shell splits the
// string at spaces and reads its special characters, so paths and names put into it must have
// neither.
Output Command(const std::string& command) {
  Output out;
  // The error stream is merged into the output, so a message counts as a line of the report
  // whichever stream the tool writes it to.
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return out;
  std::string text;
  char buf[4096];
  // The pipe is read to its end before pclose, so a long report can neither block the tool on a
  // full pipe nor be cut short.
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
  // pclose waits for the command and gives a wait status, not an exit code: the code has to be
  // taken out of it with WEXITSTATUS, which is valid only when WIFEXITED holds.
  const int status = pclose(p);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Splitting with getline adds no empty line for the final line feed, and a last line without one
  // still counts. The tests compare exact numbers of lines, so this matters.
  std::istringstream s(text);
  std::string line;
  while (std::getline(s, line)) out.lines.push_back(line);
  return out;
}

// Writes the bytes unchanged into a file and runs the checker on it. The name is given twice, as
// the path to read and after --nom; the Reports test expects findings to begin with that bare
// name, not with the path in the temporary directory.
Output Check(const std::string& name, const std::string& bytes) {
  const std::string dir = harness::TempDir("check");
  harness::WriteFile(dir + "/" + name, bytes);
  return Command(std::string(EXERCISE_CHECK) + " --nom " + name + " " + dir + "/" + name);
}

// One expected line of the report. Lines count from 1, and the error flag decides both the word
// looked for ("erreur" or "avertissement") and, over all findings of a case, the exit code.
struct Finding {
  int line;
  bool error;
  std::string text;  // part of the message
};

// One case for the checker. The name becomes part of the test's name, so it must be letters and
// digits only and unique within its suite. The ending of the file name, .QCM or .EXO, chooses the
// kind of exercise. Empty findings mean a clean file: no output at all and exit code 0.
struct Broken {
  const char* name;
  const char* file;
  std::string bytes;
  std::vector<Finding> findings;  // every finding of the report
};

// Takes a text written here in UTF-8 with plain line feeds and returns it as the converter's form
// of it. Cases about the bytes themselves, such as LineFeedsOnly or CarriageReturnWithoutLineFeed,
// must not go through it, since it would change the line ends they test.
std::string Utf8(const std::string& s) { return runner::Converted(s); }
// Used to reach a limit by a known amount: "mot " 64 times is 256 characters, just over the 252
// that TextTooLong runs into.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
std::string Commented(int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) {
    const std::string d = std::to_string(i);
    out += "#R" + d + " p" + d + "\n#S" + d + " bien\n#E" + d + " mal\n";
  }
  return out;
}
// A clean question with two commented propositions, proposition 1 true.
const std::string Good = "#Q1 q\n#R1 a\n#R2 b\n#S1 c\n#E1 d\n#S2 e\n#E2 f\n#B 1\n";

class RunnerCheck : public ::testing::TestWithParam<Broken> {};

// Compares the whole report, not only the presence of the expected findings: the number of lines
// must match exactly, so an additional finding fails the case too. The order of the findings is
// not checked.
TEST_P(RunnerCheck, Reports) {
  const Broken& b = GetParam();
  const Output out = Check(b.file, b.bytes);
  // One error is enough for exit code 1; a report of warnings alone still ends with 0.
  bool errors = false;
  for (const auto& f : b.findings) errors |= f.error;
  EXPECT_EQ(out.code, errors ? 1 : 0);
  // The full report is joined only to be shown when an expectation fails.
  std::string all;
  for (const auto& l : out.lines) all += l + "\n";
  // One line per finding, then a summary line when there is any.
  ASSERT_EQ(out.lines.size(), b.findings.empty() ? 0u : b.findings.size() + 1) << all;
  for (const auto& f : b.findings) {
    const std::string head = std::string(b.file) + ":" + std::to_string(f.line) + ": " + (f.error ? "erreur" : "avertissement") + " : ";
    bool found = false;
    // rfind with position 0 tests whether the line begins with the head; the message part may
    // stand anywhere in it.
    for (const auto& l : out.lines) found |= l.rfind(head, 0) == 0 && l.find(f.text) != std::string::npos;
    EXPECT_TRUE(found) << head << f.text << "\n" << all;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Questionnaires, RunnerCheck,
    ::testing::Values(
        Broken{"Clean", "A.QCM", Utf8(runner::Fixture("QUATRE.QCM")), {}},
        Broken{"CleanWithFreeText", "A.QCM", Utf8("Questionnaire d'essai.\n\n" + Good + "\n" + Good + "@\n"), {}},
        Broken{"TextNotFollowedByATag", "A.QCM", Utf8("#Q1 q\n#R1 a\n#R2 b"),
               {{3, true, "le texte de #R n'est suivi d'aucune ligne #R, #S, #E ou #B"},
                {1, true, "la question n'a pas de ligne #B : elle n'est jamais posée"}}},
        Broken{"NonDigitNumber", "A.QCM", Utf8("#Q1 q\n#Rx a\n#R1 b\n#S1 c\n#E1 d\n#B 1\n"),
               {{2, true, "#R : le numéro « x » n'est pas un chiffre de 0 à 9"}}},
        Broken{"NumberOfTwoDigits", "A.QCM", Utf8("#Q1 q\n#R1 a\n#R12 b\n#S1 c\n#E1 d\n#B 1\n"),
               {{3, true, "numéro à plusieurs chiffres"}, {3, true, "la proposition 1 est déjà donnée (ligne 2)"}}},
        Broken{"PropositionsOutOfOrder", "A.QCM", Utf8("#Q1 q\n#R2 a\n#R1 b\n#S1 c\n#E1 d\n#S2 e\n#E2 f\n#B 1\n"),
               {{2, true, "il manque la proposition 1 avant la 2"},
                {3, true, "la proposition 1 vient après la 2 : les propositions doivent être numérotées dans l'ordre"}}},
        Broken{"PropositionZero", "A.QCM", Utf8("#Q1 q\n#R0 a\n#R1 b\n#S1 c\n#E1 d\n#B 1\n"),
               {{2, true, "#R0 : la proposition 0 n'est jamais montrée"}}},
        Broken{"TextTooLong", "A.QCM", Utf8("#Q1 q\n#R1 a\n#R2 b\n#S1 " + Repeat("mot ", 64) + "\n#E1 d\n#S2 e\n#E2 f\n#B 1\n"),
               {{4, true, "texte trop long : 256 caractères, au plus 252"},
                {4, true, "le commentaire #S de la proposition 1 finit à la ligne 8 de l'écran"}}},
        Broken{"TextOnTwoLines", "A.QCM", Utf8("#Q1 q\n#R1 a\nsuite de a\n#S1 c\n#E1 d\n#B 1\n"),
               {{2, true, "le texte de #R continue à la ligne 3"}}},
        Broken{"KeyMissingBeforeTheNextQuestion", "A.QCM",
               Utf8("#Q1 q\n#R1 a\n#S1 c\n#E1 d\n#Q2 r\n#R1 b\n#S1 e\n#E1 f\n#B 1\n"),
               {{5, true, "cette question est lue comme la suite du texte de #E de la ligne 4 : il manque la ligne #B"},
                {6, true, "la proposition 1 est déjà donnée (ligne 2)"},
                {7, true, "#S 1 est déjà donné (ligne 3)"},
                {8, true, "#E 1 est déjà donné (ligne 4)"}}},
        Broken{"QuestionWithoutPropositions", "A.QCM", Utf8("#Q1 q\n#B 1\n"),
               {{2, true, "question sans proposition (#R)"}}},
        Broken{"KeyBeforeAnyQuestion", "A.QCM", Utf8("#B 1\n" + Good),
               {{1, true, "ligne #B avant la première question (#Q)"}}},
        Broken{"PropositionAfterTheKey", "A.QCM", Utf8(Good + "#R3 c\n"),
               {{9, true, "proposition après la ligne #B, sans nouvelle question (#Q)"},
                {9, true, "le texte de #R n'est suivi d'aucune ligne"}}},
        Broken{"EightPropositions", "A.QCM", Utf8("#Q1 q\n" + Commented(8) + "#B 1\n"),
               {{26, true, "8 propositions : l'écran n'en montre que 7"}}},
        Broken{"DigitsAfterTheKey", "A.QCM", Utf8(Good + "Question 2 :\n" + Good),
               {{9, true, "ce chiffre compte dans la clé #B de la ligne 8"}}},
        Broken{"KeyDigitWithoutProposition", "A.QCM", Utf8("#Q1 q\n#R1 a\n#S1 c\n#E1 d\n#B 1 5\n"),
               {{5, false, "le chiffre 5 de la clé #B ne désigne aucune proposition (1 à 1)"}}},
        Broken{"MissingComments", "A.QCM", Utf8("#Q1 q\n#R1 a\n#R2 b\n#S2 c\n#B 1\n"),
               {{2, false, "la proposition 1 n'a ni commentaire #S ni commentaire #E"},
                {3, false, "la proposition 2 n'a pas de commentaire #E"}}},
        Broken{"CommentOfAMissingProposition", "A.QCM", Utf8(Good.substr(0, Good.size() - 5) + "#E3 g\n#B 1\n"),
               {{8, false, "#E 3 : cette question n'a pas de proposition 3"}}},
        Broken{"QuestionTooLong", "A.QCM", Utf8("#Q1 " + Repeat("question ", 17) + "\n" + Good.substr(6)),
               {{1, true, "la question prend 3 lignes à l'écran : au plus 2"}}},
        Broken{"PropositionOverTheNext", "A.QCM", Utf8("#Q1 q\n#R1 " + Repeat("proposition ", 16) + "\n" + Good.substr(12)),
               {{2, true, "la proposition 1 prend 4 lignes à l'écran : elle recouvre la proposition 2"}}},
        Broken{"LineFeedsOnly", "A.QCM", "#Q1 q\n#R1 a\n#S1 c\n#E1 d\n#B 1\n",
               {{1, true, "saut de ligne (LF) sans retour chariot (CR) : chaque ligne doit finir par CR LF (5 fois dans le fichier)"}}},
        Broken{"LongerThan4000Bytes", "A.QCM", Utf8(Repeat(Good, 80)),
               {{582, true, "le fichier fait 4400 octets : le programme n'en lit que 4000"},
                {582, true, "le texte de #S n'est suivi d'aucune ligne"}, {577, true, "la question n'a pas de ligne #B"}}},
        Broken{"EndInTheMiddle", "A.QCM", Utf8(Good + "@\n" + Good),
               {{9, false, "le caractère @ termine le questionnaire : la suite (ligne 10) n'est pas lue"}}},
        Broken{"Empty", "A.QCM", "", {{1, true, "aucune question (#Q) : le questionnaire est vide"}}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FillInTexts, RunnerCheck,
    ::testing::Values(
        Broken{"Clean", "A.EXO", Utf8(runner::Fixture("POLLEN.EXO")), {}},
        Broken{"NoLineEnd", "A.EXO", "Titre *ab* fin",
               {{1, true, "aucune fin de ligne : tout le texte est pris pour le titre"}, {1, false, "trou dans le titre"}}},
        Broken{"HoleWithoutClosingStar", "A.EXO", Utf8("Titre\nun *trou sans *ab* fin\n"),
               {{2, true, "trou sans '*' de fermeture : « *trou » est montré tel quel"}}},
        Broken{"HoleWithAnUnclosedTail", "A.EXO", Utf8("Titre\nun *ab*cd fin\n"),
               {{2, true, "la fin du trou « *ab*cd » n'est pas fermée par '*'"}}},
        Broken{"EmptyAnswer", "A.EXO", Utf8("Titre\nun **ab* fin\n"), {{2, true, "réponse vide dans le trou"}}},
        Broken{"NarrowHole", "A.EXO", Utf8("Titre\nune *a* lettre\n"),
               {{2, true, "trou de largeur 1 : un trou doit faire au moins 2 caractères"}}},
        Broken{"StarInsideAWord", "A.EXO", Utf8("Titre\nabc*de* fin\n"), {{2, true, "'*' au milieu d'un mot"}}},
        Broken{"MoreThan20Holes", "A.EXO", Utf8("Titre\n" + Repeat("mot *ab* \n", 22)),
               {{22, true, "plus de 20 trous : celui-ci et les suivants sont montrés remplis"}}},
        Broken{"DoubleDash", "A.EXO", Utf8("Titre\nun *ab* puis -- deux\n"),
               {{2, true, "« -- » dans le texte : deux tirets de suite sont réservés aux trous"}}},
        Broken{"UnknownAccentEscape", "A.EXO", "Titre\r\nun *ab* \r\nr\x16" "Zq\r\n",
               {{3, true, "code d'accent inconnu « ▬Zq »"}}},
        Broken{"NoHoles", "A.EXO", Utf8("Titre\nrien à remplir\n"), {{1, true, "aucun trou : il n'y a rien à remplir ni à corriger"}}},
        Broken{"BodyLongerThanTheScreen", "A.EXO", Utf8("Titre\n*ab* " + Repeat("des mots et encore des mots\n", 46)),
               {{41, true, "le texte ne tient pas sur l'écran : 26 lignes, l'écran en montre 22 (lignes 3 à 24)"}}},
        Broken{"TitleTooLong", "A.EXO", Utf8(Repeat("titre ", 15) + "\ncorps *ab* fin\n"),
               {{1, true, "titre trop long : 91 caractères, l'écran en a 80"}}},
        Broken{"WordTooWide", "A.EXO", Utf8("Titre\nun *ab* " + std::string(90, 'w') + " fin\n"),
               {{2, true, "ligne d'écran trop longue : 90 caractères, l'écran en a 80"}}},
        Broken{"CarriageReturnWithoutLineFeed", "A.EXO", "Titre\r\nun *ab* \rfin\r\n",
               {{2, true, "retour chariot (CR) sans saut de ligne (LF)"}}},
        Broken{"HoleInTheTitle", "A.EXO", Utf8("Le *ab* titre\ncorps *cd* fin\n"), {{1, false, "trou dans le titre"}}},
        Broken{"EndInTheMiddle", "A.EXO", Utf8("Titre\nun *ab* .\n@\nsuite\n"),
               {{3, false, "le caractère @ termine le texte : la suite (ligne 4) n'est pas montrée"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Exit code 2 is kept apart from the 1 of a file with errors: it stands for a run that checked
// nothing, here for want of an argument, a known file ending or the file itself.
TEST(RunnerCheckTool, NamesAndTypes) {
  const Output usage = Command(EXERCISE_CHECK);
  EXPECT_EQ(usage.code, 2);
  const Output other = Check("A.TXT", "texte");
  EXPECT_EQ(other.code, 2);
  // An assertion, not an expectation, because the next line reads the first element.
  ASSERT_EQ(other.lines.size(), 1u);
  EXPECT_NE(other.lines[0].find("le nom doit finir par .QCM (questionnaire) ou .EXO (texte à trous)"), std::string::npos);
  // The ending is a valid one, so that the missing file and not its name is the cause.
  const Output missing = Command(std::string(EXERCISE_CHECK) + " /nonexistent/X.QCM");
  EXPECT_EQ(missing.code, 2);
}

// The converter: UTF-8 (LF or CR LF) to code page 437 with CR LF, and one line saying what it wrote;
// a character the PC cannot show stops it with its line, and a file it has converted already is said
// to be so, not to be broken UTF-8.
struct Conversion {
  const char* name;
  // Written byte for byte as the input file "in", the name that the error messages are expected to
  // start with.
  std::string source;
  // A name within the test's directory. Its ending matters: A.QCM is checked as a questionnaire
  // after conversion, while "out" is reported as not checked.
  const char* destination;
  int code;
  // Left empty with code 0, the content is not compared and only the message counts, as in
  // AQuestionnaireIsCheckedToo.
  std::string bytes;    // the file written (code 0)
  std::string message;  // part of the last line of the report
};

class RunnerConvert : public ::testing::TestWithParam<Conversion> {};

// Converts "in" to another file of the same directory, then checks the exit code, the file and the
// last line of the report.
TEST_P(RunnerConvert, Writes) {
  const Conversion& c = GetParam();
  const std::string dir = harness::TempDir("convert");
  harness::WriteFile(dir + "/in", c.source);
  const Output out = Command(std::string(EXERCISE_CONVERT) + " " + dir + "/in " + dir + "/" + c.destination);
  EXPECT_EQ(out.code, c.code);
  if (c.code == 0 && !c.bytes.empty()) {
    EXPECT_EQ(harness::ReadFile(dir + "/" + c.destination), c.bytes);
  }
  // A refused source must leave no destination behind, not even a partial one.
  if (c.code != 0) {
    EXPECT_FALSE(std::filesystem::exists(dir + "/" + c.destination));
  }
  // Stops here when there is no output, since back() on an empty vector is undefined.
  ASSERT_FALSE(out.lines.empty());
  EXPECT_NE(out.lines.back().find(c.message), std::string::npos) << out.lines.back();
}

// The end of the message for an unchecked destination of exactly two lines; one-line sources spell
// out their own.
const std::string Written = " : écrit (non vérifié, 2 lignes en page de code 437, fins de ligne CR LF)";

INSTANTIATE_TEST_SUITE_P(
    Sources, RunnerConvert,
    ::testing::Values(
        Conversion{"AccentsAndLineEnds", "Réussite à l'été\nfin\n", "out", 0, "R\x82ussite \x85 l'\x82t\x82\r\nfin\r\n",
                   "out" + Written},
        Conversion{"CrLfKept", "a\r\nb\r\n", "out", 0, "a\r\nb\r\n", "out" + Written},
        Conversion{"ByteOrderMarkDropped", "\xEF\xBB\xBF#Q1 x\n", "out", 0, "#Q1 x\r\n",
                   "out : écrit (non vérifié, 1 ligne en"},
        Conversion{"AccentEscapeAsItsSymbol", "r▬Bep\x16" "Ae\n", "out", 0, "r\x16" "Bep\x16" "Ae\r\n", "out : écrit"},
        Conversion{"AQuestionnaireIsCheckedToo", runner::Fixture("QUATRE.QCM"), "A.QCM", 0, "",
                   "A.QCM : écrit (questionnaire vérifié, "},
        Conversion{"CharacterWithoutCodePage437Byte", "ligne\nles œufs\n", "out", 1, "",
                   "in:2: erreur : le caractère « œ » (U+0153) n'existe pas dans la page de code 437 du PC"},
        Conversion{"BrokenUtf8", "a\n\xC3(\n", "out", 1, "", "in:2: erreur : texte UTF-8 invalide"},
        // What the converter wrote, given to it again.
        Conversion{"AlreadyConverted", "R\x82ussite \x85 l'\x82t\x82\r\nfin\r\n", "out", 1, "",
                   "in:1: erreur : le fichier semble déjà converti (page de code 437, fins de ligne CR LF)"},
        // A text saved by an editor in an eight-bit Western code page is not taken for one.
        Conversion{"WesternCodePageIsNotCodePage437", "R\xE9ussite \xE0 l'\xE9t\xE9\r\nfin\r\n", "out", 1, "",
                   "in:1: erreur : texte UTF-8 invalide"}),
    [](const auto& info) { return std::string(info.param.name); });

// Converted in place, then run again on the same file: the second run leaves it as it is and says why.
TEST(RunnerConvertTool, ASecondRunInPlaceSaysTheFileIsConvertedAlready) {
  const std::string dir = harness::TempDir("convert");
  harness::WriteFile(dir + "/A.QCM", runner::Fixture("QUATRE.QCM"));
  // With a single argument the converter writes its result over the source.
  const std::string command = std::string(EXERCISE_CONVERT) + " " + dir + "/A.QCM";
  const Output first = Command(command);
  EXPECT_EQ(first.code, 0);
  ASSERT_EQ(first.lines.size(), 1u);
  EXPECT_NE(first.lines[0].find("A.QCM : écrit (questionnaire vérifié"), std::string::npos) << first.lines[0];
  // Taken between the two runs, so that the last comparison shows that the refused second run
  // changed nothing.
  const std::string converted = harness::ReadFile(dir + "/A.QCM");
  const Output second = Command(command);
  EXPECT_EQ(second.code, 1);
  ASSERT_EQ(second.lines.size(), 1u);
  EXPECT_NE(second.lines[0].find("le fichier semble déjà converti"), std::string::npos) << second.lines[0];
  EXPECT_EQ(harness::ReadFile(dir + "/A.QCM"), converted);
}

}  // namespace
