// The inside test of an organ outline and the cutting of organ names over two panel lines.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "organ_name.h"
#include "organ_outline.h"

namespace {

OrganShape Shape(std::initializer_list<std::pair<int, int>> points, int refX, int refY) {
  OrganShape s;
  for (const auto& [x, y] : points) {
    s.x[s.count] = x;
    s.y[s.count] = y;
    ++s.count;
  }
  s.refX = refX;
  s.refY = refY;
  ComputeSides(s);
  return s;
}

struct Probe {
  int x, y;
  bool inside;
};

TEST(OrganOutline, TheSquareHoldsItsInsideButNotItsSidesNorBeyond) {
  const OrganShape square = Shape({{10, 10}, {50, 10}, {50, 50}, {10, 50}, {10, 10}}, 30, 30);
  for (const Probe& p : {Probe{30, 30, true}, Probe{49, 30, true}, Probe{11, 49, true}, Probe{30, 10, false},
                         Probe{51, 30, false}, Probe{30, 5, false}, Probe{30, 50, false}, Probe{9, 30, false},
                         Probe{30, 51, false}})
    EXPECT_EQ(OrganContains(square, p.x, p.y), p.inside) << p.x << "," << p.y;
}

TEST(OrganOutline, AVerticalSideTellsApartThePointsJustLeftAndRightOfIt) {
  // A triangle whose right side is vertical at x = 40, from (40, 0) to (40, 60); the sloping sides
  // run from (0, 30) to both ends.
  const OrganShape t = Shape({{0, 30}, {40, 0}, {40, 60}, {0, 30}}, 30, 30);
  EXPECT_EQ(t.side[1].m, 10000);
  for (const Probe& p : {Probe{39, 30, true}, Probe{41, 30, false}, Probe{39, 5, true}, Probe{41, 55, false},
                         Probe{20, 30, true}, Probe{20, 10, false}})
    EXPECT_EQ(OrganContains(t, p.x, p.y), p.inside) << p.x << "," << p.y;
  // The same triangle turned about: the organ lies right of its vertical side.
  const OrganShape u = Shape({{80, 30}, {40, 60}, {40, 0}, {80, 30}}, 50, 30);
  EXPECT_TRUE(OrganContains(u, 41, 30));
  EXPECT_FALSE(OrganContains(u, 39, 30));
}

TEST(OrganOutline, AnOutlineWithoutSidesHoldsNothing) {
  EXPECT_FALSE(OrganContains(Shape({}, 0, 0), 0, 0));
  EXPECT_FALSE(OrganContains(Shape({{5, 5}}, 5, 5), 5, 5));
}

TEST(OrganOutline, RecordsKeepTheirBytesWhereTheFileHasThem) {
  OrganRecord r;
  r.name = "Tibia";
  r.count = 3;
  r.x[0] = 300;
  r.y[0] = -2;
  r.x[19] = 7;
  r.refX = 258;
  r.refY = 99;
  std::array<uint8_t, OrganRecordBytes> b{};
  EncodeOrganRecord(r, b.data());
  EXPECT_EQ(b[0], 5);
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 6), "Tibia");
  EXPECT_EQ(b[31], 3);
  EXPECT_EQ(b[32] | b[33] << 8, 300);
  EXPECT_EQ(b[34], 0xFE);
  EXPECT_EQ(b[35], 0xFF);
  EXPECT_EQ(b[36] | b[37] << 8, 258);  // the reference x, third word of point 1
  EXPECT_EQ(b[42] | b[43] << 8, 99);   // the reference y, third word of point 2
  EXPECT_EQ(b[32 + 6 * 19], 7);
  OrganRecord back;
  b[0] = 200;  // a length byte beyond the name's room is cut to it
  DecodeOrganRecord(b.data(), back);
  EXPECT_EQ(back.name.size(), 30u);
  EXPECT_EQ(back.count, 3);
  EXPECT_EQ(back.y[0], -2);
  EXPECT_EQ(back.refX, 258);
  EXPECT_EQ(back.refY, 99);
}

struct Cut {
  const char* text;
  const char* line1;
  const char* line2;
};

TEST(OrganName, LongNamesAreCutAtTheSpaceNearestTheFifteenthCharacter) {
  for (const Cut& c : {
           Cut{"Palpe labial", "Palpe labial", ""},                        // 15 or fewer: one line
           Cut{"Patte mediane12", "Patte mediane12", ""},                  // exactly 15
           Cut{"Presse xxxxxxxxxxxx", "Presse ", " xxxxxxxxxxxx"},          // 19, its only space at 7
           Cut{"Corbeille a pollen", "Corbeille a ", " pollen"},            // the last space before 15
           Cut{"Aile anterieure gauche", "Aile anterieure ", " gauche"},  // the space at 16 is nearer than 5
           Cut{"Abcdefghijklmnopq", "Abcdefghijklmnopq", ""},              // no space: left whole
       }) {
    PString<30> l1, l2;
    SplitName(c.text, l1, l2);
    EXPECT_EQ(l1.str(), c.line1) << c.text;
    EXPECT_EQ(l2.str(), c.line2) << c.text;
  }
}

}  // namespace
