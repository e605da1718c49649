// The results journal of the machine: each finished exercise that reports a score becomes one line of
// a CSV file that a teacher opens in a spreadsheet (APIVOL_JOURNAL; "none" turns it off). The
// programs keep no file of their own for it, and a journal that cannot be written costs nothing. One
// journal may serve a whole room of machines at once (journal.cpp).
#pragma once
#include <string_view>

// Appends one line: the date and time of the host, the pupil's account, the program, the exercise
// (code page 437, as the program names it), the success rate in percent, the number of this try of
// that exercise in the journal, a detail (code page 437, may be empty) and the host name of the machine.
void JournalResult(std::string_view exercise, int percent, std::string_view detail);

// The line of an exercise scored by right and wrong answers: the share of right ones in percent, and
// "N sur M" as its detail. Nothing when the pupil gave no answer.
void JournalScore(std::string_view exercise, int right, int wrong);
