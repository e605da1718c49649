// The checker's report on one exercise file: the line ends, the 4000-byte limit of the runner's
// read, then the checks of its kind, one line per fault in the order of the file.
#include "exercise_check.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <vector>

#include "cp437.h"
#include "exercise_format.h"

namespace {

constexpr int MaxBytes = 4000;

struct Finding {
  int line;
  bool error;
  std::string what;
};
// Shared by all the checks of one file: ReportError and ReportWarning append to it, and
// CheckExercise empties it before the checks and prints it after them.
std::vector<Finding> Findings;

// `size` counts the file's own bytes, without the ' ' and '@' put after them, so a CR as the very
// last byte counts as lone. Each of the two faults is reported once, at its first place, with its
// count when above one: "A CR B LF" gives one lone CR and one lone LF.
void CheckLineEnds(const CheckedFile& f, int size) {
  int loneCr = 0, loneLf = 0, firstCr = 0, firstLf = 0;
  for (int i = 1; i <= size; ++i) {
    if (f.Text[i] == 13 && (i == size || f.Text[i + 1] != 10)) {
      if (loneCr++ == 0) firstCr = i;
    }
    if (f.Text[i] == 10 && (i == 1 || f.Text[i - 1] != 13)) {
      if (loneLf++ == 0) firstLf = i;
    }
  }
  const auto more = [](int n) { return n > 1 ? " (" + std::to_string(n) + " fois dans le fichier)" : std::string(); };
  if (loneCr > 0)
    ReportError(LineOf(f, firstCr), "retour chariot (CR) sans saut de ligne (LF) : chaque ligne doit finir par CR LF" + more(loneCr));
  if (loneLf > 0)
    ReportError(LineOf(f, firstLf), "saut de ligne (LF) sans retour chariot (CR) : chaque ligne doit finir par CR LF" + more(loneLf));
}

}  // namespace

ExerciseKind KindOfName(const std::string& name) {
  if (name.size() < 4) return ExerciseKind::Unknown;
  std::string end = name.substr(name.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::toupper(c); });
  if (end == ".QCM") return ExerciseKind::Questionnaire;
  if (end == ".EXO") return ExerciseKind::FillIn;
  return ExerciseKind::Unknown;
}

int CheckExercise(const std::string& bytes, ExerciseKind kind, const std::string& shownName) {
  // The runner reads at most 4000 bytes and puts ' ' and '@' after them.
  static uint8_t text[MaxBytes + 3];
  const int size = static_cast<int>(std::min<size_t>(bytes.size(), MaxBytes));
  std::copy(bytes.begin(), bytes.begin() + size, text + 1);
  // These two bytes let the checks look a little ahead of the last byte, and they cut off what a
  // longer file checked earlier left in the static buffer. An empty file gives ' ' at 1, '@' at 2
  // and a Length of 2.
  text[size + 1] = ' ';
  text[size + 2] = '@';
  const CheckedFile f{text, size + 2};
  Findings.clear();
  if (bytes.size() > static_cast<size_t>(MaxBytes))
    ReportError(LineOf(f, size), "le fichier fait " + std::to_string(bytes.size()) +
                                     " octets : le programme n'en lit que 4000, la suite (à partir de cette ligne) est perdue");
  CheckLineEnds(f, size);
  if (kind == ExerciseKind::Questionnaire) CheckQuestionnaire(f);
  else CheckFillIn(f);
  // Each check goes over the file in its own pass, so faults arrive out of line order. The stable
  // sort keeps those of one line in the order they were reported.
  std::stable_sort(Findings.begin(), Findings.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
  int errors = 0, warnings = 0;
  for (const Finding& x : Findings) {
    std::cout << shownName << ":" << x.line << ": " << (x.error ? "erreur" : "avertissement") << " : " << x.what << "\n";
    (x.error ? errors : warnings) += 1;
  }
  if (errors + warnings > 0)
    std::cout << shownName << " : " << errors << " erreur(s), " << warnings << " avertissement(s)\n";
  return errors > 0 ? 1 : 0;
}

void ReportError(int line, const std::string& what) { Findings.push_back({line, true, what}); }
void ReportWarning(int line, const std::string& what) { Findings.push_back({line, false, what}); }

int LineOf(const CheckedFile& f, int pos) { return LineOfPosition(f.Text, f.Length, pos); }

std::string Quote(const CheckedFile& f, int from, int to) {
  std::string raw;
  // Length - 2 is the last byte of the file itself, so callers may pass a `to` beyond the end.
  for (int i = std::max(from, 1); i <= to && i <= f.Length - 2; ++i) {
    if (f.Text[i] == 13 || f.Text[i] == 10) break;
    raw += static_cast<char>(f.Text[i]);
  }
  // Cut while a character is still one byte, so no UTF-8 sequence is split: 41 bytes become 37 and
  // "...".
  if (raw.size() > 40) raw = raw.substr(0, 37) + "...";
  return "« " + cp437::ToUtf8Symbols(raw) + " »";
}
