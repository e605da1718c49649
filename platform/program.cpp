// Running a program of the package on the machine, and ending it.
#include "program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "crt.h"
#include "cp437.h"
#include "dos.h"
#include "files.h"
#include "private/machine_services.h"
#include "private/window_host.h"

namespace dosargs {
void SetArguments(int argc, char** argv);  // dos_params.cpp
}

namespace {
// Only the pointer is kept, so the name handed to RunProgram has to stay valid for as long as
// messages and trace lines use it.
const char* programName = "program";
}

const char* ProgramName() { return programName; }

namespace mach {

// Leaves by exception, so destructors on the way up run and RunProgram still gets to its closing
// steps.
[[noreturn]] void EndProgram(int code) { throw ProgramExit{code}; }

// A code without a text of its own gives "erreur"; FatalRunError prints the number beside it.
std::string_view ErrorText(int code) {
  switch (code) {
    case 2: return "fichier introuvable";
    case 3: return "chemin introuvable";
    case 4: return "trop de fichiers ouverts";
    case 5: return "accès refusé";
    case 6: return "descripteur de fichier invalide";
    case 12: return "mode d'accès invalide";
    case 15: return "lecteur invalide";
    case 100: return "lecture après la fin du fichier";
    case 101: return "erreur d'écriture sur le disque";
    case 102: return "fichier non assigné";
    case 103: return "fichier non ouvert";
    case 104: return "fichier non ouvert en lecture";
    case 105: return "fichier non ouvert en écriture";
    case 106: return "format numérique invalide";
    case 152: return "lecteur non prêt";
    case 160: return "erreur d'écriture sur le périphérique";
    case 161: return "erreur de lecture sur le périphérique";
    case 162: return "panne matérielle";
    case 200: return "division par zéro";
    case 201: return "valeur hors limites";
    case 203: return "mémoire insuffisante";
    case 204: return "pointeur invalide";
    default: return "erreur";
  }
}

// `what` comes in code page 437. The line is built in UTF-8 for stderr and the window, then
// converted back for the screen: code 2 with A.TXT gives "Erreur d'exécution 2 : fichier
// introuvable (A.TXT)".
[[noreturn]] void FatalRunError(int code, std::string_view what) {
  const std::string whatUtf8 = cp437::ToUtf8(what);
  const std::string line = "Erreur d'exécution " + std::to_string(code) + " : " +
                           std::string(ErrorText(code)) + (what.empty() ? "" : " (" + whatUtf8 + ")");
  Trace("error", std::to_string(code) + "\t" + whatUtf8);
  if (M().display.graphics) SetTextMode();
  const std::string shown = cp437::FromUtf8(line);
  // Column 1 of the current row: the message overwrites what the program left there.
  GotoXY(1, WhereY());
  WriteLn(shown);
  std::fprintf(stderr, "%s: %s\n", programName, line.c_str());
  window::HoldFatalError(line);
  EndProgram(code);
}

}  // namespace mach

// A body that simply returns gives code 0; EndProgram's code arrives through the catch.
int RunProgram(int argc, char** argv, const char* name, void (*body)()) {
  programName = name;
  mach::MachineStart(name);
  dosargs::SetArguments(argc, argv);
  int code = 0;
  try {
    mach::ScriptStart();
    mach::BackendStart();
    body();
  } catch (const mach::ProgramExit& e) {
    code = e.code;
  }
  dosfiles::FinishOpenFiles();
  // Before BackendStop, because silencing a sounding speaker still calls the backend.
  NoSound();
  mach::BackendStop();
  std::fflush(stdout);
  return mach::ProgramEnded(code);
}
