// The sentence rules of the training simulation.
#include "training_sentence.h"

#include <string>
#include <string_view>

#include "key_codes.h"
#include "training_stages.h"

namespace {

char LetterOf(uint8_t choice) { return WordLetters[choice - 1]; }

// The same code with the other place: RD for RH, RH for RD, and so on.
std::string Opposite(std::string_view code) { return {code[0], code[1] == 'D' ? 'H' : 'D'}; }

void Erase(std::string& text, std::string_view part) {
  const size_t at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
}

// The code of the object (R, M or S) in a string of two-letter codes, empty when absent.
std::string CodeOf(const std::string& codes, char object) {
  for (size_t i = 0; i + 1 < codes.size(); i += 2)
    if (codes[i] == object) return codes.substr(i, 2);
  return "";
}

}  // namespace

bool WordRefused(const Sentence& s, uint8_t choice, uint8_t key) {
  if (key != KeyEnter || choice < WordPut || choice >= WordRelease) return true;
  if (s.n >= MaxWords + 1) return true;
  const char letter = LetterOf(choice);
  if (!s.letters.empty() && s.letters[s.letters.size()] == static_cast<uint8_t>(letter)) return true;
  if (choice >= WordHoney && s.n == 1) return true;                          // a sentence starts with a verb
  if (s.Putting && (choice == WordRemove || choice == WordPut)) return true;  // one verb a sentence
  if (s.Removing && choice == WordPut) return true;
  if ((choice == WordInBox || choice == WordOutside) && s.n < 3) return true;  // a place needs an object
  if (choice == WordRemove && BaitState.empty()) return true;
  return false;
}

bool SentenceComplete(const Sentence& s, uint8_t choice) {
  return (s.Putting && (choice == WordInBox || choice == WordOutside)) ||
         (s.Removing && choice >= WordHoney && choice <= WordSugar);
}

void ApplySentence(const Sentence& s) {
  const std::string letters = s.letters.str();
  std::string bait = BaitState.str();
  std::string codes;
  if (s.Putting) {
    // Every object named, each with the place that ends the sentence.
    const char place = letters.back();
    for (size_t i = 1; i + 1 < letters.size(); ++i) codes += std::string{letters[i], place};
  } else if (letters.size() >= 2) {
    codes = CodeOf(bait, letters[1]);
    Erase(bait, codes);
  }
  constexpr std::string_view Order[] = {"RH", "RD", "MH", "MD", "SH", "SD"};
  while (!codes.empty()) {
    std::string_view code;
    for (std::string_view c : Order)
      if (codes.find(c) != std::string::npos) {
        code = c;
        break;
      }
    if (code.empty()) break;  // only codes of objects and places are ever made
    if (s.Putting) bait += code;
    Erase(bait, Opposite(code));
    Erase(codes, code);
  }
  BaitState = CodeOf(bait, 'R') + CodeOf(bait, 'M') + CodeOf(bait, 'S');
}
