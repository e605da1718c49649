// Reading the questionnaire and fill-in formats, shared by the runner and the file checker.
#include "exercise_format.h"

uint8_t CharAt(const uint8_t* text, int length, int pos) {
  return pos >= 1 && pos <= length ? text[pos] : 0;
}

int LineOfPosition(const uint8_t* text, int length, int pos) {
  int line = 1;
  for (int i = 1; i < pos && i <= length; ++i)
    if (text[i] == 10) ++line;
  return line;
}

// ---------------------------------------------------------------------------------------------
// Questionnaires.

namespace {

// A tag that ends a text: #R, #B, #S or #E (not #Q).
bool EndsText(const uint8_t* text, int length, int pos) {
  if (CharAt(text, length, pos) != '#') return false;
  const uint8_t letter = CharAt(text, length, pos + 1);
  return letter == 'R' || letter == 'B' || letter == 'S' || letter == 'E';
}

bool IsTag(const uint8_t* text, int length, int pos) {
  return CharAt(text, length, pos) == '#' &&
         (EndsText(text, length, pos) || CharAt(text, length, pos + 1) == 'Q');
}

// The text of a #Q, #R, #S or #E line at pos: from the character after the separator up to the next
// text-ending tag; the LF before that tag and the tag's '#' are left out, so the text ends with the
// CR of its line. Kept to 255 characters before those two are dropped, as the runner's strings are.
void ReadTaggedText(const uint8_t* text, int length, int pos, QcmItem& item) {
  const int start = pos + 4;
  int tag = 0;
  for (int i = start; i < length; ++i)
    if (EndsText(text, length, i)) { tag = i; break; }
  item.text.assign({});
  if (tag != 0) {
    // Characters start .. tag (the '#' included), then the last two dropped.
    for (int i = start; i <= tag; ++i) item.text += static_cast<char>(text[i]);
    const int kept = static_cast<int>(item.text.size());
    item.text.setLength(kept >= 2 ? kept - 2 : 0);
    item.textLength = tag - start >= 2 ? tag - start - 2 : 0;  // without CR LF
    item.textEnded = true;
    item.nextPosition = tag;
    return;
  }
  // No tag follows (a file cut short): the text runs to the end of the file, without its line end,
  // and gets the CR that the display drops.
  int end = length - 2;  // the last byte of the file itself
  while (end >= start && (text[end] == 13 || text[end] == 10)) --end;
  for (int i = start; i <= end; ++i) item.text += static_cast<char>(text[i]);
  item.textLength = end >= start ? end - start + 1 : 0;
  if (item.text.size() > MaxTaggedText) item.text.setLength(MaxTaggedText);
  item.text += '\r';
  item.textEnded = false;
  item.nextPosition = length;
}

}  // namespace

void StartQcm(QcmReader& reader, const uint8_t* text, int length, int pos) {
  reader.text = text;
  reader.length = length;
  reader.pos = pos;
  reader.started = false;
}

bool NextQcmItem(QcmReader& r, QcmItem& item) {
  while (true) {
    // The end is looked for after each step, not before the first one.
    if (r.started && (r.pos >= r.length || CharAt(r.text, r.length, r.pos) == '@')) return false;
    if (r.pos >= r.length) return false;
    r.started = true;
    if (!IsTag(r.text, r.length, r.pos)) {
      ++r.pos;
      continue;
    }
    item = QcmItem{};
    item.tag = static_cast<char>(r.text[r.pos + 1]);
    item.position = r.pos;
    item.numberChar = CharAt(r.text, r.length, r.pos + 2);
    item.number = item.numberChar >= '0' && item.numberChar <= '9' ? item.numberChar - '0' : -1;
    if (item.tag == 'B') {
      int i = r.pos + 2;
      while (i < r.length && r.text[i] != '#' && r.text[i] != '@') {
        if (r.text[i] >= '1' && r.text[i] <= '9') item.truth[r.text[i] - '0'] = true;
        ++i;
      }
      item.keyEnd = i < r.length ? i : r.length;
      item.nextPosition = item.keyEnd;
    } else {
      ReadTaggedText(r.text, r.length, r.pos, item);
    }
    r.pos = item.nextPosition;
    return true;
  }
}

