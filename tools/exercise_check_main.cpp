// The exercise-file checker, verifier_exercice [--nom NOM] FICHIER...: checks questionnaires (.QCM)
// and fill-in texts (.EXO) as the runner reads them. One line per fault, "NOM:LIGNE: erreur : ..." or
// "NOM:LIGNE: avertissement : ..."; ends with 1 when some file has an error, 2 when a file cannot be
// read or is of no known kind.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "exercise_check.h"

namespace {

int CheckOne(const std::string& path, const std::string& shownName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cout << shownName << ": erreur : impossible de lire le fichier\n";
    return 2;
  }
  std::ostringstream s;
  s << in.rdbuf();
  const ExerciseKind kind = KindOfName(path);
  if (kind == ExerciseKind::Unknown) {
    std::cout << shownName << ": erreur : le nom doit finir par .QCM (questionnaire) ou .EXO (texte à trous)\n";
    return 2;
  }
  return CheckExercise(s.str(), kind, shownName);
}

}  // namespace

int main(int argc, char** argv) {
  std::string shownName;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--nom" && i + 1 < argc) shownName = argv[++i];
    else files.push_back(a);
  }
  if (files.empty()) {
    std::cerr << "usage : verifier_exercice [--nom NOM] FICHIER.QCM|FICHIER.EXO...\n";
    return 2;
  }
  int result = 0;
  for (const std::string& file : files) {
    const int r = CheckOne(file, shownName.empty() || files.size() > 1 ? file : shownName);
    result = std::max(result, r);
  }
  return result;
}
