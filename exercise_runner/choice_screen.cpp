// The choice screen: every .EXO and .QCM file of the data directory, five to a row.
#include "choice_screen.h"

#include "cp437.h"
#include "crt.h"
#include "dos.h"
#include "screen_services.h"

// Lists the exercise files, draws their names as a grid and moves a highlight over them until one
// is chosen or the screen is left. Each call of ChooseExercise empties and refills FileList, and
// the helpers take FileList.last as the bound of the grid, so the list must be complete and sorted
// before drawing starts. Keys and clicks both end up as a new index, which is checked or wrapped
// before the names are redrawn.
PString<50> DataPath;
FileListing FileList{{}, -1};
int PreselectedIndex = 0;

namespace {

const std::string_view ChoiceLine = "(\x18\x1A\x19\x1B et ENTREE)-choix  (ESC)-quitter ";

void AddFiles(std::string_view extension) {
  SearchRec s;
  FindFirst(std::string(DataPath.view()) + "*" + std::string(extension), Hidden, s);
  while (DosError == 0) {
    // Once 101 names are held, further files are passed over, but the search still runs to its
    // end.
    if (FileList.last + 1 < MaxFiles) FileList.names[++FileList.last] = s.name;
    FindNext(s);
  }
}

void SortFiles() {
  // Both extensions are sorted together by byte value. An empty list has last = -1, so neither
  // loop runs.
  for (int i = 0; i < FileList.last; ++i)
    for (int j = i + 1; j <= FileList.last; ++j)
      if (FileList.names[j].view() < FileList.names[i].view()) {
        const PString<12> t = FileList.names[i];
        FileList.names[i] = FileList.names[j];
        FileList.names[j] = t;
      }
}

// Five names to a row, 15 columns apart: index 7 goes to column 35, row 6.
int NameColumn(int i) { return (i % 5) * 15 + 5; }
int NameRow(int i) { return i / 5 + 5; }

void WriteName(int i, uint8_t ink, uint8_t back) {
  if (i < 0 || i > FileList.last) return;
  SetColours(ink, back);
  PutText(NameColumn(i), NameRow(i), FileList.names[i].view());
}

// The name under a click: the pointer's row and column (from 0) mapped onto the grid of names.
int NameAtPointer() {
  return (MouseState.row - 4) * 5 + (MouseState.column - 5) / 15;
}

// A move of the highlight, wrapped round the grid.
int Wrap(int current, uint8_t key) {
  // With last = 11, down from 8 gives 13 and wraps to 3, the top of the same column. Up from 3
  // gives -2, again column 3; the bottom row ends at column 1, so the row above it is used and the
  // result is 8.
  const int last = FileList.last;
  if (current > last) return key == 'P' ? current % 5 : 0;
  if (current < 0) {
    if (key != 'H') return last;
    const int column = current + 5;
    const int row = column <= last % 5 ? last / 5 : last / 5 - 1;
    return row * 5 + column;
  }
  return current;
}

}  // namespace

std::string ChooseExercise(std::string_view name) {
  const RunnerColourSet& c = RunnerColours;
  SetColours(c.HighText, c.NormalBack);
  ClrScr();
  TextBackground(Blue);
  PutText(1, 1, "Un peu de patience s.v.p...");
  TextBackground(c.NormalBack);

  FileList.last = -1;
  AddFiles(".EXO");
  AddFiles(".QCM");
  SortFiles();

  ClrScr();
  SetColours(c.HighText, Blue);
  PutText(12, 1, "Tapez ENTREE pour continuer avec l'exercice prévu ou"_cp);
  PutText(10, 2, "choisissez un nouvel exercice avec les flèches et ENTREE."_cp);
  for (int i = 0; i <= FileList.last; ++i) {
    if (FileList.names[i].view() == name) {
      PreselectedIndex = i;
      WriteName(i, c.HighText, c.PromptBack);
    } else {
      WriteName(i, c.NormalText, c.NormalBack);
    }
  }
  const int lineColumn = (80 - static_cast<int>(ChoiceLine.size())) / 2;
  SetColours(c.HighText, c.PromptBack);
  PutText(lineColumn, 25, ChoiceLine);
  SetKeyZones(ChoiceLine, lineColumn, 25);

  const int pre = PreselectedIndex;
  PlaceCursor(NameColumn(pre) + (pre <= FileList.last ? static_cast<int>(FileList.names[pre].size()) : 0),
              NameRow(pre));
  int current = pre, previous = pre;
  ShowPointer();
  MovePointer(320, 100);

  uint8_t key = 0;
  do {
    WaitKeyOrButton();
    key = 0;
    if (LeftButton()) {
      key = KeyAtMouse();
      if (key == 0) {
        key = 13;
        current = NameAtPointer();
        // A click on a name counts as ENTREE; one that misses the list restores the old index and
        // the loop goes on.
        if (current < 0 || current > FileList.last) {
          current = previous;
          key = 0;
        }
      }
      WaitNoButton();
    } else if (ButtonDown()) {
      key = 27;
    } else {
      key = static_cast<uint8_t>(ReadKey());
      if (key == 0) key = static_cast<uint8_t>(ReadKey());
      if (FileList.last >= 0) {
        if (key == 'H') current -= 5;
        else if (key == 'P') current += 5;
        else if (key == 'M') current += 1;
        else if (key == 'K') current -= 1;
        current = Wrap(current, key);
      }
    }
    HidePointer();
    // The old name is repainted before the new one, so when the index has not changed the
    // highlight stays.
    if (previous >= 0 && previous <= FileList.last)
      WriteName(previous, previous == pre ? c.ModelText : c.NormalText, c.NormalBack);
    if (current >= 0 && current <= FileList.last)
      WriteName(current, c.HighText, current == pre ? c.PromptBack : c.NormalText);
    previous = current;
    ShowPointer();
  } while (key != 13 && key != 27);
  HidePointer();
  if (key == 27 || current < 0 || current > FileList.last) return {};
  return std::string(FileList.names[current].view());
}
