// Checking a questionnaire (.QCM): its tagged lines, its answer keys, and the place its texts take on
// the question screen (question from row 2, proposition n from row 3n + 1 with its comment below it,
// the error count on row 24).
#include <string>

#include "exercise_check.h"
#include "exercise_format.h"

namespace {

constexpr int ScreenPropositions = 7;

// What has been read of the current question. CheckQuestionnaire starts a new one at each #Q, the
// #R, #S and #E lines fill it, and CheckKey judges it as a whole at its #B. The arrays are indexed
// by the number as written, so slot 0 exists and can hold a comment numbered 0.
struct Question {
  bool open = false;        // a #Q was read and its #B not yet
  bool keyed = false;       // its #B was read
  int line = 0;
  int count = 0;            // highest proposition number
  int lastNumber = 0;       // last proposition number read
  RunnerText proposition[MaxPropositions + 1];
  // Source line of each proposition, 0 while it has not been given; commentLine follows the same
  // rule.
  int propositionLine[MaxPropositions + 1] = {};
  RunnerText comment[2][MaxPropositions + 1];   // 0: #S, 1: #E
  int commentLine[2][MaxPropositions + 1] = {};
};

std::string Tag(const QcmItem& item) { return std::string("#") + item.tag; }

// Nothing to read in a text: only spaces and its line end.
bool Blank(const RunnerText& text) {
  // A RunnerText is indexed from 1 to its size. An empty text skips the loop and counts as blank.
  for (size_t i = 1; i <= text.size(); ++i)
    if (text[i] != ' ' && text[i] != 13) return false;
  return true;
}

// A text is one line: the line end after it must be the one just before the next tag.
void CheckTextLine(const CheckedFile& f, const QcmItem& item, int line) {
  const std::string tag = Tag(item);
  if (!item.textEnded) {
    ReportError(line, "le texte de " + tag + " n'est suivi d'aucune ligne #R, #S, #E ou #B : le fichier est coupé ou une ligne manque");
    return;
  }
  // The text starts 4 bytes after the '#', and the loop stops before the LF that touches the next
  // tag. In "#Q1 Ab CR LF #R1" with '#' at 1, the bytes 5 to 7 are searched and the LF at 8 is
  // allowed. An empty line before the next tag is therefore reported too.
  for (int i = item.position + 4; i < item.nextPosition - 1; ++i) {
    if (f.Text[i] != 10) continue;
    const int next = LineOf(f, i + 1);
    // A #Q does not end the text of the item before it, so finding one inside a text means that
    // the earlier question was not closed by its #B.
    if (f.Text[i + 1] == '#' && f.Text[i + 2] == 'Q')
      ReportError(next, "cette question est lue comme la suite du texte de " + tag + " de la ligne " + std::to_string(line) +
                            " : il manque la ligne #B de la question précédente");
    else
      ReportError(line, "le texte de " + tag + " continue à la ligne " + std::to_string(next) +
                            " : un texte doit tenir sur la ligne de sa balise (une ligne qui ne commence pas par #R, #S, #E ou #B en fait partie)");
    // One message is enough for a text that runs on: its length, which includes the lines
    // swallowed, is not judged as well.
    return;
  }
  if (item.textLength > MaxTaggedText)
    ReportError(line, "texte trop long : " + std::to_string(item.textLength) + " caractères, au plus " +
                          std::to_string(MaxTaggedText) + " (la fin n'est pas affichée)");
}

// The last screen row of a text flowed from a first row; long words are reported.
int FlowEnd(const RunnerText& text, int first, int line, const std::string& what) {
  static FlowResult flow;
  FlowLayout(text, flow);
  if (flow.widestColumn > 80) ReportError(line, what + " : un mot est trop long pour une ligne de l'écran");
  // lastRow counts from 0 within the text, so a three-row text placed at row 4 ends on row 6.
  return first + flow.lastRow;
}

// Works out the rows each proposition and its comments take. CheckKey calls it at the #B, when the
// number of propositions is final, since the room left to each depends on whether another follows.
void CheckScreen(const Question& q, int keyLine) {
  if (q.count > ScreenPropositions)
    ReportError(keyLine, std::to_string(q.count) + " propositions : l'écran n'en montre que " + std::to_string(ScreenPropositions) +
                             " (les suivantes tombent sur les lignes du bas)");
  static const char* const Kind[2] = {"#S", "#E"};
  for (int n = 1; n <= q.count && n <= ScreenPropositions; ++n) {
    const std::string name = "la proposition " + std::to_string(n);
    // Proposition n starts on row 3n + 1 and the next on row 3n + 4, which leaves it the rows up
    // to 3n + 3. The last one may go on to row 23, just above the error count. With 4
    // propositions, the second has rows 7 to 9 and the fourth rows 13 to 23.
    const int limit = n < q.count ? 3 * n + 3 : 23;
    const std::string over = n < q.count ? "elle recouvre la proposition " + std::to_string(n + 1)
                                         : "elle recouvre le compte des erreurs (ligne 24)";
    // A number skipped in the source has no line of its own, so its faults go to the line of the
    // key.
    const int line = q.propositionLine[n] ? q.propositionLine[n] : keyLine;
    const int last = FlowEnd(q.proposition[n], 3 * n + 1, line, name);
    if (last > limit) {
      ReportError(line, name + " prend " + std::to_string(last - 3 * n) + " lignes à l'écran : " + over);
      // The comments start below the proposition, so they would only repeat the same overflow.
      continue;
    }
    // Both comments are measured from the same row, the one under the proposition, because #S is
    // shown for a right judgement and #E for a wrong one; their heights are not added together.
    for (int k = 0; k < 2; ++k) {
      if (q.comment[k][n].empty()) continue;
      const int end = FlowEnd(q.comment[k][n], last + 1, q.commentLine[k][n], "le commentaire");
      if (end > limit)
        ReportError(q.commentLine[k][n], std::string("le commentaire ") + Kind[k] + " de " + name + " finit à la ligne " +
                                             std::to_string(end) + " de l'écran : avec sa proposition, " + over);
    }
  }
}

void CheckKey(const CheckedFile& f, const QcmItem& item, Question& q, int line) {
  if (!q.open) {
    ReportError(line, q.keyed ? "ligne #B sans nouvelle question (#Q)" : "ligne #B avant la première question (#Q)");
    return;
  }
  // Closed before the other checks, so that a question without propositions is not reported a
  // second time as lacking its #B. `keyed` then lets a stray line after it be told apart from one
  // before the first question.
  q.open = false;
  q.keyed = true;
  if (q.count == 0) {
    ReportError(line, "question sans proposition (#R) : il n'y a rien à cocher ni à corriger");
    return;
  }
  for (int i = item.position + 2; i < item.keyEnd; ++i) {
    const uint8_t c = f.Text[i];
    // Only digits matter in the key; whatever stands between them is passed over.
    if (c < '0' || c > '9') continue;
    // The key runs on to keyEnd, which may lie lines below. The first digit found on another line
    // is reported and ends the search, so a paragraph full of numbers gives one message.
    if (LineOf(f, i) != line) {
      ReportError(LineOf(f, i), "ce chiffre compte dans la clé #B de la ligne " + std::to_string(line) +
                                    " : la clé va jusqu'au prochain '#' ; n'écrivez pas de chiffre entre la clé et la question suivante");
      break;
    }
    // With 3 propositions, a key of "1 4" gives a warning for the 4, and a 0 is always out of
    // range.
    if (c == '0' || c - '0' > q.count)
      ReportWarning(line, std::string("le chiffre ") + static_cast<char>(c) + " de la clé #B ne désigne aucune proposition (1 à " +
                              std::to_string(q.count) + ")");
  }
  for (int n = 1; n <= q.count; ++n) {
    const bool right = q.commentLine[0][n] != 0, wrong = q.commentLine[1][n] != 0;
    const int at = q.propositionLine[n] ? q.propositionLine[n] : line;
    if (!right && !wrong) ReportWarning(at, "la proposition " + std::to_string(n) + " n'a ni commentaire #S ni commentaire #E");
    else if (!right) ReportWarning(at, "la proposition " + std::to_string(n) + " n'a pas de commentaire #S (montré quand elle est bien jugée)");
    else if (!wrong) ReportWarning(at, "la proposition " + std::to_string(n) + " n'a pas de commentaire #E (montré quand elle est mal jugée)");
  }
  // The loop above covers the numbers 1 to count; this one finds the comments outside them, number
  // 0 included. It has to wait for the #B, as a comment may come before its proposition.
  for (int k = 0; k < 2; ++k)
    for (int n = 0; n <= MaxPropositions; ++n)
      if (q.commentLine[k][n] != 0 && (n == 0 || n > q.count))
        ReportWarning(q.commentLine[k][n], std::string(k == 0 ? "#S" : "#E") + " " + std::to_string(n) +
                                               " : cette question n'a pas de proposition " + std::to_string(n) + ", le commentaire n'est jamais montré");
  CheckScreen(q, line);
}

// Expects a number of 0 or more, which the caller has tested. A proposition out of order or given
// twice is reported but still stored, so that the later checks at the #B see it.
void CheckProposition(const QcmItem& item, Question& q, int line) {
  if (!q.open) {
    ReportError(line, q.keyed ? "proposition après la ligne #B, sans nouvelle question (#Q)" : "proposition avant la première question (#Q)");
    return;
  }
  const int n = item.number;
  if (n == 0) {
    ReportError(line, "#R0 : la proposition 0 n'est jamais montrée, les propositions sont numérotées de 1 à 9");
    return;
  }
  // After 1 and 3, a 2 has no line yet and is reported as out of order; after 1 and 2, another 1
  // is reported as already given, with the line of the first.
  if (n <= q.lastNumber)
    ReportError(line, n == q.lastNumber || q.propositionLine[n] != 0
                          ? "la proposition " + std::to_string(n) + " est déjà donnée (ligne " + std::to_string(q.propositionLine[n]) + ")"
                          : "la proposition " + std::to_string(n) + " vient après la " + std::to_string(q.lastNumber) +
                                " : les propositions doivent être numérotées dans l'ordre");
  else if (n > q.lastNumber + 1)
    ReportError(line, "il manque la proposition " + std::to_string(q.lastNumber + 1) + " avant la " + std::to_string(n));
  if (Blank(item.text)) ReportWarning(line, "la proposition " + std::to_string(n) + " n'a pas de texte");
  q.lastNumber = n;
  // `count` keeps the highest number while lastNumber follows the reading order: after 1, 3, 2
  // they are 3 and 2.
  if (n > q.count) q.count = n;
  q.proposition[n] = item.text;
  q.propositionLine[n] = line;
}

}  // namespace

