// The exercise-file checker: every break of the .QCM and .EXO formats and every limit of the
// runner's screen, reported in French with its line number.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The file as the runner loads it: 1-based bytes, then ' ' and '@' (Text[Length] is that '@').
struct CheckedFile {
  const uint8_t* Text;
  int Length;
};

void ReportError(int line, const std::string& what);
void ReportWarning(int line, const std::string& what);

// A piece of the file, in UTF-8 for a message.
std::string Quote(const CheckedFile& f, int from, int to);
int LineOf(const CheckedFile& f, int pos);

void CheckQuestionnaire(const CheckedFile& f);
void CheckFillIn(const CheckedFile& f);

// The kind of an exercise file, by the end of its name (in any case).
enum class ExerciseKind { Unknown, Questionnaire, FillIn };
ExerciseKind KindOfName(const std::string& name);

// Checks the bytes of a questionnaire or fill-in text file as the runner reads them. Prints one line
// per fault on the standard output, "NOM:LIGNE: erreur : ..." or "NOM:LIGNE: avertissement : ...",
// then a summary line when there is any; 1 when there is an error, else 0.
int CheckExercise(const std::string& bytes, ExerciseKind kind, const std::string& shownName);
