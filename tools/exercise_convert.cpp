// The exercise-file converter, convertir_exercice SOURCE [FICHIER]: turns an exercise written in a
// text editor (UTF-8, LF or CR LF line ends) into the file the runner reads (code page 437, CR LF
// line ends) and checks it in the same step, as verifier_exercice does. Without FICHIER the source
// itself is replaced by its converted form.
//
// Nothing is written when a character has no code page 437 byte, when the UTF-8 is broken or when
// the check finds an error: each fault is reported with its line ("SOURCE:LIGNE: erreur : ...") and
// the program ends with 1 (2 when a file cannot be read or written). Warnings are reported and the
// file is written, and one line says what was written. The lines of the converted file are those of
// the source, so line numbers agree.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "exercise_check.h"
#include "exercise_source.h"

namespace {

// Writes `bytes` beside `path` and renames it over `path`, so that a source converted in place is
// never left half written.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".conversion-" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage : convertir_exercice SOURCE [FICHIER.QCM|FICHIER.EXO]\n"
                 "  SOURCE : le texte écrit dans un éditeur (UTF-8) ; sans FICHIER, SOURCE est remplacé\n";
    return 2;
  }
  const std::string source = argv[1];
  const std::string destination = argc == 3 ? argv[2] : source;
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << source << " : impossible de lire le fichier\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string bytes;
  SourceFault fault;
  if (!ExerciseFromSource(text.str(), bytes, fault)) {
    std::cerr << source << ":" << fault.line << ": erreur : " << fault.what << "\n";
    return 1;
  }
  const ExerciseKind kind = KindOfName(destination);
  if (kind == ExerciseKind::Unknown) {
    std::cout << destination << " : avertissement : le nom ne finit ni par .QCM ni par .EXO : le fichier est "
                                "converti sans être vérifié, et le programme d'exercices ne le proposera pas\n";
  } else if (CheckExercise(bytes, kind, source) != 0) {
    std::cout << destination << " : non écrit, corrigez d'abord " << source << "\n";
    return 1;
  }
  if (!WriteWhole(destination, bytes)) {
    std::cerr << destination << " : impossible d'écrire le fichier\n";
    return 2;
  }
  long lines = 0;
  for (const char c : bytes) lines += c == '\n';
  const char* what = kind == ExerciseKind::Questionnaire ? "questionnaire vérifié"
                     : kind == ExerciseKind::FillIn      ? "texte à trous vérifié"
                                                         : "non vérifié";
  std::cout << destination << " : écrit (" << what << ", " << lines << (lines == 1 ? " ligne" : " lignes")
            << " en page de code 437, fins de ligne CR LF)\n";
  return 0;
}
