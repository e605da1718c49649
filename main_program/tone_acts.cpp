// Recognition of training acts.
#include "tone_acts.h"

#include <cstddef>
#include <utility>
#include <vector>

std::string RecogniseActs(std::string_view digits) {
  constexpr std::string_view Patterns[] = {"214", "234", "24"};
  std::string left(digits);
  std::vector<std::pair<size_t, char>> acts;  // position, kind
  for (int kind = 0; kind < 3; ++kind) {
    const std::string_view pattern = Patterns[kind];
    for (size_t at = left.find(pattern); at != std::string::npos; at = left.find(pattern)) {
      acts.emplace_back(at, static_cast<char>('1' + kind));
      left.replace(at, pattern.size(), pattern.size(), '*');
    }
  }
  // In the order they stand (a stable exchange sort, adjacent pairs from the end).
  for (size_t i = 0; i + 1 < acts.size(); ++i)
    for (size_t j = acts.size() - 1; j > i; --j)
      if (acts[j].first < acts[j - 1].first) std::swap(acts[j], acts[j - 1]);
  std::string kinds;
  for (const auto& act : acts) kinds += act.second;
  return kinds;
}
