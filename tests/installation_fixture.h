// An installation of the package of a test's own, adapted to a display as after the start command:
// the package's files linked (a program that writes one replaces the link, never the file it names),
// the pictures that adapte makes for the display, and a par_ab.dat of the calibration done.
#pragma once
#include <string>

#include "harness.h"

namespace installtest {

// The 256 bytes of par_ab.dat that adapte writes for the display ("ega", "cga", "hercules"), the
// calibration done: hard disk, sociale started by APIVOL, bees untrained.
std::string AdaptedConfig(const std::string& display = "ega");

// The installation as the build makes it, in `dir` (created), before any run: links to the package's
// files, nothing adapted; returns dir.
std::string FreshInstallation(const std::string& dir);

// A run of the start command (the launcher) on the installation in `dir`, with the script for APIVOL.
harness::Options Launcher(const std::string& dir, const std::string& script);

// Makes the installation in `dir` (created) for the display; returns dir.
std::string LinkedInstallation(const std::string& dir, const std::string& display = "ega");

// The files a run may write into its installation: the configuration, the pictures of the display,
// the launcher, the printer's output.
bool WrittenByARun(const std::string& name);

}  // namespace installtest
