// The summary for a spreadsheet, in two tables one under the other: per exercise, then per pupil and
// exercise. ';' separators and whole percentages, as a French spreadsheet reads them.
#include <sstream>

#include "class_report.h"
#include "journal_line.h"

std::string ReportCsv(const ClassSummary& s) {
  using journal_line::Field;
  std::ostringstream o;
  o << "exercice;programme;eleves;reussite_premier_essai;reussite_dernier_essai\n";
  for (const ExerciseSummary& x : s.exercises)
    o << Field(x.exercise) << ';' << Field(x.program) << ';' << x.pupils << ';' << Rounded(x.first) << ';'
      << Rounded(x.last) << '\n';
  o << "\neleve;programme;exercice;essais;reussite_premier_essai;reussite_dernier_essai\n";
  for (const auto& [account, done] : s.pupils)
    for (const PupilExercise& p : done)
      o << Field(account) << ';' << Field(p.program) << ';' << Field(p.exercise) << ';' << p.tries << ';' << p.first
        << ';' << p.last << '\n';
  return o.str();
}
