// The two exercise file formats as the runner reads them: the tagged lines of a questionnaire
// (.QCM) and the layout of a fill-in text (.EXO). Plain functions over the loaded bytes, with no
// screen and no machine, so that the file checker reads a file exactly as the runner does.
//
// A loaded exercise is held 1-based: text[1] .. text[length], the file's bytes followed by ' ' and
// '@' (text[length] is that '@'). Nothing here reads outside 1 .. length.
#pragma once
#include <cstdint>

#include "pstring.h"

// A text of the runner: one length byte, at most 255 characters.
using RunnerText = PString<255>;

// The character at a position, 0 outside 1 .. length.
uint8_t CharAt(const uint8_t* text, int length, int pos);

// Line number (from 1) of a position: one more than the line feeds before it.
int LineOfPosition(const uint8_t* text, int length, int pos);

// ---------------------------------------------------------------------------------------------
// Questionnaires.

constexpr int MaxPropositions = 9;
// A text longer than this is cut: 252 characters, its CR, its LF and the next tag's '#' fill the
// 255 characters of a text.
constexpr int MaxTaggedText = 252;

// One tagged line of a questionnaire, as the runner reads it.
struct QcmItem {
  char tag = 0;              // 'Q', 'R', 'S', 'E' or 'B'
  int position = 0;          // of the '#'
  uint8_t numberChar = 0;    // the character after the tag letter
  int number = -1;           // its value 0 .. 9, -1 when it is no digit
  // Q, R, S, E: the text, ending with the CR of its line as the display expects it.
  RunnerText text;
  int textLength = 0;        // characters of the text before any cut (without its line end)
  bool textEnded = false;    // a #R, #B, #S or #E tag follows the text (else the file ended)
  int nextPosition = 0;      // where reading goes on: the next tag, or the end
  // B: the true propositions (digits 1 .. 9 up to the next '#' or '@').
  bool truth[MaxPropositions + 1] = {};
  int keyEnd = 0;            // position of the '#' or '@' that ends the answer key
};

struct QcmReader {
  const uint8_t* text = nullptr;
  int length = 0;
  int pos = 1;               // the position being read
  bool started = false;
};

// Starts reading a questionnaire at a position.
void StartQcm(QcmReader& reader, const uint8_t* text, int length, int pos);
// The next tagged line; false at the end of the questionnaire (an '@', or the end of the text).
// Characters outside tagged texts are skipped one by one. After a #B item the reader stands on the
// character that ended the answer key.
bool NextQcmItem(QcmReader& reader, QcmItem& item);

// Where the words of a text go on a question screen: from column 7, broken before a word that would
// pass column 75. The last two characters of the text (its CR and the space put after it) are dropped.
struct FlowWord {
  uint8_t column = 0;        // 1-based
  uint8_t row = 0;           // rows below the first one
  uint8_t start = 0;         // 1-based index into FlowResult::text
  uint8_t length = 0;
};
struct FlowResult {
  RunnerText text;           // the text with its added space; words index into it
  FlowWord words[256];
  int count = 0;
  int lastRow = 0;           // rows below the first one used by the last word
  int widestColumn = 0;      // the last column any word reaches
};
void FlowLayout(const RunnerText& text, FlowResult& out);

// ---------------------------------------------------------------------------------------------
// Fill-in texts.

constexpr int MaxHoles = 20;          // holes of one exercise
constexpr int MaxLayoutHoles = 64;    // holes (of any kind) the layout keeps track of
constexpr int MaxLayoutLines = 40;    // lines the layout keeps (the screen shows 1 + 22)
constexpr uint8_t AccentEscape = 22;

// One accented letter from the code letter and the base letter after a 22: 'A' e è, 'A' a à,
// 'B' e é, 'C' e ê, 'C' i î. Another pair gives the base letter as it is, and known := false.
uint8_t ComposeAccent(uint8_t code, uint8_t base, bool& known);

enum class HoleKind : uint8_t {
  Shown,     // a hole of the exercise: dashes on the screen, typed into and corrected
  Plain,     // no alternative closed by '*': shown as written, not counted
  Filled,    // past the 20th hole: shown with its model answer written in, not counted
};

struct FillInHole {
  HoleKind kind = HoleKind::Shown;
  int position = 0;          // of the opening '*'
  RunnerText answers;        // after the opening '*', up to and including the following space
  int width = 0;             // longest alternative closed by '*'
  int line = -1;             // layout line holding it (Shown), -1 when not kept
  bool inTitle = false;
  bool midWord = false;      // the '*' came after letters of a word (those letters are lost)
};

struct FillInLine {
  RunnerText text;
  uint8_t holeAt[256] = {};  // 1-based index into FillInLayout::holes of a hole starting there
  bool title = false;        // the title line (the first line)
  int position = 0;          // source position of its first word
};

struct FillInLayout {
  FillInLine lines[MaxLayoutLines];
  int lineCount = 0;         // all lines, also those past MaxLayoutLines
  bool titleEnded = false;   // a CR LF ended the title (else the whole text is its title)
  FillInHole holes[MaxLayoutHoles];
  int holeCount = 0;         // all holes, also those past MaxLayoutHoles
  int shownHoles = 0;
  int doubleDash = 0;        // position of a "--" in the text, 0 none
  int endPosition = 0;       // where the text ended ('@' or the end)
};

// Lays out the text from a position: title, then body lines broken before the word that would bring
// them to 50 characters, holes as runs of '-'.
void LayoutFillIn(const uint8_t* text, int length, int pos, FillInLayout& out);

// The model answer of a hole: its characters before the first '*'.
RunnerText HoleModel(const RunnerText& answers);
