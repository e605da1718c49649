// Checking a fill-in text (.EXO): its title, its holes, its accent escapes, and the place the text
// takes on the screen (title on row 1, body on rows 3 to 24, 80 columns).
#include <string>

#include "exercise_check.h"
#include "exercise_format.h"

namespace {

constexpr int BodyRows = 22;

// The hole's answers with one trailing space removed, so that the last character is the closing
// '*' when the hole has one.
std::string Answers(const FillInHole& h) {
  std::string a(h.answers.view());
  if (!a.empty() && a.back() == ' ') a.pop_back();
  return a;
}

// `index` is the number of earlier holes that are not Plain. A Plain hole gets its single message
// and returns at once, since the other checks concern the answers of a real hole.
void CheckHole(const CheckedFile& f, const FillInHole& h, int index) {
  const int line = LineOf(f, h.position);
  const std::string a = Answers(h);
  // Ends at the last byte of the file at the latest, so the ' ' and '@' added after it are not
  // quoted.
  int end = h.position;  // the hole as written, up to its space
  while (end + 1 < f.Length - 1 && f.Text[end + 1] != ' ' && f.Text[end + 1] != 13) ++end;
  const std::string written = Quote(f, h.position, end);
  if (h.kind == HoleKind::Plain) {
    ReportError(line, "trou sans '*' de fermeture : " + written +
                          " est montré tel quel ; un trou s'écrit *réponse* ou *réponse*autre* suivi d'une espace");
    return;
  }
  if (h.midWord)
    ReportError(line, "'*' au milieu d'un mot : les lettres qui le précèdent sont perdues (un trou commence un mot, après une espace)");
  if (a.back() != '*')
    ReportError(line, "la fin du trou " + written + " n'est pas fermée par '*' : elle ne compte pas comme réponse");
  // "a*b*" passes, while "*b*" and "a**b*" each hold an empty answer.
  if (a.front() == '*' || a.find("**") != std::string::npos)
    ReportError(line, "réponse vide dans le trou " + written);
  if (h.width < 2)
    ReportError(line, "trou de largeur 1 : un trou doit faire au moins 2 caractères (sa plus longue réponse)");
  // Tested with == so that the message comes once, on the first hole over the limit: as `index`
  // counts from 0, the value MaxHoles belongs to hole MaxHoles + 1.
  if (h.kind == HoleKind::Filled && index == MaxHoles)
    ReportError(line, "plus de " + std::to_string(MaxHoles) +
                          " trous : celui-ci et les suivants sont montrés remplis de leur réponse et ne comptent pas");
  if (h.inTitle) ReportWarning(line, "trou dans le titre");
}

void CheckEscapes(const CheckedFile& f, int end) {
  for (int i = 1; i <= end; ++i) {
    if (f.Text[i] != AccentEscape) continue;
    bool known = false;
    // An escape that is the last byte of the file has only the added ' ' and '@' after it; it is
    // not looked up and stays unknown.
    if (i + 2 < f.Length) ComposeAccent(f.Text[i + 1], f.Text[i + 2], known);
    if (!known)
      ReportError(LineOf(f, i), "code d'accent inconnu " + Quote(f, i, i + 2) +
                                    " : après le caractère 22 viennent Ae (è), Aa (à), Be (é), Ce (ê) ou Ci (î)");
    // Together with the loop's own step this passes the escape and its two letters, known or not.
    i += 2;
  }
}

void CheckLines(const CheckedFile& f, const FillInLayout& L) {
  // lineCount can be above the number of lines stored, so only the stored ones are read.
  const int kept = L.lineCount < MaxLayoutLines ? L.lineCount : MaxLayoutLines;
  for (int l = 0; l < kept; ++l) {
    const FillInLine& line = L.lines[l];
    const int size = static_cast<int>(line.text.size());
    if (size <= 80) continue;
    ReportError(LineOf(f, line.position), (line.title ? "titre trop long : " : "ligne d'écran trop longue : ") +
                                              std::to_string(size) + " caractères, l'écran en a 80");
  }
  const int body = L.titleEnded ? L.lineCount - 1 : 0;
  if (body > BodyRows) {
    const int first = 1 + BodyRows;  // layout line that would land on row 25
    const int at = first < kept ? LineOf(f, L.lines[first].position) : 1;
    ReportError(at, "le texte ne tient pas sur l'écran : " + std::to_string(body) + " lignes, l'écran en montre " +
                        std::to_string(BodyRows) + " (lignes 3 à 24) ; la suite et ses trous ne sont pas montrés");
  }
}

}  // namespace

void CheckFillIn(const CheckedFile& f) {
  static FillInLayout L;
  LayoutFillIn(f.Text, f.Length, 1, L);
  if (!L.titleEnded)
    ReportError(1, "aucune fin de ligne : tout le texte est pris pour le titre (la première ligne est le titre, suivie de CR LF)");
  const int holes = L.holeCount < MaxLayoutHoles ? L.holeCount : MaxLayoutHoles;
  int counted = 0;
  for (int i = 0; i < holes; ++i) {
    CheckHole(f, L.holes[i], counted);
    // A Plain hole is only text on the screen, so it takes no number towards MaxHoles.
    if (L.holes[i].kind != HoleKind::Plain) ++counted;
  }
  if (L.shownHoles == 0) ReportError(1, "aucun trou : il n'y a rien à remplir ni à corriger");
  // Positions count from 1, which leaves 0 to mean that no double dash was found.
  if (L.doubleDash != 0)
    ReportError(LineOf(f, L.doubleDash), "« -- » dans le texte : deux tirets de suite sont réservés aux trous");
  CheckEscapes(f, L.endPosition);
  CheckLines(f, L);
  // An '@' before the end ends the text: what follows is never shown.
  if (L.endPosition < f.Length && f.Text[L.endPosition] == '@')
    for (int i = L.endPosition + 1; i < f.Length; ++i)
      if (f.Text[i] > ' ') {
        // Placed on the line of the '@' and naming the line of the first lost character. Spaces
        // and line ends alone after the '@' give no warning.
        ReportWarning(LineOf(f, L.endPosition), "le caractère @ termine le texte : la suite (ligne " +
                                                    std::to_string(LineOf(f, i)) + ") n'est pas montrée");
        break;
      }
}
