// Configuration and start-up services of the kit, run headless in the kit probe: the data directory,
// par_ab.dat read and written, the speed test, pauses and the opening of the display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit_probe_client.h"

namespace fs = std::filesystem;
using kittest::Probe;
using kittest::ProbeRun;
using kittest::RunProbe;

namespace {

// A par_ab.dat image: every byte its own value (so that carried bytes show), then the given fields.
std::string ConfigImage(uint8_t high, uint8_t low, uint8_t driver) {
  std::string image(256, '\0');
  for (int i = 0; i < 256; ++i) image[i] = static_cast<char>(255 - i);
  // Fields overwrite the descending fill, so byte 0 stays 255 and bytes 4 to 255 run from 251 down
  // to 0. The timing word is stored high byte first: 0x12, 0x34 is 0x12 x 256 + 0x34 = 4660.
  image[1] = static_cast<char>(high);
  image[2] = static_cast<char>(low);
  image[3] = static_cast<char>(driver);
  return image;
}

// Machine time (ms) of the first trace line of `event` whose last field contains `text`.
long TimeOf(const harness::Run& run, const std::string& event, const std::string& text) {
  for (const auto& line : run.trace) {
    // The three tabs bound the fields: the time stands before the first, the event name between
    // the second and the third, and the searched text after the third.
    const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1), t3 = line.find('\t', t2 + 1);
    if (t3 == std::string::npos || line.substr(t2 + 1, t3 - t2 - 1) != event) continue;
    // The search starts at the third tab, so a match in the time or the event name does not count.
    if (line.find(text, t3) != std::string::npos) return std::stol(line.substr(0, t1));
  }
  // No such line gives -1, which callers must rule out before they subtract two times.
  return -1;
}

// A mode counts as graphics when its first field begins with the word, as in "graphics 3 1
// 640x350"; rfind from position 0 tests the prefix only.
bool OpensGraphics(const harness::Run& run) {
  for (const auto& m : run.Events("mode"))
    if (!m.empty() && m[0].rfind("graphics", 0) == 0) return true;
  return false;
}

// A directory without a final separator gets a backslash, while "B:" already ends in a colon and
// stays as it is. Without an argument both paths are empty and the program still ends normally.
TEST(KitStartup, DataPathFromTheFirstArgument) {
  ProbeRun r = RunProbe({.name = "datapath", .args = {"C:\\APIVO"}});
  EXPECT_EQ(r.Value("DataPath"), "C:\\APIVO\\");
  EXPECT_EQ(r.Value("ProgramPath"), "C:\\APIVO\\");
  r = RunProbe({.name = "datapath", .args = {"B:"}});
  EXPECT_EQ(r.Value("DataPath"), "B:");
  r = RunProbe({.name = "datapath"});
  EXPECT_EQ(r.run.exitCode, 0);
  EXPECT_EQ(r.Value("DataPath"), "");
  EXPECT_EQ(r.Value("ProgramPath"), "");
}

TEST(KitStartup, ConfigOfTheCurrentDirectoryWins) {
  const std::string work = harness::TempDir("kitcfg");
  fs::create_directory(work + "/DATA");
  // The two files differ in every field that is checked, so the values tell which one was read:
  // 4660 and 3 from the current directory, 5 and 7 from DATA.
  harness::WriteFile(work + "/par_ab.dat", ConfigImage(0x12, 0x34, 3));
  harness::WriteFile(work + "/DATA/PAR_AB.DAT", ConfigImage(0x00, 0x05, 7));
  // The argument is "data" while the directory is DATA and its file PAR_AB.DAT, so the second run
  // also needs names to be matched whatever their case.
  ProbeRun r = RunProbe({.name = "config", .args = {"data"}, .workDir = work});
  EXPECT_EQ(r.Value("TimingWord"), "4660");
  EXPECT_EQ(r.Value("GraphDriver"), "3");
  EXPECT_EQ(r.Value("FileMode"), "0");  // read-only for every later open

  // With the nearer file gone, the same command has to fall back on the data directory.
  fs::remove(work + "/par_ab.dat");
  fs::remove(work + "/probe.txt");
  r = RunProbe({.name = "config", .args = {"data"}, .workDir = work});
  EXPECT_EQ(r.Value("TimingWord"), "5");
  EXPECT_EQ(r.Value("GraphDriver"), "7");
}

