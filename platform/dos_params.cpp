// The command line of the program: ParamCount and ParamStr, and how a command line is cut.
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "cp437.h"
#include "dos.h"
#include "files.h"

namespace {
// Empty until SetArguments runs; ParamCount then gives 0 and ParamStr an empty string.
std::vector<std::string> arguments;  // code page 437; [0] the program's own path
}

namespace dosargs {

void SetArguments(int argc, char** argv) {
  arguments.clear();
  char self[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length; on failure
  // n is -1 and argv[0] serves instead.
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) arguments.push_back(DosPath(std::string(self, static_cast<size_t>(n))));
  else if (argc > 0 && argv[0][0] == '/') arguments.push_back(DosPath(argv[0]));  // a host without /proc
  else arguments.push_back(argc > 0 ? cp437::FromUtf8(argv[0]) : std::string());
  for (int i = 1; i < argc; ++i) arguments.push_back(cp437::FromUtf8(argv[i]));
}

// Quotes may open in mid-word and keep blanks: A"B C"D gives the single argument AB CD. An
// unclosed quote runs to the end of the line.
std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Without this, trailing blanks would add an empty argument.
    if (i == line.size()) break;
    std::string arg;
    bool quoted = false;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      // Outside quotes, "" opens and closes at once, so a lone "" still yields an empty argument.
      if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') arg += line[++i];  // "" inside quotes
      else if (c == '"') quoted = !quoted;
      else if (!quoted && (c == ' ' || c == '\t')) break;
      else arg += c;
    }
    out.push_back(std::move(arg));
  }
  return out;
}

}  // namespace dosargs

int ParamCount() { return arguments.empty() ? 0 : static_cast<int>(arguments.size()) - 1; }

std::string ParamStr(int index) {
  if (index < 0 || index >= static_cast<int>(arguments.size())) return {};
  return arguments[static_cast<size_t>(index)];
}
