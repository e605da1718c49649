// Loading the chosen exercise file into the runner's text buffer.
#include "exercise_file.h"

#include <string>

#include "choice_screen.h"
#include "files.h"

uint8_t ExerciseText[ExerciseBufferSize + 1];
int TextLength = 0;
int ReadPos = 1;

void LoadExercise(std::string_view name) {
  FileMode = 0;  // read-only, so that write-protected diskettes work
  DosFile f;
  Assign(f, std::string(DataPath.view()) + std::string(name));
  Reset(f, 1);
  uint32_t size = FileSize(f);
  if (size > MaxExerciseBytes) size = MaxExerciseBytes;  // longer files: their first 4000 bytes
  if (size > 0) BlockRead(f, &ExerciseText[1], size);
  Close(f);
  TextLength = static_cast<int>(size) + 2;
  ExerciseText[size + 1] = ' ';
  ExerciseText[size + 2] = '@';
  ReadPos = 1;
}
