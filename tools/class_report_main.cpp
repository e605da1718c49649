// bilan_classe [--sortie NOM] JOURNAL|DOSSIER...: the teacher's report of the results journals of a
// class. Writes NOM.html (a page for any browser, offline) and NOM.csv (the same summary for a
// spreadsheet), NOM being "bilan_classe" in the current directory unless given. Lines that are no
// whole result are counted and skipped. Ends with 2 when nothing could be read or written.
#include <fstream>
#include <iostream>

#include "class_report.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out) return true;
  std::cerr << "bilan_classe : impossible d'écrire " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string name = "bilan_classe";
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--sortie" && i + 1 < argc) name = argv[++i];
    else paths.push_back(a);
  }
  if (paths.empty()) {
    std::cerr << "usage : bilan_classe [--sortie NOM] JOURNAL.csv|DOSSIER...\n"
                 "  écrit NOM.html (la page du bilan) et NOM.csv (le même bilan pour un tableur)\n";
    return 2;
  }
  const JournalReading reading = ReadJournals(paths);
  for (const std::string& p : reading.unreadable) std::cerr << "bilan_classe : impossible de lire " << p << "\n";
  if (reading.files == 0) {
    std::cerr << "bilan_classe : aucun journal lu\n";
    return 2;
  }
  const ClassSummary summary = Summarize(reading.entries);
  if (!Write(name + ".html", ReportPage(summary, reading)) || !Write(name + ".csv", ReportCsv(summary))) return 2;
  std::cout << "Bilan écrit : " << name << ".html et " << name << ".csv ("
            << Counted(reading.files, "journal", "journaux") << ", "
            << Counted(reading.entries.size(), "résultat", "résultats") << " de "
            << Counted(summary.pupils.size(), "élève", "élèves") << ", "
            << Counted(reading.bad, "ligne écartée", "lignes écartées") << ")\n";
  return 0;
}