TEST(KitStartup, MissingConfigStopsBeforeGraphics) {
  const std::string work = harness::TempDir("kitnone");
  // The data directory exists but is empty, so what stops the run is the missing file and not a
  // bad path.
  fs::create_directory(work + "/DATA");
  ProbeRun r = RunProbe({.name = "display", .args = {"DATA"}, .workDir = work});
  EXPECT_EQ(r.run.exitCode, 2);
  EXPECT_NE(r.run.stderrText.find("par_ab.dat"), std::string::npos) << r.run.stderrText;
  EXPECT_TRUE(r.run.Shows("Erreur d'exécution 2"));
  const auto errors = r.run.Events("error");
  // An assertion and not an expectation, because the next line reads the first element.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0][0], "2");
  EXPECT_FALSE(OpensGraphics(r.run));
  EXPECT_EQ(r.Value("SetupDriver"), "");
}

TEST(KitStartup, WriteConfigStoresTimingAndDriverAndCarriesTheRest) {
  // The strings go to the probe as decimal text; the three bytes are what must then stand at
  // offsets 1 to 3. For example 43981 is 0xABCD, stored as 0xAB, 0xCD, and 255 needs its zero high
  // byte written too.
  struct Case { std::string timing, driver; uint8_t high, low, drv; };
  const Case cases[] = {
      {"4660", "3", 0x12, 0x34, 3},    // read 0x12 0x34 -> 4660 -> written back the same
      {"43981", "9", 0xAB, 0xCD, 9},   // 0xABCD
      {"255", "1", 0x00, 0xFF, 1},
  };
  for (const Case& c : cases) {
    // A new directory for each case, so that no par_ab.dat of an earlier case lies in the current
    // directory and the read has to come from DATA.
    const std::string work = harness::TempDir("kitwr");
    fs::create_directory(work + "/DATA");
    const std::string original = ConfigImage(0x12, 0x34, 3);
    harness::WriteFile(work + "/DATA/par_ab.dat", original);
    ProbeRun r = RunProbe({.name = "config",
                           .env = {{"KIT_WRITE_TIMING", c.timing}, {"KIT_WRITE_DRIVER", c.driver}},
                           .args = {"DATA"},
                           .workDir = work});
    ASSERT_EQ(r.Value("written"), "1") << r.run.stderrText;
    // This is the word as read, so it is 4660 in all the cases, even where another value is
    // written.
    EXPECT_EQ(r.Value("TimingWord"), "4660");
    // Written into the current directory, whatever directory it was read from.
    EXPECT_EQ(harness::ReadFile(work + "/DATA/par_ab.dat"), original);
    // Starting from the original image makes the comparison cover the carried bytes, 0 and 4 to
    // 255, as well as the three new ones.
    std::string want = original;
    want[1] = static_cast<char>(c.high);
    want[2] = static_cast<char>(c.low);
    want[3] = static_cast<char>(c.drv);
    EXPECT_EQ(harness::ReadFile(work + "/par_ab.dat"), want) << c.timing;
  }
}

TEST(KitStartup, KilledWriteLeavesTheOldConfigWhole) {
  const std::string work = harness::TempDir("kitkill");
  const std::string original = ConfigImage(0x12, 0x34, 3);
  harness::WriteFile(work + "/par_ab.dat", original);
  ProbeRun r = RunProbe({.name = "killedwrite", .workDir = work});
  // The shell convention for a process ended by signal 9, SIGKILL: no handler or clean-up of the
  // program can have run.
  EXPECT_EQ(r.run.exitCode, 128 + 9);
  EXPECT_EQ(harness::ReadFile(work + "/par_ab.dat"), original);
  // Names are compared in lower case, so a second file such as PAR_AB.DAT beside the old one would
  // be seen, and it must be whole too. Leftovers under other names are allowed.
  for (const auto& entry : fs::directory_iterator(work)) {
    std::string name = entry.path().filename().string();
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold in an accented name.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (name == "par_ab.dat") {
      EXPECT_EQ(fs::file_size(entry.path()), 256u) << entry.path();
    }
  }
}

