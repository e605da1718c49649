// One line of the results journal, as the machine writes it and the teacher's tools read it: fields
// separated by ';' (what a French spreadsheet reads without being asked), UTF-8, a field that holds
// ';', '"' or a line end quoted.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace journal_line {

// The header: the columns in order. Journals written before the machine was named end at "detail":
// their lines have one field fewer.
constexpr const char* Header = "date;heure;compte;programme;exercice;reussite;essai;detail;poste";
enum Column { Date, Hour, Account, Program, Exercise, Percent, Try, Detail, Machine, Columns };

// A field as written: quoted when it must be (a line end inside becomes a space).
std::string Field(std::string_view text);

// The fields of a line (without its line end), quotes undone.
std::vector<std::string> Split(std::string_view line);

}  // namespace journal_line
