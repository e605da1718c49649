// Reading the points of a vector drawing file.
#include "vector_file.h"

#include <algorithm>

namespace {

constexpr int CountAt = 129;

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

}  // namespace

void ParseVectorFile(const uint8_t* bytes, int size, VectorPoints& points) {
  points = VectorPoints{};
  size = std::clamp(size, 0, VectorFileBytes);

  int pos = CountAt;
  int announced = 0;
  for (; pos < size && IsDigit(bytes[pos]); ++pos)
    announced = std::min(announced * 10 + (bytes[pos] - '0'), VectorPointCapacity + 1);
  const int count = std::min(announced, VectorPointCapacity);
  const bool counted = pos > CountAt;

  // Record r (from 1) is the X of point (r + 1) / 2 when odd, its Y when even; the X of the last
  // point is record 2 count - 1.
  const int wanted = 2 * count - 1;
  int records = 0;
  while (records < wanted) {
    while (pos + 1 < size && !(bytes[pos] == '\r' && bytes[pos + 1] == '\n')) ++pos;
    if (pos + 2 >= size) break;  // no further record, or a CR LF with nothing after it
    pos += 2;
    const bool negative = bytes[pos++] == '-';
    int value = 0, digits = 0;
    for (; pos < size && IsDigit(bytes[pos]); ++pos)
      if (digits < 3) {
        value = value * 10 + (bytes[pos] - '0');
        ++digits;
      }
    if (negative) value = -value;
    ++records;
    VectorPoint& p = points.point[(records + 1) / 2];
    (records % 2 ? p.x : p.y) = static_cast<int16_t>(value);
  }
  points.count = records >= wanted ? count : std::min(count, records / 2 + 1);
  points.cutShort = !counted || records < wanted;  // no count at all, or fewer values than it says
}
