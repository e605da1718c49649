// The user directory: the programs' own files of a read-only installation, one set per account.
#include "private/user_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cp437.h"
#include "private/machine_services.h"

namespace userdir {

namespace {

std::string RealDirectory(const std::string& path) {
  char* real = realpath(path.empty() ? "." : path.c_str(), nullptr);
  std::string out = real ? real : "";
  std::free(real);
  return out;
}

std::string DirectoryOf(const std::string& host) {
  const size_t slash = host.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : host.substr(0, slash);
}

std::string NameOf(const std::string& host) {
  const size_t slash = host.rfind('/');
  return slash == std::string::npos ? host : host.substr(slash + 1);
}

// The directory of the running program, where the installation keeps programs and data.
const std::string& InstallationDirectory() {
  static const std::string dir = RealDirectory(mach::HostProgramDirectory());
  return dir;
}

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

// The user directory as an absolute host path; empty when there is none.
std::string UserDirectory() {
  std::string dir;
  if (const char* given = Env("APIVOL_USERDIR")) {
    if (std::strcmp(given, "none") == 0) return {};
    dir = given;
  } else if (const char* data = Env("XDG_DATA_HOME")) {
    dir = std::string(data) + "/apivol";
  } else if (const char* home = Env("HOME")) {
    dir = std::string(home) + "/.local/share/apivol";
  } else {
    return {};
  }
  if (dir[0] != '/') {
    char cwd[PATH_MAX];
    dir = std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + dir;
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// `host` names a file of the installation directory, and this account may not write there.
bool InReadOnlyInstallation(const std::string& host) {
  if (host.empty()) return false;
  const std::string& installation = InstallationDirectory();
  if (installation.empty() || RealDirectory(DirectoryOf(host)) != installation) return false;
  return access(installation.c_str(), W_OK) != 0;
}

// The entry of `dir` for the last component of `host`: spelt so, else the first entry in byte order
// that has the same name without regard to case (as the DOS layer matches names), else a new entry
// spelt so.
std::string CopyIn(const std::string& dir, const std::string& host) {
  const std::string name = NameOf(host);
  struct stat st {};
  if (lstat((dir + "/" + name).c_str(), &st) == 0) return dir + "/" + name;
  const std::string wanted = cp437::Upper(cp437::FromUtf8(name));
  std::string best;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string entry = e->d_name;
      if (cp437::Upper(cp437::FromUtf8(entry)) == wanted && (best.empty() || entry < best)) best = entry;
    }
    closedir(d);
  }
  return dir + "/" + (best.empty() ? name : best);
}

bool MakeDirectories(const std::string& dir) {
  for (size_t at = dir.find('/', 1);; at = dir.find('/', at + 1)) {
    mkdir(dir.substr(0, at).c_str(), 0755);
    if (at == std::string::npos) break;
  }
  struct stat st {};
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(dir.c_str(), W_OK) == 0;
}

}  // namespace

std::string ForReading(const std::string& host) {
  if (!InReadOnlyInstallation(host)) return host;
  const std::string dir = UserDirectory();
  if (dir.empty()) return host;
  const std::string copy = CopyIn(dir, host);
  struct stat st {};
  if (stat(copy.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return host;
  return copy;
}

std::string ForWriting(const std::string& host) {
  if (!InReadOnlyInstallation(host)) return host;
  const std::string dir = UserDirectory();
  if (dir.empty() || !MakeDirectories(dir)) return host;
  return CopyIn(dir, host);
}

}  // namespace userdir
