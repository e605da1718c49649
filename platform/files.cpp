// DOS files of the machine: opening, reading and writing in records, error numbers and IOResult.
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cp437.h"
#include "private/machine_services.h"
#include "private/printer.h"
#include "private/user_dir.h"

uint8_t FileMode = 2;

namespace {

int inOutRes = 0;    // the error waiting in IOResult
bool checks = true;  // {$I+}

// A file opened by Rewrite: its new contents go to `temp` until Close puts them at `target`.
struct PendingWrite {
  int fd;
  std::string temp, target, dosName;
  bool damaged;  // a write failed or fell short: the old file is kept
};
std::vector<PendingWrite> pendingWrites;

PendingWrite* PendingOf(int fd) {
  for (auto& p : pendingWrites)
    if (p.fd == fd) return &p;
  return nullptr;
}

// Records an error of an operation on f; with checking on it ends the program.
void Fail(const DosFile& f, int code) {
  if (inOutRes == 0) inOutRes = code;
  if (checks) mach::FatalRunError(code, f.name);
}

// An earlier error still waits in IOResult: the operation does nothing (and is fatal with checking on).
bool Blocked(const DosFile& f) {
  if (inOutRes == 0) return false;
  if (checks) mach::FatalRunError(inOutRes, f.name);
  return true;
}

int DosErrorOf(int err) {
  switch (err) {
    case ENOENT: return ErrFileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return ErrPathNotFound;
    case EMFILE: case ENFILE: return 4;
    case ENOSPC: case EIO: case EDQUOT: case EFBIG: return ErrDiskWrite;
    default: return ErrAccessDenied;
  }
}

void TraceOpen(const DosFile& f, bool write, int code) {
  mach::Trace("open", cp437::ToUtf8(f.name) + (write ? "\twrite\t" : "\tread\t") +
                          (code ? std::to_string(code) : std::string("ok")));
}

// "LPT1" and "PRN", as the last component of the name, in any case, with or without a colon.
bool IsPrinterName(std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.remove_suffix(1);
  const size_t cut = name.find_last_of("\\/:");
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  const std::string upper = cp437::Upper(name);
  return upper == "LPT1" || upper == "PRN";
}

std::string DirectoryOf(const std::string& hostPath) {
  const size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

void SyncDirectory(const std::string& dir) {
  const int d = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return;
  fsync(d);
  close(d);
}

// Puts a written file in place: sync, close, rename over the old one. A damaged file is dropped (its
// error was reported when the write failed). Returns a DOS error number, 0 when all went well.
int Commit(const PendingWrite& p) {
  if (p.damaged) {
    close(p.fd);
    unlink(p.temp.c_str());
    return 0;
  }
  int code = 0;
  if (fsync(p.fd) != 0) code = ErrDiskWrite;
  if (close(p.fd) != 0 && !code) code = ErrDiskWrite;
  if (!code && rename(p.temp.c_str(), p.target.c_str()) != 0) code = DosErrorOf(errno);
  if (code) {
    unlink(p.temp.c_str());
    return code;
  }
  SyncDirectory(DirectoryOf(p.target));
  mach::HostFileWritten(p.target);
  return 0;
}

void ForgetPending(int fd) {
  for (size_t i = 0; i < pendingWrites.size(); ++i)
    if (pendingWrites[i].fd == fd) {
      pendingWrites.erase(pendingWrites.begin() + static_cast<long>(i));
      return;
    }
}

// Closes f without reporting anything (Reset and Rewrite of a file that is still open).
void CloseQuietly(DosFile& f) {
  if (f.printer) {
    printer::EndJob();
  } else if (const PendingWrite* p = PendingOf(f.handle); p && f.writing) {
    Commit(*p);
    ForgetPending(f.handle);
  } else if (f.handle >= 0) {
    close(f.handle);
  }
  f.open = false;
  f.handle = -1;
  f.writing = false;
}

// Common start of Reset and Rewrite: false when the open must not go on.
bool BeginOpen(DosFile& f, uint16_t recSize) {
  if (!f.assigned) {
    Fail(f, ErrFileNotAssigned);
    return false;
  }
  if (Blocked(f)) return false;
  if (f.open) CloseQuietly(f);
  f.recSize = recSize ? recSize : 128;
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The hidden files that writes of `base` left in `dir` when their program was killed: named
// ".BASE.apivol-PID-XXXXXX" after a program that no longer runs (or in the older form without a PID).
void RemoveAbandonedWrites(const std::string& dir, const std::string& base) {
  const std::string prefix = "." + base + ".apivol-";
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() < prefix.size() || strncasecmp(name.c_str(), prefix.c_str(), prefix.size()) != 0) continue;
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    bool abandoned = dash == std::string::npos;  // the older form
    if (!abandoned) {
      const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
      abandoned = pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    }
    if (abandoned) unlinkat(dirfd(d), name.c_str(), 0);
  }
  closedir(d);
}

// Opens the hidden file beside `host` that Rewrite writes to. Returns a DOS error number or 0.
int OpenBeside(DosFile& f, const std::string& host) {
  mode_t mode = NewFileMode();
  struct stat st {};
  if (stat(host.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode) || access(host.c_str(), W_OK) != 0) return ErrAccessDenied;
    mode = st.st_mode & 07777;
  }
  const std::string dir = DirectoryOf(host);
  const size_t slash = host.rfind('/');
  const std::string base = slash == std::string::npos ? host : host.substr(slash + 1);
  RemoveAbandonedWrites(dir, base);
  std::string temp = (dir == "/" ? "" : dir) + "/." + base + ".apivol-" + std::to_string(getpid()) + "-XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return DosErrorOf(errno);
  fchmod(fd, mode);
  pendingWrites.push_back({fd, temp, host, f.name, false});
  f.handle = fd;
  f.tempPath = temp;
  return 0;
}

