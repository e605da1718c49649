// What the journals say: for each exercise the pupils' success on their first and last try, for each
// pupil the exercises done. A pupil is an account; the tries of an account are ordered by their date
// and hour (journals of several machines each count their own try numbers), then as read.
#include <algorithm>
#include <cmath>

#include "class_report.h"

int Rounded(double percent) { return static_cast<int>(std::floor(percent + 0.5)); }

std::string Counted(long long n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n > 1 ? many : one);
}

ClassSummary Summarize(const std::vector<JournalEntry>& entries) {
  std::vector<const JournalEntry*> sorted;
  for (const JournalEntry& e : entries) sorted.push_back(&e);
  std::sort(sorted.begin(), sorted.end(), [](const JournalEntry* a, const JournalEntry* b) {
    return a->when != b->when ? a->when < b->when : a->order < b->order;
  });
  ClassSummary s;
  using Key = std::pair<std::string, std::string>;  // program, exercise
  std::map<Key, std::map<std::string, PupilExercise>> done;  // by exercise, then account
  for (const JournalEntry* e : sorted) {
    PupilExercise& p = done[{e->program, e->exercise}][e->account];
    if (p.tries++ == 0) p.program = e->program, p.exercise = e->exercise, p.first = e->percent;
    p.last = e->percent;
  }
  for (const auto& [key, byAccount] : done) {
    ExerciseSummary x{key.first, key.second, static_cast<int>(byAccount.size())};
    for (const auto& [account, p] : byAccount) {
      x.first += p.first;
      x.last += p.last;
      s.pupils[account].push_back(p);
    }
    x.first /= x.pupils;
    x.last /= x.pupils;
    s.exercises.push_back(x);
  }
  return s;
}
