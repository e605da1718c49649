// The vector drawing files (.dat): a list of points written as text numbers, read into a table of
// points. Values alternate X and Y; what a point means (stroke, pen up, colour, fill) is the
// drawing's business.
#pragma once
#include <cstdint>

constexpr int VectorFileBytes = 10000;      // at most this much of a file is read
constexpr int VectorPointCapacity = 2000;

struct VectorPoint {
  int16_t x, y;
};

struct VectorPoints {
  // The points 1..count - 1 are drawn; the X of point `count` is the last value read, its Y is 0.
  int count;
  bool cutShort;  // the file ended before the points it announces
  VectorPoint point[VectorPointCapacity + 1];  // 1-based; entries past what was read are 0
};

// Reads the first `size` bytes of a file (at most VectorFileBytes). The point count stands at byte
// 129, in decimal digits ended by a space. Each value follows a CR LF: a sign character ('-'
// negative, any other character positive, never a digit of the value), then decimal digits of which
// the first three count. Reading stops once the X of the last point is read. A count above the
// capacity reads that many points; a file that ends early gives the points read completely and is
// marked cut short.
void ParseVectorFile(const uint8_t* bytes, int size, VectorPoints& points);
