// mots_acces: writes ACCES.DAT, the file of the access words of adapte's hidden options, holding for
// each word only a salted slow hash (Argon2id) of the word as adapte compares it: the first word
// upper-cased, the second upper-cased and then scrambled. No word can be read back from the file.
//
//   mots_acces [--par-defaut] MOTS.txt ACCES.DAT   the words from a text file; --par-defaut marks
//                                                  them as the package's default words (the build's)
//   mots_acces ACCES.DAT            asks for the two words on the terminal, each twice and without
//                                   showing them (a teacher's own)
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "cp437.h"
#include "source_text.h"

namespace {

constexpr size_t SecondLength = 14;

// As adapte reads a typed line: code page 437, ASCII letters upper-cased.
std::string AsCompared(const std::string& utf8) { return cp437::Upper(cp437::FromUtf8(utf8)); }

// The scrambling of a 14-character line, as adapte does it before comparing.
std::string Scrambled(std::string s) {
  for (size_t i = 0; i < 7; ++i) {
    const char a = s[i], b = s[13 - i];
    s[i] = static_cast<char>(b + 1);
    s[13 - i] = static_cast<char>(a + 1);
  }
  return s;
}

std::string Hash(const std::string& word) {
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, word.data(), word.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    std::cerr << "mots_acces : mémoire insuffisante pour le calcul de l'empreinte\n";
    std::exit(1);
  }
  return out;
}

bool Valid(const std::string& first, const std::string& second, std::string& why) {
  if (first.empty() || first.find(' ') != std::string::npos) why = "le premier mot est vide ou contient une espace";
  else if (first.size() == SecondLength) why = "le premier mot ne doit pas avoir 14 caractères";
  else if (second.size() != SecondLength) why = "le second mot doit avoir exactement 14 caractères";
  else return true;
  return false;
}

int Write(const std::string& first, const std::string& second, const std::string& out, bool defaults) {
  std::ofstream f(out, std::ios::binary | std::ios::trunc);
  f << Hash(AsCompared(first)) << "\r\n" << Hash(Scrambled(AsCompared(second))) << "\r\n";
  // The mark that adapte and the launcher read to tell the teacher the words are still the package's.
  if (defaults) f << "DEFAUT\r\n";
  f.close();
  if (!f) {
    std::cerr << "mots_acces : impossible d'écrire " << out << "\n";
    return 1;
  }
  return 0;
}

// One line of the terminal, the typing not shown when it is a terminal (as passwd reads).
std::string ReadHidden(const char* prompt) {
  std::cout << prompt << std::flush;
  termios old {};
  const bool terminal = isatty(0) && tcgetattr(0, &old) == 0;
  if (terminal) {
    termios quiet = old;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    tcsetattr(0, TCSAFLUSH, &quiet);
  }
  std::string line;
  if (!std::getline(std::cin, line)) line.clear();
  if (terminal) tcsetattr(0, TCSAFLUSH, &old);
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// A word typed twice; false when the two differ.
bool AskTwice(const char* prompt, std::string& word) {
  word = ReadHidden(prompt);
  return ReadHidden("  le même, une seconde fois : ") == word;
}

}  // namespace

int main(int argc, char** argv) {
  const bool defaults = argc > 1 && std::string(argv[1]) == "--par-defaut";
  if (defaults) {
    --argc;
    ++argv;
  }
  if (sodium_init() < 0 || (argc != 2 && argc != 3) || (defaults && argc != 3)) {
    std::cerr << "usage : mots_acces [--par-defaut MOTS.txt | MOTS.txt] ACCES.DAT\n";
    return 2;
  }
  std::string first, second, why;
  if (argc == 3) {
    std::ifstream in(argv[1]);
    if (!in) source::Fail(argv[1], 0, "impossible d'ouvrir les mots d'accès");
    std::string text;
    int line = 0;
    while (source::NextLine(in, text, line)) {
      while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
      if (text.empty()) continue;
      if (first.empty()) first = text;
      else if (second.empty()) second = text;
      else source::Fail(argv[1], line, "deux mots seulement");
    }
    if (!Valid(first, AsCompared(second), why)) source::Fail(argv[1], line, why);
    return Write(first, second, argv[2], defaults);
  }
  std::cout << "Nouveaux mots d'accès des options cachées d'adapte (ils ne s'affichent pas quand on les tape).\n";
  if (!AskTwice("Premier mot : ", first) || !AskTwice("Second mot (14 caractères) : ", second)) {
    std::cerr << "mots_acces : les deux saisies d'un mot diffèrent ; rien n'est changé\n";
    return 1;
  }
  if (!Valid(AsCompared(first), AsCompared(second), why)) {
    std::cerr << "mots_acces : " << why << " ; rien n'est changé\n";
    return 1;
  }
  const int code = Write(first, second, argv[1], false);
  if (code == 0) std::cout << argv[1] << " est écrit.\n";
  return code;
}
