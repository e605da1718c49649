// Reading vector drawing files: the count at byte 129, the records after each CR LF with their sign
// character and at most three digits, and files that break the format.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vector_file.h"

namespace {

// A drawing file: the preamble, the count as written, then one record a CR LF.
std::string DrawingFile(const std::string& count, const std::vector<std::string>& records) {
  std::string out(129, '#');
  out += count + " ";
  for (const std::string& r : records) out += "\r\n" + r + " ";
  return out + "\r\n";
}

std::unique_ptr<VectorPoints> Parse(const std::string& bytes) {
  auto points = std::make_unique<VectorPoints>();
  ParseVectorFile(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), *points);
  return points;
}

struct RecordCase {
  const char* record;
  int value;
};

class VectorFileRecords : public ::testing::TestWithParam<RecordCase> {};

// The first character is always the sign, whatever it is; only three digits count.
TEST_P(VectorFileRecords, SignCharacterThenAtMostThreeDigits) {
  const auto p = Parse(DrawingFile("2", {GetParam().record, "+1", "+0"}));
  EXPECT_EQ(p->count, 2);
  EXPECT_EQ(p->point[1].x, GetParam().value);
  EXPECT_EQ(p->point[1].y, 1);
}

INSTANTIATE_TEST_SUITE_P(Records, VectorFileRecords,
                         ::testing::Values(RecordCase{"+10", 10}, RecordCase{"-5", -5}, RecordCase{"12", 2},
                                           RecordCase{"+1234", 123}, RecordCase{"-0999", -99}, RecordCase{"-", 0},
                                           RecordCase{"x7", 7}, RecordCase{"-999", -999}),
                         [](const auto& info) { return "Record" + std::to_string(info.index); });

TEST(VectorFile, ValuesAlternateXAndYAndReadingStopsAtTheXOfTheLastPoint) {
  // Bytes after a record's space up to the next CR LF are skipped.
  std::string file = DrawingFile("3", {"+11", "+21 reste", "-3", "+0", "+13", "+77"});
  const auto p = Parse(file);
  EXPECT_EQ(p->count, 3);
  EXPECT_EQ(p->point[1].x, 11);
  EXPECT_EQ(p->point[1].y, 21);
  EXPECT_EQ(p->point[2].x, -3);
  EXPECT_EQ(p->point[2].y, 0);
  EXPECT_EQ(p->point[3].x, 13);
  EXPECT_EQ(p->point[3].y, 0);  // the Y of the last point is never read
}

// Files that break the format are read as far as they go, never past the bytes read or the table.
TEST(VectorFile, BrokenFilesGiveWhatTheyHold) {
  // Fewer points than announced: the complete points are kept, the rest are pen-up points.
  auto p = Parse(DrawingFile("10", {"+0", "+0", "+5", "+6", "+7", "+8", "+9"}));
  EXPECT_EQ(p->count, 4);
  EXPECT_EQ(p->point[3].x, 7);
  EXPECT_EQ(p->point[3].y, 8);
  EXPECT_EQ(p->point[4].x, 9);
  EXPECT_EQ(p->point[5].x, 0);

  // More than 2000 points announced, and a file longer than the 10000 bytes read: the points that
  // those bytes hold completely (2000 points never fit in them).
  std::vector<std::string> many;
  for (int i = 0; i < 2 * 2100; ++i) many.push_back("+" + std::to_string(1 + i % 900));
  std::string big = DrawingFile("2100", many);
  big.resize(20000, ' ');
  p = Parse(big);
  EXPECT_GT(p->count, 500);
  const auto firstBytes = Parse(big.substr(0, VectorFileBytes));
  EXPECT_EQ(p->count, firstBytes->count);
  EXPECT_EQ(p->point[p->count].x, firstBytes->point[p->count].x);

  // A count that never ends: no point at all.
  std::string endless(129, ' ');
  endless.append(VectorFileBytes - 129, '7');
  p = Parse(endless);
  EXPECT_LE(p->count, 1);

  // A file shorter than its preamble; a CR LF at the very end with no record after it.
  EXPECT_EQ(Parse(std::string(100, ' '))->count, 0);
  p = Parse(std::string(129, ' ') + "5 \r\n+4 \r\n+6 \r\n");
  EXPECT_EQ(p->count, 2);
  EXPECT_EQ(p->point[1].x, 4);
  EXPECT_EQ(p->point[1].y, 6);
}

}  // namespace
