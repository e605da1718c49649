// mots_acces: writes ACCES.DAT, the file of the access words of adapte's hidden options, holding for
// each word only a salted slow hash (Argon2id) of the word as adapte compares it: the first word
// upper-cased, the second upper-cased and then scrambled. No word can be read back from the file.
//
//   mots_acces MOTS.txt ACCES.DAT   the words from a text file (the build's default words)
//   mots_acces ACCES.DAT            asks for the two words on the terminal (a teacher's own)
#include <sodium.h>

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

int Write(const std::string& first, const std::string& second, const std::string& out) {
  std::ofstream f(out, std::ios::binary | std::ios::trunc);
  f << Hash(AsCompared(first)) << "\r\n" << Hash(Scrambled(AsCompared(second))) << "\r\n";
  f.close();
  if (!f) {
    std::cerr << "mots_acces : impossible d'écrire " << out << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (sodium_init() < 0 || (argc != 2 && argc != 3)) {
    std::cerr << "usage : mots_acces [MOTS.txt] ACCES.DAT\n";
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
    return Write(first, second, argv[2]);
  }
  std::cout << "Nouveaux mots d'accès des options cachées d'adapte (ils ne seront pas affichés ensuite).\n"
            << "Premier mot : " << std::flush;
  std::getline(std::cin, first);
  std::cout << "Second mot (14 caractères) : " << std::flush;
  std::getline(std::cin, second);
  if (!Valid(AsCompared(first), AsCompared(second), why)) {
    std::cerr << "mots_acces : " << why << " ; rien n'est changé\n";
    return 1;
  }
  const int code = Write(first, second, argv[1]);
  if (code == 0) std::cout << argv[1] << " est écrit.\n";
  return code;
}
