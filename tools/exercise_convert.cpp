// exercise_convert SOURCE DESTINATION: writes an exercise source (UTF-8, LF line ends) as the file
// the runner reads (code page 437, CR LF line ends).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "exercise_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage : exercise_convert SOURCE DESTINATION\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << " : impossible de lire le fichier\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string bytes;
  SourceFault fault;
  if (!ExerciseFromSource(text.str(), bytes, fault)) {
    std::cerr << argv[1] << ":" << fault.line << ": erreur : " << fault.what << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << argv[2] << " : impossible d'écrire le fichier\n";
    return 2;
  }
  return 0;
}
