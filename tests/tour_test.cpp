// The tour of the package: on each display (EGA, CGA, Hercules) adapte adapts a fresh installation
// copy and starts the calibration of sociale, then one run of APIVOL walks every module of every
// program: the foraging module, the hypotheses questionnaire in tutorat3, the four experiment modules
// (with a fill-in text), sociale started from the experiments menu with its seven entries (and its
// questionnaire), the morphology module, each left through its quit question. Every data file that
// a program opened on the way is one of the installation directory's; the first screen of each
// module makes the contact sheets docs/planche_apivol.png and docs/planche_sociale.png (written in
// the build's tour/ directory, with the snapshots of each display).
#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "png_writer.h"

namespace fs = std::filesystem;

namespace {

struct Display {
  const char* name;
  const char* mode;  // the graphics mode in the trace
};
const Display Displays[] = {
    {"ega", "graphics 3 1 640x350"}, {"cga", "graphics 1 1 320x200"}, {"hercules", "graphics 7 0 720x348"}};

// One stop of the tour: the lines that reach the module from the menu it is chosen in, the snapshot
// of its first screen, the lines that leave it.
struct Stop {
  const char* snap;
  std::string reach;
  std::string leave;
  bool sociale;  // on the sheet of sociale
};

const std::string QuitQuestion = "until Pour QUITTER\nkey O\n";
const std::string QuitLetter = "until la touche O\nwait 100\nkey O\n";
const std::string SocialMenu = "until EXPERIENCES SUR LA VIE SOCIALE\nwait 100\n";
const std::string RunnerQuits = "until Tapez ENTREE\nkey ESC\n";  // the choice screen left with ESC

const std::vector<Stop> Tour = {
    {"title", "until BUTINEUSE\n", "key SPACE\n", false},
    {"main_menu", "until CHOISISSEZ\n", "", false},
    {"foraging", "key ENTER\nuntil FAITES VOTRE CHOIX\n", "key ESC\n" + QuitQuestion + "until CHOISISSEZ\n", false},
    {"runner_choice", "key DOWN\nkey ENTER\nuntil Tapez ENTREE\n", "", false},
    {"questionnaire", "key ENTER\nuntil Question\n", "key ESC\nuntil (Q)uitter\nkey Q\nuntil CHOISISSEZ\n", false},
    {"experiments", "key DOWN\nkey ENTER\nuntil EXPERIENCES\n", "", false},
    {"smell", "key ENTER\nuntil QUITTER L'EXPERIENCE\n", "", false},
    // Its first step: a fill-in text, then a questionnaire whose choice screen is left.
    {"fill_in", "key ENTER\nuntil Tapez ENTREE\nkey ENTER\nuntil Entrez le texte\n",
     "key ESC\nuntil (Q)uitter\nkey Q\n" + RunnerQuits + "until QUITTER L'EXPERIENCE\nkey ESC\n" + QuitLetter +
         "until EXPERIENCES\n",
     false},
    {"sight", "key DOWN\nkey ENTER\nuntil LA VUE\n", "key ESC\n" + QuitLetter + "until EXPERIENCES\n", false},
    {"smell_or_sight", "key DOWN\nkey ENTER\nuntil QUITTER L'EXPERIENCE\n", "key ESC\n" + QuitLetter + "until EXPERIENCES\n",
     false},
    {"ablation", "key DOWN\nkey ENTER\nuntil QUITTER L'EXPERIENCE\n", "key ESC\n" + QuitLetter + "until EXPERIENCES\n",
     false},
    {"social_menu", "key DOWN\nkey ENTER\n" + SocialMenu, "", true},
    // The scout, then the crowd, then the questionnaire offered and its choice screen left.
    {"observe", "key ENTER\nuntil Vous allez avoir\nwait 200\n",
     "key SPACE\nuntil Et bient\nwait 1500\nkey SPACE\nuntil le Q.C.M.\nwait 100\nkey O\n" + RunnerQuits + SocialMenu,
     true},
    {"position", "key DOWN\nkey ENTER\nuntil CHOISISSEZ\nwait 3000\n", "key ESC\n" + QuitLetter + SocialMenu, true},
    {"distance", "key DOWN\nkey ENTER\nuntil voir danser\nwait 200\n", "key ESC\n" + QuitLetter + SocialMenu, true},
    {"change_position", "key DOWN\nkey ENTER\nuntil ACTIONS\nwait 100\n", "key ESC\n" + QuitQuestion + SocialMenu, true},
    {"dance_to_inform", "key DOWN\nkey ENTER\nuntil Indiquez la danse\nwait 300\n", "key ESC\n" + QuitQuestion + SocialMenu,
     true},
    {"find_flower", "key DOWN\nkey ENTER\nuntil indique par cette danse.\nwait 300\n",
     "key ESC\nuntil et ENTREE.\nwait 300\nkey ESC\n" + QuitQuestion + SocialMenu, true},
    {"conclude", "key DOWN\nkey ENTER\nuntil CHOISISSEZ\nwait 500\n",
     "key ESC\n" + QuitLetter + SocialMenu + "key ESC\n" + QuitQuestion + "until EXPERIENCES\n" + "key ESC\n" +
         QuitQuestion + "until CHOISISSEZ\n",
     true},
    {"morphology", "key DOWN\nkey ENTER\nuntil petite croix\n",
     "key SPACE\nwait 500\nkey ESC\nuntil QUITTER\nkey O\nuntil CHOISISSEZ\nkey ESC\n" + QuitQuestion, false},
};

std::string TourScript() {
  std::string s;
  for (const Stop& stop : Tour) s += stop.reach + "snap " + stop.snap + "\n" + stop.leave;
  return s;
}

// The files that the programs write themselves, in the current directory.
const std::set<std::string> Written = {"PAR_AB.DAT", "RUCHE.MAP", "RONDS.MAP", "APIVOL.BAT"};

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

std::string LastComponent(const std::string& dosName) {
  const size_t cut = dosName.find_last_of("\\/:");
  return cut == std::string::npos ? dosName : dosName.substr(cut + 1);
}

bool InInstallation(const std::string& name) {
  for (const auto& e : fs::directory_iterator(APIVO_DIR))
    if (strcasecmp(e.path().filename().c_str(), name.c_str()) == 0) return true;
  return false;
}

// The contact sheet: one row per stop, one column per display, each screen scaled to the cell.
constexpr int CellW = 320, CellH = 175, Gap = 4;

void WriteSheet(const std::string& path, const std::vector<std::vector<harness::Run::Picture>>& rows) {
  const int columns = static_cast<int>(std::size(Displays));
  const int width = columns * (CellW + Gap) + Gap, height = static_cast<int>(rows.size()) * (CellH + Gap) + Gap;
  std::vector<uint32_t> rgb(static_cast<size_t>(width) * height, 0x555555);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const harness::Run::Picture& p = rows[r][c];
      if (p.width == 0) continue;
      const int left = Gap + static_cast<int>(c) * (CellW + Gap), top = Gap + static_cast<int>(r) * (CellH + Gap);
      for (int y = 0; y < CellH; ++y)
        for (int x = 0; x < CellW; ++x)
          rgb[static_cast<size_t>(top + y) * width + left + x] = p.At(x * p.width / CellW, y * p.height / CellH);
    }
  ASSERT_TRUE(WritePngFile(path, rgb.data(), width, height)) << path;
}

