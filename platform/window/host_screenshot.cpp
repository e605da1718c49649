// A screenshot: the machine's screen as the window shows it (the 4:3 shape of the monitor, 960 x 720,
// sharp pixels; without the host's help or marks and without the mouse pointer), as a PNG file named
// with the date and time in the user's pictures directory, the way xdg-user-dir finds it:
// $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of user-dirs.dirs, else ~/Pictures. The title
// says where it went, or why it could not be written.
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "host_controls.h"
#include "private/machine_services.h"
#include "png_writer.h"

namespace mach::window {

namespace {
namespace fs = std::filesystem;
constexpr int ShotW = 960, ShotH = 720;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// A value of user-dirs.dirs: "$HOME/Images" (or an absolute path) in double quotes.
std::string UserDirsValue(const std::string& file, const std::string& name, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(name + "=", 0) != 0) continue;
    std::string v = line.substr(name.size() + 1);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    if (!v.empty() && v.front() == '/') return v;
  }
  return {};
}

std::string PicturesDir() {
  if (const std::string d = Env("XDG_PICTURES_DIR"); !d.empty()) return d;
  const std::string home = Env("HOME");
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  if (const std::string d = UserDirsValue(config + "/user-dirs.dirs", "XDG_PICTURES_DIR", home); !d.empty()) return d;
  return home + "/Pictures";
}

// apivol-AAAA-MM-JJ-HHMMSS.png, with -2, -3, ... when that name is taken.
std::string FreeName(const std::string& dir) {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  std::string path = dir + "/apivol-" + stamp + ".png";
  for (int n = 2; fs::exists(path) && n < 100; ++n) path = dir + "/apivol-" + stamp + "-" + std::to_string(n) + ".png";
  return path;
}
}  // namespace

void SaveScreenshot() {
  std::vector<uint32_t> native(static_cast<size_t>(MaxWidth) * MaxHeight);
  int width = 0, height = 0;
  RenderScreen(native.data(), width, height, false);
  std::vector<uint32_t> shot(static_cast<size_t>(ShotW) * ShotH);
  for (int y = 0; y < ShotH; ++y) {
    const int row = static_cast<int>((2LL * y + 1) * height / (2LL * ShotH));
    for (int x = 0; x < ShotW; ++x)
      shot[static_cast<size_t>(y) * ShotW + x] = native[static_cast<size_t>(row) * width + (2LL * x + 1) * width / (2LL * ShotW)];
  }
  const std::string dir = PicturesDir();
  std::error_code error;
  fs::create_directories(dir, error);
  const std::string path = FreeName(dir);
  if (WritePngFile(path, shot.data(), ShotW, ShotH)) TitleNotice("capture enregistrée : " + path);
  else TitleNotice("capture impossible dans " + dir);
}

}  // namespace mach::window