TEST(KitStartup, WriteConfigAsksAgainWhileTheFileCannotBeCreated) {
  const std::string work = harness::TempDir("kitretry");
  fs::create_directory(work + "/par_ab.dat");  // a directory where the file should go
  // The second "until" can only be met if the panel comes back after the key; the script then ends
  // with the program still asking.
  ProbeRun r = RunProbe({.name = "writeretry",
                         .script = "until Une touche pour poursuivre.\nsnap retry\nkey x\n"
                                   "until Une touche pour poursuivre.\nend\n",
                         .workDir = work});
  // The run stops at the end of the script and not by returning from the write, which is why
  // "written" has no value.
  EXPECT_EQ(r.run.exitCode, 124);
  EXPECT_EQ(r.Value("written"), "");
  const auto titles = r.TextsOf("Erreur d'accès à la disquette:");
  ASSERT_EQ(titles.size(), 2u);  // shown, a key, tried again, shown again
  EXPECT_EQ(titles[0][2], "15");
  for (const char* line : {"Veuillez la déprotèger ou", "fermer la porte du drive!", "Une touche pour poursuivre."}) {
    const auto shown = r.TextsOf(line);
    ASSERT_FALSE(shown.empty()) << line;
    EXPECT_EQ(shown[0][2], "15") << line;
  }
  // Design position 10, 10; the lines centred in the panel.
  EXPECT_EQ(titles[0][0], "16");
  EXPECT_EQ(titles[0][1], "17");
  EXPECT_EQ(r.TextsOf("Une touche pour poursuivre.")[0][0], "32");
  const auto snap = r.run.Snap("retry");
  // Makes sure the picture was taken before its pixels are read.
  ASSERT_GT(snap.width, 0);
  EXPECT_EQ(snap.At(11, 12), 0xAA0000u);  // the panel's red fill
  EXPECT_EQ(snap.At(13, 14), 0xFFFFFFu);  // its white frame
}

TEST(KitStartup, SpeedTestMeasuresFiftySecondsAcrossAMinute) {
  // The starts put the next minute 60, 30, 0.5 and 15 seconds ahead, and the last one also turns
  // the hour. The factor must be exactly 1 for each, so no wrap of the seconds or minutes may leak
  // into the elapsed time.
  for (const char* start : {"10:00:00.00", "10:00:30.00", "10:00:59.50", "10:59:45.00"}) {
    ProbeRun r = RunProbe({.name = "measure", .env = {{"APIVOL_START", start}}});
    EXPECT_EQ(r.Value("SpeedFactor"), "1.000000") << start;
    EXPECT_TRUE(r.run.Shows("Veuillez patienter pendant le test de la rapidité de la machine")) << start;
  }
}

TEST(KitStartup, PauseStepsScaleAndStopOnKeyOrButton) {
  // The wait is one less than the rounded step count because counting starts at 2: speed 0.5 gives
  // 25 steps, 2 to 25, so 24 ms. A key or button already there ends it after 1 ms.
  struct Case { std::string speed, script, mouse; long ms; std::string keyWaiting; };
  const Case cases[] = {
      {"2", "", "1", 99, "0"},           // round(50 x 2) = 100: steps 2..100
      {"0.5", "", "1", 24, "0"},         // round(25) = 25
      {"1", "key x\n", "1", 1, "1"},     // cut short, the key stays
      {"1", "press left\n", "1", 1, "0"},
      {"2", "", "0", 99, "0"},           // no mouse driver: the same wait
  };
  for (const Case& c : cases) {
    ProbeRun r = RunProbe({.name = "pause",
                           .script = c.script,
                           .env = {{"KIT_SPEED", c.speed}, {"APIVOL_MOUSE", c.mouse}}});
    // The probe writes one word before the pause and one after it, so the difference leaves out
    // the start-up time.
    const long before = TimeOf(r.run, "write", "avant"), after = TimeOf(r.run, "write", "apres");
    ASSERT_GE(before, 0);
    ASSERT_GE(after, 0);
    EXPECT_EQ(after - before, c.ms) << c.speed << " " << c.script;
    EXPECT_EQ(r.Value("KeyWaiting"), c.keyWaiting) << c.script;
    // 120 is the code of "x": the key that cut the pause short is still there for the next read.
    if (c.keyWaiting == "1") {
      EXPECT_EQ(r.Value("Key"), "120");
    }
  }
}

