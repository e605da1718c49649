// bilan_classe on the journals of a room: two machines' files in a folder (one of the older columns),
// a file given beside it, the same file given twice, a line cut, a foreign line, two lines glued, an
// account whose name is markup. The page's tables and the spreadsheet summary hold the values worked
// out by hand, and the page as a browser draws it shows the bars at their lengths.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "harness.h"

namespace {

const std::string Tool = harness::PackageProgram("bilan_classe");

// Pupils' results: alice and carol improve on their second try of DEUX.QCM (carol's tries are written
// in the other order from when she did them), bob does each exercise once.
const std::string Machine1 =
    "date;heure;compte;programme;exercice;reussite;essai;detail;poste\n"
    "2026-12-01;10:00:00;alice;tutorat3;DEUX.QCM;50;1;questionnaire;poste1\n"
    "2026-12-01;10:05:00;bob;tutorat3;DEUX.QCM;75;1;questionnaire;poste1\n"
    "2026-12-01;10:20:00;alice;tutorat3;DEUX.QCM;100;2;questionnaire;poste1\n"
    "2026-12-01;10:30:00;bob;tuto\n";  // cut when the disk filled up
const std::string Machine2 =
    "date;heure;compte;programme;exercice;reussite;essai;detail\n"
    "2026-12-01;11:00:00;carol;tutorat3;DEUX.QCM;50;1;questionnaire\r\n"
    "Nom,Prénom,Classe\n"
    "2026-12-01;09:00:00;carol;tutorat3;DEUX.QCM;25;1;questionnaire\n"
    "2026-12-01;10:40:00;bob;tutorat3;POLLEN.EXO;100;1;texte à trous\n"
    "2026-12-01;10:41:00;carol;tutorat3;POLLEN.EXO2026-12-01;10:42:00;carol;tutorat3;POLLEN.EXO;60;1;texte à trous\n"
    "\n";
const std::string Other =
    "date;heure;compte;programme;exercice;reussite;essai;detail;poste\n"
    "2026-12-02;14:00:00;<b>eve</b>;APIVOL;MORPHOLOGIE ANATOMIE;40;1;2 sur 5;poste9\n"
    "2026-12-02;14:00:00;<b>eve</b>;APIVOL;MORPHOLOGIE ANATOMIE;80;2;4 sur 5;poste9\n";

// What a shell command prints (both streams), and its exit code.
std::string Said(const std::string& command, int& exitCode) {
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  std::string said;
  char buffer[512];
  for (size_t n; p && (n = fread(buffer, 1, sizeof buffer, p)) > 0;) said.append(buffer, n);
  exitCode = p ? WEXITSTATUS(pclose(p)) : -1;
  return said;
}

struct Report {
  int exitCode = -1;
  std::string said, page, csv, dir;
};

Report MakeReport() {
  Report r;
  r.dir = harness::TempDir("bilan");
  const std::string room = r.dir + "/salle";
  std::filesystem::create_directories(room);
  harness::WriteFile(room + "/poste1.csv", Machine1);
  harness::WriteFile(room + "/poste2.CSV", Machine2);
  harness::WriteFile(room + "/notes.txt", "pas un journal\n");
  harness::WriteFile(r.dir + "/autre.csv", Other);
  r.said = Said("'" + Tool + "' --sortie '" + r.dir + "/bilan' '" + room + "' '" + r.dir + "/autre.csv' '" + room +
                     "/poste1.csv'",
                 r.exitCode);
  r.page = harness::ReadFile(r.dir + "/bilan.html");
  r.csv = harness::ReadFile(r.dir + "/bilan.csv");
  return r;
}

// The cells of each row of the page's table `id`.
std::vector<std::vector<std::string>> TableRows(const std::string& page, const std::string& id) {
  const size_t from = page.find("<table id=\"" + id + "\">");
  const size_t to = page.find("</table>", from);
  EXPECT_NE(from, std::string::npos) << id;
  if (from == std::string::npos) return {};
  const std::string table = page.substr(from, to - from);
  std::vector<std::vector<std::string>> rows;
  const std::regex row("<tr>(.*?)</tr>"), cell("<td[^>]*>(.*?)</td>");
  for (auto r = std::sregex_iterator(table.begin(), table.end(), row); r != std::sregex_iterator(); ++r) {
    const std::string text = (*r)[1];
    std::vector<std::string> cells;
    for (auto c = std::sregex_iterator(text.begin(), text.end(), cell); c != std::sregex_iterator(); ++c)
      cells.push_back((*c)[1]);
    if (!cells.empty()) rows.push_back(cells);
  }
  return rows;
}

TEST(ClassReport, CountsFirstAndLastTriesPerExerciseAndPupilAndSkipsDamagedLines) {
  const Report r = MakeReport();
  ASSERT_EQ(r.exitCode, 0) << r.said;
  // Read: the folder's two journals, the other file, the first machine's again; skipped: the cut line
  // (read twice), the foreign line, the glued lines.
  EXPECT_EQ(r.said, "Bilan écrit : " + r.dir + "/bilan.html et " + r.dir +
                        "/bilan.csv (4 journaux, 8 résultats de 4 élèves, 4 lignes écartées)\n");
  EXPECT_NE(r.page.find("<p class=\"lecture\" id=\"lecture\">4 journaux lus, 8 résultats de 4 élèves ; 4 lignes "
                        "écartées (coupées ou étrangères) ; 3 lignes lues deux fois, comptées une fois.</p>"),
            std::string::npos);

  EXPECT_EQ(TableRows(r.page, "exercices"),
            (std::vector<std::vector<std::string>>{{"MORPHOLOGIE ANATOMIE", "APIVOL", "1", "40 %", "80 %"},
                                                   {"DEUX.QCM", "tutorat3", "3", "50 %", "75 %"},
                                                   {"POLLEN.EXO", "tutorat3", "1", "100 %", "100 %"}}));
  EXPECT_EQ(TableRows(r.page, "eleves"),
            (std::vector<std::vector<std::string>>{
                {"&lt;b&gt;eve&lt;/b&gt;", "1", "MORPHOLOGIE ANATOMIE : 2 essais, 40 % puis 80 %"},
                {"alice", "1", "DEUX.QCM : 2 essais, 50 % puis 100 %"},
                {"bob", "2", "DEUX.QCM : 1 essai, 75 %<br>POLLEN.EXO : 1 essai, 100 %"},
                {"carol", "1", "DEUX.QCM : 2 essais, 25 % puis 50 %"}}));
  EXPECT_EQ(r.page.find("<b>eve"), std::string::npos);  // the journal's text never becomes markup
  // Nothing from elsewhere: no script, no link to another page or file.
  for (const char* outside : {"<script", "src=", "href=", "@import", "url("})
    EXPECT_EQ(r.page.find(outside), std::string::npos) << outside;

  EXPECT_EQ(r.csv,
            "exercice;programme;eleves;reussite_premier_essai;reussite_dernier_essai\n"
            "MORPHOLOGIE ANATOMIE;APIVOL;1;40;80\n"
            "DEUX.QCM;tutorat3;3;50;75\n"
            "POLLEN.EXO;tutorat3;1;100;100\n"
            "\n"
            "eleve;programme;exercice;essais;reussite_premier_essai;reussite_dernier_essai\n"
            "<b>eve</b>;APIVOL;MORPHOLOGIE ANATOMIE;2;40;80\n"
            "alice;tutorat3;DEUX.QCM;2;50;100\n"
            "bob;tutorat3;DEUX.QCM;1;75;75\n"
            "bob;tutorat3;POLLEN.EXO;1;100;100\n"
            "carol;tutorat3;DEUX.QCM;2;25;50\n");
}

TEST(ClassReport, SaysWhatItCouldNotReadAndWritesNothingFromNothing) {
  const std::string dir = harness::TempDir("bilan-vide");
  int exitCode = -1;
  const std::string said = Said("cd '" + dir + "' && '" + Tool + "' absent.csv", exitCode);
  EXPECT_EQ(exitCode, 2);
  EXPECT_EQ(said, "bilan_classe : impossible de lire absent.csv\nbilan_classe : aucun journal lu\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "/bilan_classe.html"));
}

// The lengths of the runs of rows that hold `colour` in the picture, top to bottom: the pixels of that
// colour in each run's rows.
std::vector<int> BarLengths(const harness::Run::Picture& pic, uint32_t colour) {
  std::vector<int> lengths;
  int previous = 0;
  for (int y = 0; y < pic.height; ++y) {
    int n = 0;
    for (int x = 0; x < pic.width; ++x) n += pic.At(x, y) == colour;
    if (n > 0 && previous == 0) lengths.push_back(n);
    previous = n;
  }
  return lengths;
}

TEST(ClassReport, TheBrowserDrawsEachBarAtItsLength) {
  const std::string browser = "/usr/bin/chromium";
  if (access(browser.c_str(), X_OK) != 0) GTEST_SKIP() << "no browser here (scripts/deps.sh installs chromium)";
  const Report r = MakeReport();
  ASSERT_EQ(r.exitCode, 0) << r.said;
  const std::string picture = r.dir + "/page.png";
  const std::string command = "timeout 120 '" + browser + "' --headless --disable-gpu" +
                              (geteuid() == 0 ? " --no-sandbox" : "") + " --user-data-dir='" + r.dir +
                              "/navigateur' --force-device-scale-factor=1 --hide-scrollbars --window-size=900,1000"
                              " --screenshot='" + picture + "' 'file://" + r.dir + "/bilan.html' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  harness::Run shot;
  shot.outDir = r.dir;
  const harness::Run::Picture pic = shot.Snap("page");
  ASSERT_GT(pic.width, 0);
  // The legend's square, then the bars of the three exercises; 100 % is 400 pixels.
  EXPECT_EQ(BarLengths(pic, 0xE8A33D), (std::vector<int>{14, 160, 200, 400}));
  EXPECT_EQ(BarLengths(pic, 0x6B3F14), (std::vector<int>{14, 320, 300, 400}));
}

}  // namespace
