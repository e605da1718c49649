// DOS files of the machine: typed and untyped files with a record size, IOResult, error numbers.
//
// Names are DOS paths (code page 437): '\' separates, a drive prefix such as "C:" is ignored, each
// component is matched without regard to case. "LPT1" and "PRN" name the printer. With I/O checking
// on (the default), an error ends the program with the fatal run-time error report; with it off, the
// error number waits in IOResult and later operations on the file do nothing until it is read.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// DOS error numbers.
constexpr int ErrFileNotFound = 2, ErrPathNotFound = 3, ErrAccessDenied = 5, ErrInvalidHandle = 6,
              ErrReadPastEnd = 100, ErrDiskWrite = 101, ErrFileNotAssigned = 102,
              ErrFileNotOpen = 103, ErrNotOpenForInput = 104, ErrNotOpenForOutput = 105,
              ErrDeviceWrite = 160;

// 0 read-only, 1 write-only, 2 read and write (the default). Reset opens with this mode.
extern uint8_t FileMode;

struct DosFile {
  std::string name;        // the DOS name given to Assign
  bool assigned = false;   // Assign was called
  bool open = false;       // between Reset / Rewrite and Close
  int handle = -1;         // host file descriptor, -1 when closed (and for the printer)
  bool printer = false;    // LPT1 / PRN
  bool writing = false;    // opened by Rewrite: written beside the file, put in place by Close
  uint16_t recSize = 128;
  std::string hostPath;    // where the file lives on the host
  std::string tempPath;    // the file being written, until Close
};

void Assign(DosFile& f, std::string_view dosName);
void Reset(DosFile& f, uint16_t recSize = 128);    // open an existing file (FileMode)
// Reset of a file that only the installation may provide: the file itself, never an account's copy
// of it in the user directory.
void ResetInstalled(DosFile& f, uint16_t recSize = 128);
// Create or empty a file. The new contents are written to a hidden file beside it; Close (or the end
// of the program, for a file left open) syncs it and renames it over the old file, so that the old
// file stays whole until then, even if the program is killed. A file whose writing failed is dropped.
void Rewrite(DosFile& f, uint16_t recSize = 128);
void Close(DosFile& f);
// Lets go of a file opened by Rewrite without putting anything in place: the old file (or none) stays
// as it was. A test that the file can be created, before what must be whole with it is written.
void Abandon(DosFile& f);
// Count is in records. Without a result pointer a short transfer is an error (100 reading, 101
// writing); with one, the number of whole records moved is stored there.
void BlockRead(DosFile& f, void* buffer, uint32_t count, uint32_t* result = nullptr);
void BlockWrite(DosFile& f, const void* buffer, uint32_t count, uint32_t* result = nullptr);
void Seek(DosFile& f, uint32_t record);
uint32_t FilePos(DosFile& f);
uint32_t FileSize(DosFile& f);   // in records
bool Eof(DosFile& f);
void Erase(DosFile& f);

int IOResult();                  // the pending error number (0 none), cleared by reading it
int IOPending();                 // the same number, left pending
void SetIOChecks(bool on);       // {$I+} / {$I-}
bool IOChecks();

// The host path of a DOS path, found without regard to case where it exists (for new files, the
// existing directories are matched and the last component is kept as written). Empty when a
// directory on the way does not exist. '\' and '/' separate, a drive prefix "X:" is ignored,
// trailing blanks are dropped, "\X\Y" is the host's /X/Y (matched from '/'), a relative path is
// relative to the current directory; a last component NAME.EXE that does not exist names the host
// executable NAME. Texts are code page 437 on the DOS side and UTF-8 on the host side.
std::string HostPath(std::string_view dosPath);
// The DOS text of a host absolute path: "C:" and the path with '/' turned into '\'.
std::string DosPath(std::string_view hostPath);

namespace dosfiles {
// At the end of a program: puts the files still open for writing in place, ends the print job.
void FinishOpenFiles();
}