// Reads or writes all `size` bytes unless the host stops short; returns the bytes moved, -1 on error.
template <typename Op>
long long Transfer(Op op, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = op(done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return done ? static_cast<long long>(done) : -1;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<long long>(done);
}

bool NotOpen(DosFile& f) {
  if (Blocked(f)) return true;
  if (!f.open) {
    Fail(f, ErrFileNotOpen);
    return true;
  }
  return false;
}

}  // namespace

void Assign(DosFile& f, std::string_view dosName) {
  f = DosFile{};
  f.name = std::string(dosName);
  f.assigned = true;
  f.printer = IsPrinterName(dosName);
}

namespace {
void Open(DosFile& f, uint16_t recSize, bool userCopy) {
  if (!BeginOpen(f, recSize)) return;
  const int access = FileMode & 3;
  const bool write = access != 0;
  if (f.printer) {
    f.open = true;
    TraceOpen(f, write, 0);
    return;
  }
  const std::string host = userCopy ? userdir::ForReading(HostPath(f.name)) : HostPath(f.name);
  int code = 0;
  int fd = -1;
  if (host.empty()) {
    code = ErrPathNotFound;
  } else {
    const int flags = access == 0 ? O_RDONLY : access == 1 ? O_WRONLY : O_RDWR;
    fd = open(host.c_str(), flags | O_CLOEXEC);
    struct stat st {};
    if (fd < 0) {
      code = DosErrorOf(errno);
    } else if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      close(fd);
      code = ErrAccessDenied;
    }
  }
  TraceOpen(f, write, code);
  if (code) {
    Fail(f, code);
    return;
  }
  f.handle = fd;
  f.open = true;
  f.writing = false;
  f.hostPath = host;
}
}  // namespace

void Reset(DosFile& f, uint16_t recSize) { Open(f, recSize, true); }
void ResetInstalled(DosFile& f, uint16_t recSize) { Open(f, recSize, false); }

void Rewrite(DosFile& f, uint16_t recSize) {
  if (!BeginOpen(f, recSize)) return;
  if (f.printer) {
    f.open = true;
    TraceOpen(f, true, 0);
    return;
  }
  const std::string host = userdir::ForWriting(HostPath(f.name));
  const int code = host.empty() ? ErrPathNotFound : OpenBeside(f, host);
  TraceOpen(f, true, code);
  if (code) {
    Fail(f, code);
    return;
  }
  f.open = true;
  f.writing = true;
  f.hostPath = host;
}

void Close(DosFile& f) {
  // With an earlier error waiting in IOResult the close does nothing for the program, but a file
  // opened for reading is let go on the host, so that failed reads do not keep descriptors.
  if (inOutRes != 0 && !checks && f.open && !f.writing && !f.printer && f.handle >= 0) {
    close(f.handle);
    f.handle = -1;
    f.open = false;
    return;
  }
  if (NotOpen(f)) return;
  int code = 0;
  if (f.printer) {
    if (!printer::EndJob()) code = ErrDeviceWrite;
  } else if (const PendingWrite* p = PendingOf(f.handle); p && f.writing) {
    code = Commit(*p);
    ForgetPending(f.handle);
  } else if (close(f.handle) != 0) {
    code = ErrDiskWrite;
  }
  f.open = false;
  f.handle = -1;
  f.writing = false;
  if (code) Fail(f, code);
}

