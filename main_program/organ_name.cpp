// Cutting an organ name over two panel lines.
#include "organ_name.h"

#include <cstdlib>

namespace {
constexpr int OneLine = 15;
}

void SplitName(std::string_view text, PString<30>& line1, PString<30>& line2) {
  const int length = static_cast<int>(text.size());
  line1 = text;
  line2 = "";
  if (length <= OneLine) return;
  // Positions are 1-based. A keeps the last space before the 15th character (or the first one
  // beyond it), B the space met after A is past 14.
  int a = 1, b = 1;
  bool space = false;
  for (int i = 1; i <= length; ++i) {
    if (text[i - 1] == ' ') {
      space = true;
      if (a < OneLine) a = i;
      else b = i;
    }
    if (b > OneLine) break;
  }
  if (!space) return;
  const int d = std::abs(a - OneLine) <= std::abs(b - OneLine) ? a : b;
  line1 = text.substr(0, d);
  line2 = text.substr(d - 1);
}
