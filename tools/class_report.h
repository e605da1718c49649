// The teacher's report of a class, bilan_classe: the results journals of the room read together, and
// what they say per exercise and per pupil.
#pragma once
#include <map>
#include <string>
#include <vector>

// One result of a journal: a whole line, in the order read.
struct JournalEntry {
  std::string when;        // "YYYY-MM-DD HH:MM:SS", which orders the tries
  std::string account, program, exercise, machine;  // machine: empty in journals of the older columns
  int percent = 0;
  int order = 0;           // place among all the lines read, for tries of the same second
};

struct JournalReading {
  std::vector<JournalEntry> entries;
  int files = 0;           // journals read
  int bad = 0;             // lines that are no whole result (cut, glued, foreign): skipped
  int repeated = 0;        // the same line read twice (a journal given twice): counted once
  std::vector<std::string> unreadable;  // paths that could not be read
};

// Reads journals: each path a file, or a folder whose .csv files (and those of its subfolders) are read.
JournalReading ReadJournals(const std::vector<std::string>& paths);

struct ExerciseSummary {
  std::string program, exercise;
  int pupils = 0;          // accounts that did it
  double first = 0, last = 0;  // their mean success, in percent, on their first and on their last try
};

struct PupilExercise {
  std::string program, exercise;
  int tries = 0;
  int first = 0, last = 0; // success of the first and the last try, in percent
};

struct ClassSummary {
  std::vector<ExerciseSummary> exercises;                     // by program, then exercise
  std::map<std::string, std::vector<PupilExercise>> pupils;   // by account
};

ClassSummary Summarize(const std::vector<JournalEntry>& entries);

// A mean percentage as the report shows it: rounded to a whole number.
int Rounded(double percent);
// "N thing" or "N things" as French counts them (0 and 1 singular).
std::string Counted(long long n, const std::string& one, const std::string& many);

// The report as one HTML page that any browser opens offline (its chart an SVG drawing in the page).
std::string ReportPage(const ClassSummary& summary, const JournalReading& reading);
// The same summary for a spreadsheet: CSV with ';' separators.
std::string ReportCsv(const ClassSummary& summary);
