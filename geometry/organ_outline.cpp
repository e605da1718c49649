// Organ records and the inside test of their outlines.
#include "organ_outline.h"

#include <algorithm>
#include <cstring>

#include "kit_math.h"

namespace {

// Converts organ records between bytes and fields, and tests points against outlines. ComputeSides
// must run once the outline and reference point are set, and again after they change, because
// OrganContains reads only the stored slopes, intercepts and marks. The area tested is the overlap
// of the sides' half-planes.
constexpr int NameBytes = 31, CountAt = 31, SlotsAt = 32, SlotBytes = 6;
constexpr double VerticalSlope = 10000;

// Narrowing to 16 bits restores the sign: the bytes FE FF make 65534, then -2.
int16_t Word(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
void PutWord(uint8_t* p, int16_t v) {
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}

}  // namespace

void DecodeOrganRecord(const uint8_t* bytes, OrganRecord& record) {
  record = OrganRecord{};
  std::memcpy(record.name.bytes, bytes, NameBytes);
  record.name.setLength(record.name.size());  // a length byte beyond 30 is cut to the capacity
  record.count = bytes[CountAt];
  for (int k = 0; k < OrganSlots; ++k) {
    const uint8_t* slot = bytes + SlotsAt + SlotBytes * k;
    record.x[k] = Word(slot);
    record.y[k] = Word(slot + 2);
    if (k == 0) record.refX = Word(slot + 4);
    if (k == 1) record.refY = Word(slot + 4);
  }
}

// The third words of slots 3 to 20 are written as zero, since OrganRecord keeps only the first
// two.
void EncodeOrganRecord(const OrganRecord& record, uint8_t* bytes) {
  std::memset(bytes, 0, OrganRecordBytes);
  std::memcpy(bytes, record.name.bytes, NameBytes);
  bytes[CountAt] = record.count;
  for (int k = 0; k < OrganSlots; ++k) {
    uint8_t* slot = bytes + SlotsAt + SlotBytes * k;
    PutWord(slot, record.x[k]);
    PutWord(slot + 2, record.y[k]);
    if (k == 0) PutWord(slot + 4, record.refX);
    if (k == 1) PutWord(slot + 4, record.refY);
  }
}

void ComputeSides(OrganShape& shape) {
  shape.count = std::clamp(shape.count, 0, OrganSlots);
  for (int k = 0; k + 1 < shape.count; ++k) {
    OrganSide& s = shape.side[k];
    const int dx = shape.x[k + 1] - shape.x[k];
    s.m = dx == 0 ? VerticalSlope : static_cast<double>(shape.y[k + 1] - shape.y[k]) / dx;
    // Only the intercept is rounded: (10, 20) to (13, 21) gives c = 17, so the line passes x = 10
    // at 20.33.
    s.c = static_cast<double>(Round(shape.y[k] - s.m * shape.x[k]));
    s.mark = shape.refY > s.c + s.m * shape.refX ? '>' : '<';
  }
}

bool OrganContains(const OrganShape& shape, int x, int y) {
  // With no side to fail, the loop would let every point count as inside.
  if (shape.count < 2) return false;
  for (int k = 0; k + 1 < shape.count; ++k) {
    const OrganSide& s = shape.side[k];
    const double line = s.c + s.m * x;
    if (s.mark == '>' ? !(y > line) : !(y < line)) return false;
  }
  return true;
}
