// Reading and writing par_ab.dat.
#include "config.h"

#include <cstring>
#include <string>

#include "cp437.h"
#include "dos.h"
#include "files.h"
#include "kit_math.h"
#include "kit_state.h"
#include "menus.h"
#include "panel_text.h"

namespace {

constexpr std::string_view ConfigName = "par_ab.dat";
constexpr uint16_t RecordSize = ConfigBytes;

// Opens name read-only; true when it is open. The error, if any, is taken from IOResult.
bool TryReset(DosFile& f, const std::string& name) {
  const bool checks = IOChecks();
  SetIOChecks(false);
  Assign(f, name);
  Reset(f, RecordSize);
  const bool ok = IOResult() == 0;
  SetIOChecks(checks);
  return ok;
}

// Creates par_ab.dat in the current directory and writes the record; the error number, 0 when done.
// The machine writes beside the file and puts it in place on Close, so an interrupted write never
// leaves a cut record behind: any failure up to Close counts as the creation failing.
int TryWriteRecord() {
  const bool checks = IOChecks();
  SetIOChecks(false);
  DosFile f;
  Assign(f, ConfigName);
  Rewrite(f, RecordSize);
  int err = IOResult();
  if (err == 0) {
    BlockWrite(f, ConfigRecord.bytes, 1);
    err = IOResult();
    Close(f);
    const int closeErr = IOResult();
    if (err == 0) err = closeErr;
  }
  SetIOChecks(checks);
  return err;
}

void ShowDiskAccessPanel() {
  const PanelText text = MakePanelText({"Erreur d'accès à la disquette:"_cp, "Veuillez la déprotèger ou"_cp,
                                        "fermer la porte du drive!"_cp, "Une touche pour poursuivre."_cp});
  PanelChoice = RunPanel(text, {.centre = true, .x = 10, .y = 10, .titleClr = ClrWhite, .itemClr = ClrWhite,
                               .fillClr = ClrRed, .selected = PanelChoice, .saveBg = true, .centreLines = true,
                               .interactive = true, .restoreBg = true});
}

}  // namespace

void ReadConfig(std::string_view path) {
  std::string dir = GetDir();
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  FileMode = 0;
  DosFile f;
  if (!TryReset(f, dir + std::string(ConfigName))) {
    Assign(f, std::string(path) + std::string(ConfigName));
    Reset(f, RecordSize);
  }
  // The record is read beside ConfigRecord and taken only whole: a file cut short (a damaged
  // diskette read with checking off) leaves the configuration in force unchanged.
  uint8_t record[RecordSize];
  BlockRead(f, record, 1);
  const bool whole = IOPending() == 0;
  Close(f);
  if (!whole) return;
  std::memcpy(ConfigRecord.bytes, record, RecordSize);
  TimingWord = static_cast<uint16_t>(ConfigRecord[CfgTimingHigh] * 256 + ConfigRecord[CfgTimingLow]);
  GraphDriver = ConfigRecord[CfgDriver];
}

void WriteConfig() {
  const long high = Trunc(TimingWord / 256.0);
  const long low = TimingWord - high * 256;
  ConfigRecord[CfgTimingHigh] = static_cast<uint8_t>(high);
  ConfigRecord[CfgTimingLow] = static_cast<uint8_t>(low);
  ConfigRecord[CfgDriver] = static_cast<uint8_t>(GraphDriver & 0xFF);
  while (TryWriteRecord() != 0) ShowDiskAccessPanel();
}