void FlowLayout(const RunnerText& source, FlowResult& out) {
  out.text = source;
  out.text += ' ';
  out.count = 0;
  out.lastRow = 0;
  out.widestColumn = 0;
  const int size = static_cast<int>(out.text.size());
  int column = 7;
  int row = 0;
  int i = 1;
  while (i <= size) {
    int end = i;
    while (end < size && out.text[end] != ' ') ++end;  // the word runs to its space, or the end
    int length = end - i + 1;
    if (end == size) length = length >= 2 ? length - 2 : 0;  // the last word loses its CR and space
    if (column + length > 75) {
      ++row;
      column = 7;
    }
    FlowWord& w = out.words[out.count++];
    w.column = static_cast<uint8_t>(column);
    w.row = static_cast<uint8_t>(row);
    w.start = static_cast<uint8_t>(i);
    w.length = static_cast<uint8_t>(length);
    if (length > 0 && column + length - 1 > out.widestColumn) out.widestColumn = column + length - 1;
    column += length;
    i = end + 1;
  }
  out.lastRow = row;
}

// ---------------------------------------------------------------------------------------------
// Fill-in texts.

uint8_t ComposeAccent(uint8_t code, uint8_t base, bool& known) {
  known = true;
  if (code == 'A' && base == 'e') return 138;  // è
  if (code == 'A' && base == 'a') return 133;  // à
  if (code == 'B' && base == 'e') return 130;  // é
  if (code == 'C' && base == 'e') return 136;  // ê
  if (code == 'C' && base == 'i') return 140;  // î
  known = false;
  return base;
}

RunnerText HoleModel(const RunnerText& answers) {
  RunnerText model;
  for (size_t i = 1; i <= answers.size() && answers[i] != '*'; ++i) model += static_cast<char>(answers[i]);
  return model;
}

namespace {

// A line being built, with the holes that start in it.
struct LineBuild {
  RunnerText text;
  uint8_t holeAt[256] = {};
};

struct WordBuild {
  RunnerText text;
  uint8_t hole = 0;    // a hole word: the layout hole whose dashes start at its first character
  int position = 0;    // source position of its first character
};

void Append(LineBuild& line, const WordBuild& word, bool withSpace) {
  if (withSpace) line.text += ' ';
  const size_t at = line.text.size() + 1;
  line.text += word.text.view();
  if (word.hole != 0 && at <= line.text.size()) line.holeAt[at] = word.hole;
}

void RemoveDoubledSpaces(LineBuild& line) {
  RunnerText text;
  uint8_t holes[256] = {};
  for (size_t i = 1; i <= line.text.size(); ++i) {
    if (line.text[i] == ' ' && i > 1 && line.text[i - 1] == ' ') continue;
    text += static_cast<char>(line.text[i]);
    holes[text.size()] = line.holeAt[i];
  }
  line.text = text;
  for (int i = 0; i < 256; ++i) line.holeAt[i] = holes[i];
}

void Emit(FillInLayout& out, const LineBuild& line, bool title, int position) {
  const int index = out.lineCount++;
  if (index >= MaxLayoutLines) return;
  FillInLine& l = out.lines[index];
  l.text = line.text;
  for (int i = 0; i < 256; ++i) {
    l.holeAt[i] = line.holeAt[i];
    if (line.holeAt[i] != 0) {
      FillInHole& h = out.holes[line.holeAt[i] - 1];
      h.line = index;
      h.inTitle = title;
    }
  }
  l.title = title;
  l.position = position;
}

// Longest stretch of characters ended by a '*'.
int HoleWidth(const RunnerText& answers) {
  int width = 0, run = 0;
  for (size_t i = 1; i <= answers.size(); ++i) {
    if (answers[i] == '*') {
      if (run > width) width = run;
      run = 0;
    } else {
      ++run;
    }
  }
  return width;
}

}  // namespace