void CheckQuestionnaire(const CheckedFile& f) {
  QcmReader reader;
  StartQcm(reader, f.Text, f.Length, 1);
  static QcmItem item;
  static Question q;
  // The static `q` still holds the last question of the file checked before, so it is emptied
  // here.
  q = Question{};
  int questions = 0;
  while (NextQcmItem(reader, item)) {
    const int line = LineOf(f, item.position);
    const std::string tag = Tag(item);
    // A #B carries neither a number nor a one-line text; CheckKey examines it by itself.
    if (item.tag != 'B') {
      // A negative number means that no digit follows the tag. It is reported here once, and the
      // cases below leave such an item alone because it cannot index the arrays.
      if (item.number < 0) {
        ReportError(line, tag + " : le numéro " + Quote(f, item.position + 2, item.position + 2) + " n'est pas un chiffre de 0 à 9");
      } else if (item.position + 3 < f.Length && f.Text[item.position + 3] >= '0' && f.Text[item.position + 3] <= '9') {
        ReportError(line, tag + " : numéro à plusieurs chiffres ; une question a au plus 9 propositions, numérotées de 1 à 9");
      }
      CheckTextLine(f, item, line);
    }
    switch (item.tag) {
      // The braces are needed for `last`: without them the later case labels would jump over its
      // initialisation, which C++ refuses.
      case 'Q': {
        // Must come before the reset, which would lose the line of the question left open.
        if (q.open) ReportError(q.line, "la question n'a pas de ligne #B : elle n'est jamais posée");
        q = Question{};
        q.open = true;
        q.line = line;
        ++questions;
        if (Blank(item.text)) ReportWarning(line, "la question n'a pas de texte");
        // A text from row 2 that ends on row 4 takes 4 - 1 = 3 rows, and row 4 is where
        // proposition 1 starts.
        const int last = FlowEnd(item.text, 2, line, "la question");
        if (last > 3) ReportError(line, "la question prend " + std::to_string(last - 1) +
                                            " lignes à l'écran : au plus 2 (lignes 2 et 3), sinon elle recouvre la proposition 1");
        break;
      }
      case 'R':
        if (item.number >= 0) CheckProposition(item, q, line);
        break;
      case 'S':
      case 'E':
        if (!q.open) {
          ReportError(line, "commentaire " + tag + " hors d'une question (entre #Q et #B)");
        } else if (item.number >= 0) {
          const int k = item.tag == 'S' ? 0 : 1;
          // The second comment replaces the first in `q`, so the screen check at the #B measures
          // the later one.
          if (q.commentLine[k][item.number] != 0)
            ReportError(line, tag + " " + std::to_string(item.number) + " est déjà donné (ligne " +
                                  std::to_string(q.commentLine[k][item.number]) + ")");
          q.comment[k][item.number] = item.text;
          q.commentLine[k][item.number] = line;
        }
        break;
      case 'B':
        CheckKey(f, item, q, line);
        break;
    }
  }
  // The last question has no #Q after it to reveal a missing #B.
  if (q.open) ReportError(q.line, "la question n'a pas de ligne #B : elle n'est jamais posée");
  if (questions == 0) ReportError(1, "aucune question (#Q) : le questionnaire est vide");
  // An '@' before the end ends the questionnaire: what follows is never read.
  if (reader.pos < f.Length - 1)
    for (int i = reader.pos + 1; i + 1 < f.Length; ++i)
      if (f.Text[i] == '#' && f.Text[i + 1] >= 'A' && f.Text[i + 1] <= 'Z') {
        // Only a '#' followed by a capital letter counts as lost content, so plain remarks after
        // the '@' give no warning. The message is placed where reading stopped, names the line of
        // the first lost tag and comes once.
        ReportWarning(LineOf(f, reader.pos), "le caractère @ termine le questionnaire : la suite (ligne " +
                                                 std::to_string(LineOf(f, i)) + ") n'est pas lue");
        break;
      }
}
