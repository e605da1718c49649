// The report as one HTML page with nothing from elsewhere: its style in the page, its chart an SVG
// drawing written here (two bars an exercise, the first and the last try), every text of the journals
// escaped (a journal that pupils can write may hold anything).
#include <cstdio>
#include <sstream>

#include "class_report.h"

namespace {

// Works byte by byte on the original text, so the ampersand of an entity it has just written is
// not escaped again: "a<b" gives "a&lt;b". Passing a text through twice would show the entities
// themselves. Both kinds of quote are replaced, so the result also fits inside a quoted attribute.
// The bytes of an accented UTF-8 letter match no case and go through unchanged.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Goes through Rounded, as the CSV does for its means, so the page and the spreadsheet show the
// same whole number.
std::string Percent(double value) { return std::to_string(Rounded(value)) + " %"; }

// For SVG lengths, which need a dot as decimal mark. snprintf takes the mark from the C locale, so
// setting a French locale in this program would put a comma here.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The chart's measures, in pixels: 100 % is Scale pixels long.
constexpr int LabelWidth = 230, Scale = 400, Top = 40, Row = 44, Bar = 16, Width = LabelWidth + Scale + 70;
// The legend and the bars share these two colours, which keeps the key true to the drawing.
constexpr const char* FirstColour = "#e8a33d";
constexpr const char* LastColour = "#6b3f14";

void Chart(std::ostringstream& o, const ClassSummary& s) {
  // The last 30 pixels hold the scale's figures under the rows: three exercises give 40 + 132 + 30
  // = 202.
  const int height = Top + Row * static_cast<int>(s.exercises.size()) + 30;
  o << "<svg id=\"graphique\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Width << "\" height=\"" << height
    << "\" viewBox=\"0 0 " << Width << ' ' << height << "\" role=\"img\" aria-label=\"Réussite par exercice\">\n";
  o << "<rect x=\"" << LabelWidth << "\" y=\"8\" width=\"14\" height=\"14\" fill=\"" << FirstColour << "\"/>"
    << "<text x=\"" << LabelWidth + 20 << "\" y=\"20\">premier essai</text>"
    << "<rect x=\"" << LabelWidth + 150 << "\" y=\"8\" width=\"14\" height=\"14\" fill=\"" << LastColour << "\"/>"
    << "<text x=\"" << LabelWidth + 170 << "\" y=\"20\">dernier essai</text>\n";
  const int bottom = Top + Row * static_cast<int>(s.exercises.size());
  // The grid comes before the bars because SVG paints in document order, and the bars must cover
  // the lines.
  for (int tick = 0; tick <= 100; tick += 25) {
    // Multiplied before the integer division: 25 gives 230 + 10000 / 100 = 330, where 25 / 100
    // first would give 0.
    const int x = LabelWidth + tick * Scale / 100;
    o << "<line x1=\"" << x << "\" y1=\"" << Top - 4 << "\" x2=\"" << x << "\" y2=\"" << bottom
      << "\" stroke=\"#cccccc\"/><text x=\"" << x << "\" y=\"" << bottom + 18 << "\" text-anchor=\"middle\">" << tick
      << " %</text>\n";
  }
  for (size_t i = 0; i < s.exercises.size(); ++i) {
    const ExerciseSummary& x = s.exercises[i];
    const int y = Top + Row * static_cast<int>(i);
    o << "<text x=\"" << LabelWidth - 10 << "\" y=\"" << y + Row / 2 + 4 << "\" text-anchor=\"end\">"
      << Escaped(x.exercise) << "</text>\n";
    // dy is the bar's offset in its row: the bars take pixels 4 to 20 and 22 to 38 of the 44,
    // which leaves a gap before the next exercise.
    const struct { double value; const char* colour; const char* what; int dy; } bars[] = {
        {x.first, FirstColour, "premier essai", 4}, {x.last, LastColour, "dernier essai", 4 + Bar + 2}};
    for (const auto& b : bars) {
      // The length comes from the unrounded mean, the figure beside it from the rounded one: 66.67
      // draws 266.7 pixels and reads "67 %". At 100 % the figure starts at x = 636, within the 70
      // pixels that Width keeps to the right of the scale.
      o << "<rect x=\"" << LabelWidth << "\" y=\"" << y + b.dy << "\" width=\"" << Number(b.value * Scale / 100)
        << "\" height=\"" << Bar << "\" fill=\"" << b.colour << "\"><title>" << Escaped(x.exercise) << ", " << b.what
        << " : " << Percent(b.value) << "</title></rect>"
        << "<text x=\"" << LabelWidth + b.value * Scale / 100 + 6 << "\" y=\"" << y + b.dy + Bar - 3 << "\">"
        << Percent(b.value) << "</text>\n";
    }
  }
  o << "</svg>\n";
}

}  // namespace

