// The printer on LPT1: each job appended to the printer file whole, a picture for each of its pages.
#include "private/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "private/machine_services.h"
#include "png_writer.h"

namespace printer {

namespace {

// The job being printed: its bytes, written to the printer file in one piece when it ends, and its
// pages (a reset in the stream starts a new page).
std::string job;
std::vector<Page> pages(1);
int fd = -1;   // the printer file, opened at the first byte sent
bool created = false;  // by this job: it goes again when the job cannot be written

// <printer file>-N.png with the first N not taken yet, so that the pages of several programs and
// runs printing to the same file follow each other.
std::string NextPageName(const std::string& printerPath) {
  for (int n = 1;; ++n) {
    std::string name = printerPath + "-" + std::to_string(n) + ".png";
    struct stat st {};
    if (stat(name.c_str(), &st) != 0) return name;
  }
}

// A page picture whole or none: written beside its name, then put in place.
void DrawPage(const Page& page) {
  if (!page.used) return;
  int width = 0, height = 0;
  const std::vector<uint32_t> rgb = PagePicture(page, width, height);
  const std::string name = NextPageName(mach::M().settings.printerPath);
  const std::string temp = name + ".part";
  if (WritePngFile(temp, rgb.data(), width, height) && rename(temp.c_str(), name.c_str()) == 0) {
    mach::HostFileWritten(name);
    return;
  }
  unlink(temp.c_str());
}

bool WriteAll(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The job appended to the printer file whole, or the file cut back to where it was.
bool WriteJob() {
  if (job.empty()) return true;
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;
  if (WriteAll(job)) return true;
  if (ftruncate(fd, st.st_size) != 0) {
    // The file keeps the part written; nothing more can be done for it.
  }
  return false;
}

}  // namespace

bool Send(std::string_view bytes) {
  const char* path = mach::M().settings.printerPath;
  if (!path[0]) return false;
  if (fd < 0) {
    struct stat st {};
    created = stat(path, &st) != 0;
    fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  }
  if (fd < 0) return false;
  mach::Trace("print", std::to_string(bytes.size()));
  job.append(bytes);
  for (const char c : bytes)
    if (Feed(pages.back(), static_cast<uint8_t>(c)) == Fed::Reset) pages.emplace_back();
  return true;
}

bool EndJob() {
  bool written = true;
  if (fd >= 0) {
    written = WriteJob();
    if (close(fd) != 0) written = false;
    fd = -1;
    if (!written && created) unlink(mach::M().settings.printerPath);
  }
  if (written)
    for (const Page& page : pages) DrawPage(page);
  job.clear();
  pages.assign(1, Page{});
  return written;
}

}  // namespace printer