void LayoutFillIn(const uint8_t* text, int length, int pos, FillInLayout& out) {
  out = FillInLayout{};
  while (pos < length && (text[pos] == 32 || text[pos] == 16 || text[pos] == 13 || text[pos] == 10)) ++pos;
  LineBuild line;
  WordBuild word;
  bool title = true;
  int linePosition = pos;
  bool ended = false;
  auto addChar = [&](uint8_t c, int at) {
    if (word.text.empty()) word.position = at;
    if (c == '-' && !word.text.empty() && word.text[word.text.size()] == '-' && out.doubleDash == 0)
      out.doubleDash = at;
    word.text += static_cast<char>(c);
  };
  while (pos < length) {
    const uint8_t c = text[pos];
    if (c == '*') {
      // A hole: its alternatives up to and including the first space.
      FillInHole hole;
      hole.position = pos;
      hole.midWord = !word.text.empty();
      int q = pos + 1;
      bool spaced = false;
      while (q < length) {
        const uint8_t ch = text[q];
        if (ch == AccentEscape) {
          bool known;
          if (q + 2 < length) hole.answers += static_cast<char>(ComposeAccent(text[q + 1], text[q + 2], known));
          q += 3;
          continue;
        }
        hole.answers += static_cast<char>(ch);
        ++q;
        if (ch == ' ') { spaced = true; break; }
      }
      hole.width = HoleWidth(hole.answers);
      if (hole.width == 0) hole.kind = HoleKind::Plain;
      else if (out.shownHoles >= MaxHoles) hole.kind = HoleKind::Filled;
      else { hole.kind = HoleKind::Shown; ++out.shownHoles; }
      const int index = out.holeCount++;
      word = WordBuild{};
      word.position = pos;
      if (hole.kind == HoleKind::Shown) {
        for (int i = 0; i < hole.width; ++i) word.text += '-';
        word.text += ' ';
        if (index < MaxLayoutHoles) word.hole = static_cast<uint8_t>(index + 1);
      } else if (hole.kind == HoleKind::Plain) {
        word.text += '*';
        word.text += hole.answers.view();
      } else {
        word.text += HoleModel(hole.answers).view();
        word.text += ' ';
      }
      if (index < MaxLayoutHoles) out.holes[index] = hole;
      pos = spaced ? q - 1 : q;  // on the space that ends this word
      continue;
    }
    if (c == '"') { ++pos; continue; }
    if (c == AccentEscape) {
      bool known;
      if (pos + 2 < length) addChar(ComposeAccent(text[pos + 1], text[pos + 2], known), pos);
      pos += 3;
      continue;
    }
    if (c == 13 && CharAt(text, length, pos + 1) == 10) {
      if (title) {
        Append(line, word, true);
        word = WordBuild{};
        RemoveDoubledSpaces(line);
        Emit(out, line, true, linePosition);
        line = LineBuild{};
        title = false;
        out.titleEnded = true;
        linePosition = 0;
      }
      pos += 2;
      continue;
    }
    if (c == ' ') {
      if (title) {
        Append(line, word, true);
      } else if (line.text.size() + word.text.size() >= 50) {
        Emit(out, line, false, linePosition);
        line = LineBuild{};
        Append(line, word, false);
        linePosition = word.position;
      } else {
        if (linePosition == 0) linePosition = word.position;
        Append(line, word, true);
      }
      word = WordBuild{};
      ++pos;
      while (pos < length && text[pos] == ' ') ++pos;
      continue;
    }
    if (c == '@') {
      Append(line, word, true);
      word = WordBuild{};
      ended = true;
      break;
    }
    addChar(c, pos);
    ++pos;
  }
  if (!ended && !word.text.empty()) Append(line, word, true);
  out.endPosition = pos < length ? pos : length;
  if (linePosition == 0) linePosition = out.endPosition;
  Emit(out, line, title, linePosition);
}