// The tables and the chart come from the summary; the reading only feeds the sentence on what was
// read. Program, exercise and account names must pass through Escaped, here and in Chart; the rest
// is numbers and fixed text.
std::string ReportPage(const ClassSummary& s, const JournalReading& r) {
  std::ostringstream o;
  o << "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<title>Bilan de la classe</title>\n<style>\n"
       "body { font-family: sans-serif; margin: 2em; color: #222; }\n"
       "table { border-collapse: collapse; margin: 1em 0; }\n"
       "th, td { border: 1px solid #bbb; padding: 0.3em 0.7em; text-align: left; vertical-align: top; }\n"
       "th { background: #f4ead8; }\n"
       "td.nombre { text-align: right; }\n"
       "svg text { font-family: sans-serif; font-size: 13px; fill: #222; }\n"
       ".lecture { color: #555; }\n"
       "</style>\n</head>\n<body>\n<h1>Bilan de la classe</h1>\n";
  o << "<p class=\"lecture\" id=\"lecture\">" << Counted(r.files, "journal lu", "journaux lus") << ", "
    << Counted(r.entries.size(), "résultat", "résultats") << " de " << Counted(s.pupils.size(), "élève", "élèves")
    << " ; " << Counted(r.bad, "ligne écartée", "lignes écartées") << " (coupées ou étrangères)";
  // Left out at zero, unlike the discarded lines, whose count is shown even when it is 0.
  if (r.repeated) o << " ; " << Counted(r.repeated, "ligne lue deux fois, comptée", "lignes lues deux fois, comptées") << " une fois";
  o << ".</p>\n";

  o << "<h2>Par exercice</h2>\n<table id=\"exercices\">\n<thead><tr><th>Exercice</th><th>Programme</th>"
       "<th>Élèves</th><th>Réussite au premier essai</th><th>Réussite au dernier essai</th></tr></thead>\n<tbody>\n";
  for (const ExerciseSummary& x : s.exercises)
    o << "<tr><td>" << Escaped(x.exercise) << "</td><td>" << Escaped(x.program) << "</td><td class=\"nombre\">"
      << x.pupils << "</td><td class=\"nombre\">" << Percent(x.first) << "</td><td class=\"nombre\">"
      << Percent(x.last) << "</td></tr>\n";
  o << "</tbody>\n</table>\n";
  // With no exercise the chart is left out, while both tables keep their headings.
  if (!s.exercises.empty()) Chart(o, s);

  o << "<h2>Par élève</h2>\n<table id=\"eleves\">\n<thead><tr><th>Élève</th><th>Exercices faits</th>"
       "<th>Essais et réussite (premier, dernier)</th></tr></thead>\n<tbody>\n";
  for (const auto& [account, done] : s.pupils) {
    // The number of different exercises, not of tries: each element of done gathers the tries of
    // one exercise.
    o << "<tr><td>" << Escaped(account) << "</td><td class=\"nombre\">" << done.size() << "</td><td>";
    for (size_t i = 0; i < done.size(); ++i) {
      const PupilExercise& p = done[i];
      o << (i ? "<br>" : "") << Escaped(p.exercise) << " : " << Counted(p.tries, "essai", "essais") << ", "
        << p.first << " %";
      // After a single try, first and last are the same result, so it is written once: "1 essai,
      // 60 %", but "3 essais, 60 % puis 85 %".
      if (p.tries > 1) o << " puis " << p.last << " %";
    }
    o << "</td></tr>\n";
  }
  o << "</tbody>\n</table>\n</body>\n</html>\n";
  return o.str();
}