TEST(Tour, EveryModuleOfEveryProgramOnEveryDisplayWithItsDataFromTheInstallation) {
  std::string dos = APIVO_DIR;
  std::replace(dos.begin(), dos.end(), '/', '\\');
  dos = "C:" + dos;
  const std::string sheets = TOUR_DIR;
  fs::create_directories(sheets);
  std::vector<std::vector<harness::Run::Picture>> apivolRows, socialRows;
  for (const Stop& stop : Tour) (stop.sociale ? socialRows : apivolRows).emplace_back();
  std::set<std::string> opened;

  for (const Display& d : Displays) {
    SCOPED_TRACE(d.name);
    const std::string work = harness::TempDir(std::string("tour-") + d.name);
    harness::Options o;
    o.program = harness::PackageProgram("adapte");
    o.args = {dos, "/CARTE"};
    o.workDir = work;
    o.env = {{"APIVOL_DISPLAY", d.name}, {"APIVOL_IDLE", "20"}};
    o.script = "until <ENTREE> pour poursuivre\nkey ENTER\nuntil Appuyez sur une touche\nkey SPACE\n";
    const harness::Run adaptation = harness::RunHeadless(o);
    ASSERT_EQ(adaptation.exitCode, 0) << adaptation.stderrText;

    o.program = harness::PackageProgram("APIVOL");
    o.args = {dos};
    o.script = TourScript();
    const harness::Run tour = harness::RunHeadless(o);
    // Every `until` of the walk was met (else the run ends with 125) and the last quit ended APIVOL.
    EXPECT_EQ(tour.exitCode, 0) << tour.stderrText;

    std::vector<std::string> execs;
    for (const auto& e : tour.Events("exec")) execs.push_back(LastComponent(e.at(0)) + " " + LastComponent(e.back()));
    // sociale gets the data directory, which ends with '\\'.
    const std::vector<std::string> expected = {"tutorat3.exe HYPOBS.QCM", "tutorat3.exe IMODOR.EXO",
                                               "tutorat3.exe CONCODOR.QCM", "sociale.exe ",
                                               "tutorat3.exe OBSSOC.QCM"};
    EXPECT_EQ(execs, expected);
    // Both graphics programs end up in the display's mode, and open no other adapter's.
    std::set<std::string> modes, programs;
    const std::string driver = std::string(d.mode).substr(0, std::string(d.mode).find(' ', 9) + 1);
    for (const auto& line : tour.trace) {
      const auto f = harness::SplitTabs(line);
      if (f.size() >= 4 && f[2] == "mode" && f[3] != "text") {
        modes.insert(f[1] + " " + f[3]);
        EXPECT_EQ(f[3].rfind(driver, 0), 0u) << line;
      }
      if (f.size() >= 2) programs.insert(f[1]);
    }
    EXPECT_TRUE(modes.count(std::string("APIVOL ") + d.mode));
    EXPECT_TRUE(modes.count(std::string("sociale ") + d.mode));
    EXPECT_EQ(programs, (std::set<std::string>{"APIVOL", "sociale", "tutorat3"}));

    // Every file read on the way is the installation's, or one that adapte or sociale wrote here.
    for (const harness::Run* run : {&adaptation, &tour})
      for (const auto& e : run->Events("open")) {
        ASSERT_GE(e.size(), 3u);
        const std::string name = LastComponent(e[0]);
        // adapte looks for the program APIVOL first in the current directory, then in its argument.
        if (Upper(name).ends_with(".EXE")) continue;
        if (Written.count(Upper(name))) continue;
        EXPECT_EQ(e[1], "read") << e[0];
        EXPECT_EQ(e[2], "ok") << e[0];
        EXPECT_TRUE(InInstallation(name)) << e[0];
        opened.insert(Upper(name));
      }

    const std::string kept = sheets + "/" + d.name;
    fs::create_directories(kept);
    size_t a = 0, s = 0;
    for (const Stop& stop : Tour) {
      const harness::Run::Picture p = tour.Snap(stop.snap);
      EXPECT_GT(p.width, 0) << stop.snap;
      // A first screen shows something.
      size_t lit = 0;
      for (uint32_t v : p.rgb) lit += v != 0;
      EXPECT_GT(lit, p.rgb.size() / 200) << stop.snap;
      fs::copy_file(tour.outDir + "/" + stop.snap + ".png", kept + "/" + stop.snap + ".png",
                    fs::copy_options::overwrite_existing);
      (stop.sociale ? socialRows[s++] : apivolRows[a++]).push_back(p);
    }
  }
  // The tour reads the package's data of every kind.
  for (const char* name : {"FIGABZ.BIN", "BUTFLA.DAT", "A7P5.BIN", "DIRTOUT.BIN", "ENROND.BIN", "ACCES.DAT",
                           "HYPOBS.QCM", "IMODOR.EXO", "TOUTE.BIN"})
    EXPECT_TRUE(opened.count(name)) << name;
  WriteSheet(sheets + "/planche_apivol.png", apivolRows);
  WriteSheet(sheets + "/planche_sociale.png", socialRows);
}

}  // namespace
