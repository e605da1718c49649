// The printer on LPT1: the raw stream appended to the printer file, a page picture for each job.
#include "private/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "private/machine_services.h"

namespace printer {

namespace {

Page page;     // the job being printed
int fd = -1;   // the printer file, opened at the first byte sent

// <printer file>-N.png with the first N not taken yet, so that the pages of several programs and
// runs printing to the same file follow each other.
std::string NextPageName(const std::string& printerPath) {
  for (int n = 1;; ++n) {
    std::string name = printerPath + "-" + std::to_string(n) + ".png";
    struct stat st {};
    if (stat(name.c_str(), &st) != 0) return name;
  }
}

void DrawJob() {
  if (!page.used) return;
  int width = 0, height = 0;
  const std::vector<uint32_t> rgb = PagePicture(page, width, height);
  const std::string path = mach::M().settings.printerPath;
  mach::WritePng(NextPageName(path), rgb.data(), width, height);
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

}  // namespace

bool Send(std::string_view bytes) {
  const char* path = mach::M().settings.printerPath;
  if (!path[0]) return false;
  if (fd < 0) fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0 || !WriteAll(bytes)) return false;
  mach::Trace("print", std::to_string(bytes.size()));
  for (const char c : bytes)
    if (Feed(page, static_cast<uint8_t>(c)) == Fed::Reset) {
      DrawJob();
      page = Page{};
    }
  return true;
}

void EndJob() {
  DrawJob();
  page = Page{};
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

}  // namespace printer