void Abandon(DosFile& f) {
  if (!f.open) return;
  if (PendingWrite* p = PendingOf(f.handle); p && f.writing) p->damaged = true;
  CloseQuietly(f);
}

void BlockRead(DosFile& f, void* buffer, uint32_t count, uint32_t* result) {
  if (result) *result = 0;
  if (NotOpen(f)) return;
  if (f.printer) {
    Fail(f, ErrNotOpenForInput);
    return;
  }
  const size_t size = static_cast<size_t>(count) * f.recSize;
  auto* bytes = static_cast<uint8_t*>(buffer);
  const long long got =
      Transfer([&](size_t at, size_t n) { return read(f.handle, bytes + at, n); }, size);
  if (got < 0) {
    Fail(f, errno == EBADF ? ErrAccessDenied : ErrReadPastEnd);
    return;
  }
  const uint32_t records = static_cast<uint32_t>(got / f.recSize);
  if (result) *result = records;
  else if (records < count) Fail(f, ErrReadPastEnd);
}

void BlockWrite(DosFile& f, const void* buffer, uint32_t count, uint32_t* result) {
  if (result) *result = 0;
  if (NotOpen(f)) return;
  const size_t size = static_cast<size_t>(count) * f.recSize;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  if (f.printer) {
    if (!printer::Send(std::string_view(reinterpret_cast<const char*>(bytes), size))) {
      Fail(f, ErrDeviceWrite);
      return;
    }
    if (result) *result = count;
    return;
  }
  const long long put =
      Transfer([&](size_t at, size_t n) { return write(f.handle, bytes + at, n); }, size);
  const int err = errno;
  const uint32_t records = put < 0 ? 0 : static_cast<uint32_t>(put / f.recSize);
  if (records < count)
    if (PendingWrite* p = PendingOf(f.handle); p && f.writing) p->damaged = true;
  if (put < 0 && err != ENOSPC && err != EFBIG && err != EDQUOT) {
    Fail(f, err == EBADF ? ErrAccessDenied : ErrDiskWrite);
    return;
  }
  if (result) *result = records;
  else if (records < count) Fail(f, ErrDiskWrite);
}

void Seek(DosFile& f, uint32_t record) {
  if (NotOpen(f) || f.printer) return;
  if (lseek(f.handle, static_cast<off_t>(record) * f.recSize, SEEK_SET) < 0) Fail(f, ErrReadPastEnd);
}

uint32_t FilePos(DosFile& f) {
  if (NotOpen(f) || f.printer) return 0;
  const off_t at = lseek(f.handle, 0, SEEK_CUR);
  return at < 0 ? 0 : static_cast<uint32_t>(at / f.recSize);
}

uint32_t FileSize(DosFile& f) {
  if (NotOpen(f) || f.printer) return 0;
  struct stat st {};
  if (fstat(f.handle, &st) != 0) return 0;
  return static_cast<uint32_t>(st.st_size / f.recSize);
}

bool Eof(DosFile& f) {
  if (NotOpen(f) || f.printer) return true;
  struct stat st {};
  const off_t at = lseek(f.handle, 0, SEEK_CUR);
  return fstat(f.handle, &st) != 0 || at >= st.st_size;
}

void Erase(DosFile& f) {
  if (!f.assigned) {
    Fail(f, ErrFileNotAssigned);
    return;
  }
  if (Blocked(f)) return;
  if (f.printer || f.open) {
    Fail(f, ErrAccessDenied);
    return;
  }
  const std::string host = userdir::ForReading(HostPath(f.name));
  struct stat st {};
  int code = 0;
  if (host.empty()) code = ErrPathNotFound;
  else if (lstat(host.c_str(), &st) != 0) code = DosErrorOf(errno);
  else if (S_ISDIR(st.st_mode)) code = ErrAccessDenied;
  else if (unlink(host.c_str()) != 0) code = DosErrorOf(errno);
  if (code) Fail(f, code);
}

int IOResult() {
  const int code = inOutRes;
  inOutRes = 0;
  return code;
}

int IOPending() { return inOutRes; }

void SetIOChecks(bool on) { checks = on; }
bool IOChecks() { return checks; }

namespace dosfiles {

void FinishOpenFiles() {
  for (const auto& p : pendingWrites)
    if (const int code = Commit(p))
      std::fprintf(stderr, "%s : %s\n", cp437::ToUtf8(p.dosName).c_str(),
                   std::string(mach::ErrorText(code)).c_str());
  pendingWrites.clear();
  printer::EndJob();
}

}  // namespace dosfiles
