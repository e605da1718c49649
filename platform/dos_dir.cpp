// Directory search: FindFirst and FindNext over a host directory, as DOS lists it.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "cp437.h"
#include "dos.h"
#include "files.h"

// Answers a DOS search by reading the whole host directory at once, then handing out one stored
// entry per call. FindFirst splits the pattern, fills a slot in the shared list of searches and
// gives the first entry; FindNext gives the following ones from the same slot. The record carries
// the slot number and position, so searches with separate records can be nested. The error
// variable is shared with Exec, so it must be read before the next search or Exec call overwrites
// it.
int DosError = 0;

namespace {

struct Found {
  std::string name;
  uint8_t attr;
  uint32_t time, size;
};
std::vector<std::vector<Found>> searches;  // the entries still to give, by SearchRec::search

bool ValidNameChar(uint8_t c) {
  if (c >= 128) return true;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A name of 1 to 8 characters, optionally a dot and 1 to 3 more, of the characters DOS allows.
bool Valid83(std::string_view name) {
  // Only the first dot separates the parts. A second one lands in the extension and is refused
  // there as a character, so A.B.C is not listed.
  const size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (const char c : base)
    if (!ValidNameChar(static_cast<uint8_t>(c))) return false;
  for (const char c : ext)
    if (!ValidNameChar(static_cast<uint8_t>(c))) return false;
  return true;
}

// One part of a name in the fixed form of a directory entry: `width` places, blank padded; in a
// pattern '*' fills the rest with '?'.
std::string Padded(std::string_view part, size_t width) {
  std::string out;
  for (const char c : part) {
    if (out.size() == width) break;
    if (c == '*') {
      out.append(width - out.size(), '?');
      break;
    }
    out += c;
  }
  out.append(width - out.size(), ' ');
  return out;
}

// Name and extension of `name` in the 11-place form ("." and ".." kept as they are).
std::string Fixed(std::string_view name) {
  if (name == "." || name == "..") return Padded(name, 8) + "   ";
  const size_t dot = name.find('.');
  const std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  return Padded(name.substr(0, dot), 8) + Padded(ext, 3);
}

// The pattern must already be in the 11-place form that Fixed returns. Blanks are compared like
// other characters, so A? also matches A, whose second place is a blank.
bool Matches(const std::string& pattern11, std::string_view name) {
  const std::string fixed = Fixed(name);
  for (size_t i = 0; i < 11; ++i)
    if (pattern11[i] != '?' && pattern11[i] != fixed[i]) return false;
  return true;
}

// The packed DOS date and time of a host time.
uint32_t PackedTime(time_t t) {
  tm local{};
  localtime_r(&t, &local);
  // The packed year counts from 1980 while tm_year counts from 1900, so an earlier date would go
  // negative; it gives 0 instead.
  if (local.tm_year < 80) return 0;
  // Seconds are stored in steps of two, so 11 is kept as 5 and reads back as 10. Midnight on 1
  // January 1980 gives 0x210000.
  return static_cast<uint32_t>(local.tm_year - 80) << 25 | static_cast<uint32_t>(local.tm_mon + 1) << 21 |
         static_cast<uint32_t>(local.tm_mday) << 16 | static_cast<uint32_t>(local.tm_hour) << 11 |
         static_cast<uint32_t>(local.tm_min) << 5 | static_cast<uint32_t>(local.tm_sec / 2);
}

// Resolving the path first lets links and forms such as ".." that end at "/" count as the root
// too. A path that cannot be resolved is not the root.
bool IsRoot(const std::string& dir) {
  char* real = realpath(dir.c_str(), nullptr);
  const bool root = real && std::string(real) == "/";
  std::free(real);
  return root;
}

std::vector<Found> List(const std::string& dir, const std::string& pattern11, uint8_t attr) {
  std::vector<Found> out;
  DIR* d = opendir(dir.c_str());
  if (!d) return out;
  const bool withDirs = attr & Directory;
  const bool root = IsRoot(dir);
  while (const dirent* e = readdir(d)) {
    const std::string host = e->d_name;
    // A host character without a code page 437 byte becomes '?', which Valid83 refuses, so such
    // names drop out here. Lengths are counted in converted bytes: é fills one place, not two.
    const std::string name = cp437::Upper(cp437::FromUtf8(host));
    const bool dots = host == "." || host == "..";
    // The dot entries are tested apart because Valid83 would refuse their empty base name.
    if (dots ? (!withDirs || root) : !Valid83(name)) continue;
    if (!Matches(pattern11, name)) continue;
    struct stat st {};
    // stat follows symbolic links, so a link is listed as what it points to, and a dangling one is
    // skipped.
    if (stat((dir + "/" + host).c_str(), &st) != 0) continue;
    uint8_t a = 0;
    if (S_ISDIR(st.st_mode)) {
      if (!withDirs) continue;
      a = Directory;
    } else if (S_ISREG(st.st_mode)) {
      a = Archive;
      if ((st.st_mode & 0222) == 0) a |= ReadOnly;
    } else {
      continue;
    }
    const uint32_t size = st.st_size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(st.st_size);
    out.push_back({name, a, PackedTime(st.st_mtime), S_ISDIR(st.st_mode) ? 0 : size});
  }
  closedir(d);
  // Sorting also puts equal names side by side, which std::unique needs to remove them all.
  std::sort(out.begin(), out.end(), [](const Found& a, const Found& b) { return a.name < b.name; });
  // Host names that differ only by case are one DOS name.
  out.erase(std::unique(out.begin(), out.end(), [](const Found& a, const Found& b) { return a.name == b.name; }),
            out.end());
  return out;
}

void Give(SearchRec& s) {
  std::vector<Found>& list = searches[static_cast<size_t>(s.search)];
  if (s.next >= static_cast<int>(list.size())) {
    DosError = 18;
    // Swapping with an empty vector releases the memory, which clear would keep. The slot itself
    // stays, so its number remains valid and further FindNext calls give 18 again.
    std::vector<Found>().swap(list);
    s.next = 0;
    return;
  }
  const Found& f = list[static_cast<size_t>(s.next++)];
  s.name = f.name;
  s.attr = f.attr;
  s.time = f.time;
  s.size = f.size;
  DosError = 0;
}

}  // namespace

void FindFirst(std::string_view pattern, uint8_t attr, SearchRec& s) {
  const size_t cut = pattern.find_last_of("\\/:");
  const std::string_view dirPart = cut == std::string_view::npos ? std::string_view{} : pattern.substr(0, cut + 1);
  std::string_view namePart = pattern.substr(cut == std::string_view::npos ? 0 : cut + 1);
  while (!namePart.empty() && namePart.back() == ' ') namePart.remove_suffix(1);

  // A record used before keeps its slot, so repeated searches with it do not grow the list. A
  // copied record shares the slot: a new FindFirst through either one replaces the entries for
  // both.
  if (s.search < 0 || s.search >= static_cast<int>(searches.size())) {
    s.search = static_cast<int>(searches.size());
    searches.emplace_back();
  }
  s.next = 0;
  // Taken only after emplace_back, which may move the slots and would leave an earlier reference
  // dangling.
  std::vector<Found>& list = searches[static_cast<size_t>(s.search)];
  list.clear();

  // The directory part keeps its final separator or colon, so "\*.*" searches the root and "C:*.*"
  // the current directory.
  const std::string dir = dirPart.empty() ? "." : HostPath(dirPart);
  struct stat st {};
  if (dir.empty() || stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    DosError = 3;
    return;
  }
  // The pattern is put in upper case because List compares upper-case names. A pattern ending in a
  // separator has no name part, leaves the list empty and gives 18.
  if (!namePart.empty()) list = List(dir, Fixed(cp437::Upper(namePart)), attr);
  Give(s);
}

void FindNext(SearchRec& s) {
  if (s.search < 0 || s.search >= static_cast<int>(searches.size())) {
    DosError = 18;
    return;
  }
  Give(s);
}
