/*
 * Checks helpers for compression, chunks, unique random numbers and relative times, mostly at the
 * edges of their input. Errors are expected as exceptions of a given type.
 */
#include "toolkit/ExtensionUtilities.h"

#include <gmock/gmock.h>

namespace Poker::ExtensionUtilities {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(ExtensionUtilitiesTest, CompressedTextComesBackUnchanged) {
  std::string noise;
  // The product peaks near 158 million and so fits an int. The digits hardly repeat nearby, unlike
  // the run of one letter below.
  for (int i = 0; i < 20000; ++i) noise += std::to_string(i * 7919 % 10007);
  for (const std::string& text : {std::string(), std::string("Zoë ♠ 東京"), std::string(100000, 'a'), noise}) {
    EXPECT_EQ(Decompress(Compress(text)), text);
  }
}

TEST(ExtensionUtilitiesTest, DecompressReadsAnyRawStreamAndRejectsTheRest) {
  EXPECT_EQ(Decompress("AQIA/f9oaQ=="), "hi");  // A stored block.
  // The last text is the beginning of the accepted one above: a stream that is cut short must
  // throw, not return what it has.
  for (const char* bad : {"not base64!", "////", "AQIA/f9o"})
    EXPECT_THROW(Decompress(bad), std::invalid_argument) << bad;
}

TEST(ExtensionUtilitiesTest, ChunksKeepTheirOrder) {
  const std::vector numbers{1, 2, 3, 4, 5, 6, 7};
  EXPECT_THAT(ChunkBy(numbers, 3), ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6), ElementsAre(7)));
  EXPECT_THAT(ChunkBy(numbers, 9), ElementsAre(numbers));
  EXPECT_THROW(ChunkBy(numbers, 0), std::invalid_argument);
}

TEST(ExtensionUtilitiesTest, UniqueNumbersNeverRepeatOrHang) {
  // The upper bound is exclusive, so five numbers use up the whole range. A sixth could never be
  // found, and is refused below instead of being searched for.
  EXPECT_THAT(UniqueRandomNumbers(0, 5, 5), UnorderedElementsAre(0, 1, 2, 3, 4));
  EXPECT_TRUE(UniqueRandomNumbers(0, 5, -1).empty());
  EXPECT_THROW(UniqueRandomNumbers(0, 5, 6), std::out_of_range);
  EXPECT_THROW(UniqueRandomNumbers(5, 0, 1), std::out_of_range);
}

TEST(ExtensionUtilitiesTest, TimeAgoUsesShortWords) {
  using namespace std::chrono;
  const sys_seconds now = sys_days(2026y / June / 15) + 12h;
  Clock::SetUtcNow(now);
  EXPECT_EQ(ElapsedTimeInUTC(now - 1h), "1 hr ago");
  // These are 87 and a half days, a little short of three full calendar months, and still read as
  // 3.
  EXPECT_EQ(ElapsedTimeInUTC(sys_days(2026y / March / 20)), "3 mons ago");
}

}  // namespace
}  // namespace Poker::ExtensionUtilities
