// Loading the organ outlines of a drawing and finding the organ under the cross.
#include "organ_table.h"

#include <algorithm>
#include <string>

#include "display_setup.h"
#include "files.h"
#include "kit_state.h"

// Holds the organs of one drawing and searches them. LoadOrgans replaces the whole table and
// scales it to pixels, so OrganAt expects pixels and answers for the drawing loaded last.
int OrganCount = 0;
OrganEntry Organs[MaxOrgans];

void LoadOrgans(std::string_view drawing) {
  DosFile f;
  Assign(f, DataPath.str() + std::string(drawing) + ".cor");
  Reset(f, OrganRecordBytes);
  uint8_t bytes[OrganRecordBytes * MaxOrgans];
  uint32_t records = 0;
  // The record size given to Reset makes this count whole records, at most MaxOrgans.
  BlockRead(f, bytes, MaxOrgans, &records);
  Close(f);

  OrganCount = static_cast<int>(records);
  for (int i = 0; i < OrganCount; ++i) {
    OrganRecord r;
    DecodeOrganRecord(bytes + OrganRecordBytes * i, r);
    OrganEntry& e = Organs[i];
    e.name = r.name.view();
    e.shape = OrganShape{};
    e.shape.count = std::min<int>(r.count, OrganSlots);
    for (int k = 0; k < e.shape.count; ++k) {
      e.shape.x[k] = ScaleX(r.x[k]);
      e.shape.y[k] = ScaleY(r.y[k]);
    }
    e.shape.refX = ScaleX(r.refX);
    e.shape.refY = ScaleY(r.refY);
    // Comes after the scaling, because the slopes must belong to the pixel points.
    ComputeSides(e.shape);
  }
}

// The view points into Organs, so copy the name before the next load.
std::string_view OrganAt(int x, int y) {
  for (int i = 0; i < OrganCount; ++i)
    if (OrganContains(Organs[i].shape, x, y)) return Organs[i].name.view();
  return "en dehors";
}
