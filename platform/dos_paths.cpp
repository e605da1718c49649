// DOS paths on the host: '\' separators, a drive prefix, names matched without regard to case.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cp437.h"
#include "dos.h"
#include "files.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string Fold(std::string_view cp437Text) { return cp437::Upper(cp437Text); }

bool IsDirectory(const std::string& hostPath) {
  struct stat st {};
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// The entry of the host directory `dir` that is named `name` (code page 437) without regard to case:
// the entry spelt exactly so when there is one, else the first such entry in byte order. Empty when
// there is none.
std::string MatchEntry(const std::string& dir, std::string_view name) {
  const std::string utf8 = cp437::ToUtf8(name);
  if (name == "." || name == "..") return utf8;
  struct stat st {};
  if (lstat(Join(dir.empty() ? "." : dir, utf8).c_str(), &st) == 0) return utf8;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  const std::string wanted = Fold(name);
  std::string best;
  while (const dirent* e = readdir(d)) {
    const std::string host = e->d_name;
    if (host == "." || host == "..") continue;
    // A name that code page 437 cannot spell has no DOS name of its own: it is never found by one
    // (its '?' would stand for any sibling of the same length).
    const std::string text = cp437::FromUtf8(host);
    if (cp437::ToUtf8(text) != host) continue;
    if (Fold(text) != wanted) continue;
    if (best.empty() || host < best) best = host;
  }
  closedir(d);
  return best;
}

bool EndsWithExe(std::string_view name) {
  return name.size() > 4 && Fold(name.substr(name.size() - 4)) == ".EXE";
}

// Follows the DOS components of `dos` from the host directory `host` ("/", or "" for the current one).
std::string Follow(std::string host, std::string_view dos) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= dos.size(); ++i) {
    if (i == dos.size() || IsSeparator(dos[i])) {
      if (i > start) parts.push_back(dos.substr(start, i - start));
      start = i + 1;
    }
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    std::string entry = MatchEntry(host, parts[i]);
    if (!last) {
      if (entry.empty() || !IsDirectory(Join(host.empty() ? "." : host, entry))) return {};
    } else if (entry.empty()) {
      if (EndsWithExe(parts[i])) entry = MatchEntry(host, parts[i].substr(0, parts[i].size() - 4));
      if (entry.empty()) entry = cp437::ToUtf8(parts[i]);
    }
    host = Join(host, entry);
  }
  if (host.empty()) host = ".";
  return host;
}

// The current directory when code page 437 cannot spell it: its DOS text, as GetDir gives it, leads
// back to it and to nothing else.
bool LossyCurrent(std::string& dosText, std::string& host) {
  std::vector<char> buf(4096);
  if (!getcwd(buf.data(), buf.size())) return false;
  host = buf.data();
  if (cp437::ToUtf8(cp437::FromUtf8(host)) == host) return false;
  dosText = DosPath(host).substr(2);  // without the drive
  return true;
}

}  // namespace

std::string HostPath(std::string_view dos) {
  if (dos.find('\0') != std::string_view::npos) return {};
  while (!dos.empty() && (dos.back() == ' ' || dos.back() == '\t')) dos.remove_suffix(1);
  if (dos.size() >= 2 && dos[1] == ':' &&
      ((dos[0] >= 'A' && dos[0] <= 'Z') || (dos[0] >= 'a' && dos[0] <= 'z')))
    dos.remove_prefix(2);
  const bool absolute = !dos.empty() && IsSeparator(dos.front());
  std::string current, currentHost;
  if (absolute && LossyCurrent(current, currentHost) && dos.size() >= current.size() &&
      Fold(dos.substr(0, current.size())) == Fold(current) &&
      (dos.size() == current.size() || IsSeparator(dos[current.size()])))
    return Follow(currentHost, dos.substr(current.size()));
  return Follow(absolute ? "/" : "", dos);
}

std::string DosPath(std::string_view hostPath) {
  std::string text = cp437::FromUtf8(hostPath);
  for (char& c : text)
    if (c == '/') c = '\\';
  if (text.empty()) text = "\\";
  return "C:" + text;
}

std::string GetDir() {
  std::vector<char> buf(4096);
  while (!getcwd(buf.data(), buf.size())) {
    if (buf.size() > (1u << 20)) return "C:\\";
    buf.resize(buf.size() * 2);
  }
  return DosPath(buf.data());
}

void ChDir(std::string_view path) {
  const std::string host = path.empty() ? std::string() : HostPath(path);
  struct stat st {};
  DosError = !host.empty() && stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && chdir(host.c_str()) == 0 ? 0 : 3;
}
