// The outlines of the organs of a labelled drawing: the records of the organ coordinate files (.cor)
// and the test that tells whether a point lies inside an organ.
//
// A .cor file is a row of 152-byte records, no header. Each record holds the organ's name (a length
// byte and up to 30 characters, code page 437), the number n of outline points used, then 20 slots
// of three signed 16-bit words (low byte first, design coordinates): x and y of outline point k, and
// a third word that holds the x of the organ's reference point in slot 1 and its y in slot 2. The
// outline is an open chain: its sides join point k to point k + 1; a closed outline repeats its first
// point at the end.
#pragma once
#include <cstdint>

#include "pstring.h"

constexpr int OrganRecordBytes = 152;
constexpr int OrganSlots = 20;        // outline points a record has room for
constexpr int OrganMaxPoints = 11;    // an outline has at most 10 sides
constexpr int MaxOrgans = 25;         // organs of one drawing

struct OrganRecord {
  PString<30> name;
  uint8_t count = 0;                  // outline points used
  int16_t x[OrganSlots] = {}, y[OrganSlots] = {};
  int16_t refX = 0, refY = 0;         // the reference point, inside the organ
};

void DecodeOrganRecord(const uint8_t* bytes, OrganRecord& record);
void EncodeOrganRecord(const OrganRecord& record, uint8_t* bytes);

// One side of an outline as the line y = m x + c, and on which side of it the organ lies: '>' where
// y > m x + c, '<' where y < m x + c. A vertical side takes the slope 10000.
struct OrganSide {
  double m, c;
  char mark;
};

// An outline ready for the test, in the coordinates it is tested in (screen pixels in the module).
struct OrganShape {
  int count = 0;                      // outline points, at most OrganSlots
  int x[OrganSlots] = {}, y[OrganSlots] = {};
  int refX = 0, refY = 0;
  OrganSide side[OrganSlots - 1] = {};
};

// The sides of the shape's outline, each marked by the side its reference point lies on.
void ComputeSides(OrganShape& shape);
// True when (x, y) lies strictly on the reference point's side of every side's line: a point on a
// line is outside. An outline of fewer than two points has no side and holds no point.
bool OrganContains(const OrganShape& shape, int x, int y);