TEST(KitStartup, DisplaySetUpAndOpenedForEachDriver) {
  // One row for each stored driver. Driver 9 on a VGA expects exactly what driver 3 on an EGA
  // does, while CGA and Hercules share the single-colour flowers but differ in slots, size and
  // steps.
  struct Case {
    uint8_t stored;
    std::string adapter, extra, mode, slots, flowers;
    int maxX, menuPitch, menuTop, flightStep, fineStep;
  };
  const std::string ega16 = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,";
  const std::string mono = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
  const Case cases[] = {
      {9, "vga", "", "graphics 3 1 640x350", "0,1,10,4,5,11,14,15,12", ega16, 639, 27, 16, 4, 2},
      {3, "ega", "", "graphics 3 1 640x350", "0,1,10,4,5,11,14,15,12", ega16, 639, 27, 16, 4, 2},
      {1, "cga", "", "graphics 1 1 320x200", "0,0,3,0,0,1,1,3,1", mono, 319, 16, 26, 2, 1},
      {7, "hercules", "", "graphics 7 0 720x348", "0,0,1,0,0,1,1,1,1", mono, 719, 27, 16, 4, 2},
  };
  for (const Case& c : cases) {
    const std::string work = harness::TempDir("kitdisp");
    harness::WriteFile(work + "/par_ab.dat", ConfigImage(0, 0, c.stored));
    ProbeRun r = RunProbe({.name = "display", .env = {{"APIVOL_DISPLAY", c.adapter}}, .workDir = work});
    const std::string tag = c.adapter;
    ASSERT_EQ(r.run.exitCode, 0) << tag << r.run.stderrText;
    const auto modes = r.run.Events("mode");
    ASSERT_FALSE(modes.empty()) << tag;
    // The last mode event is the one that counts, since others may come before it.
    EXPECT_EQ(modes.back()[0], c.mode) << tag;
    EXPECT_EQ(r.Value("Slots"), c.slots) << tag;
    EXPECT_EQ(r.Value("FlowerColours"), c.flowers) << tag;
    EXPECT_EQ(r.Value("MaxX"), std::to_string(c.maxX)) << tag;
    // The design width of 640 maps to the largest x, 639, 319 or 719, and not to the number of
    // columns.
    EXPECT_EQ(r.Value("ScaleX640"), std::to_string(c.maxX)) << tag;
    EXPECT_EQ(r.Value("MenuPitch"), std::to_string(c.menuPitch)) << tag;
    EXPECT_EQ(r.Value("MenuTop"), std::to_string(c.menuTop)) << tag;
    EXPECT_EQ(r.Value("FlightStep"), std::to_string(c.flightStep)) << tag;
    EXPECT_EQ(r.Value("FineStep"), std::to_string(c.fineStep)) << tag;
    // The current step starts out as the flight step, not the fine one.
    EXPECT_EQ(r.Value("StepSize"), std::to_string(c.flightStep)) << tag;
    EXPECT_EQ(r.Value("FirstBeeAtOnce"), "0") << tag;
    EXPECT_EQ(r.Value("FileMode"), "0") << tag;
  }
}

TEST(KitStartup, OpenGraphicsTurnsVgaIntoEgaAndCgaIntoModeOne) {
  // The presets are what memory holds before opening, with the display set-up skipped. In the
  // second case they say driver 3, mode 4, yet the stored byte 1 decides.
  struct Case { uint8_t stored; std::string presetDriver, presetMode, adapter, mode; };
  const Case cases[] = {
      {9, "", "2", "vga", "graphics 3 1 640x350"},   // driver 9 as stored, mode 2 asked: EGA mode 1
      {1, "3", "4", "cga", "graphics 1 1 320x200"},  // byte 3 is 1: CGA mode 1 whatever is in memory
  };
  for (const Case& c : cases) {
    const std::string work = harness::TempDir("kitopen");
    harness::WriteFile(work + "/par_ab.dat", ConfigImage(0, 0, c.stored));
    ProbeRun r = RunProbe({.name = "display",
                           .env = {{"APIVOL_DISPLAY", c.adapter}, {"KIT_NO_SETUP", "1"},
                                   {"KIT_PRESET_DRIVER", c.presetDriver}, {"KIT_PRESET_MODE", c.presetMode}},
                           .workDir = work});
    const auto modes = r.run.Events("mode");
    ASSERT_FALSE(modes.empty()) << c.adapter << r.run.stderrText;
    EXPECT_EQ(modes.back()[0], c.mode) << c.adapter;
    // Neither preset mode, 2 or 4, is 1, so this value shows that the opening replaced it.
    EXPECT_EQ(r.Value("GraphMode"), "1") << c.adapter;
  }
}

}  // namespace
