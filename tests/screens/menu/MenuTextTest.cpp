/*
 * Checks the cleaning of typed player names and room codes, and the grouping of digits, by
 * comparing the results of plain function calls with tables of expected strings.
 */
#include "screens/menu/MenuText.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Poker::MenuText {
namespace {

// The limit of eight counts what is kept: ten dashes and blanks come before "Maxine", yet the name
// survives whole.
TEST(MenuText, NamesKeepTheirFirstEightLettersAndDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ann Lee", "AnnLee"}, {"Abcdefghij", "Abcdefgh"},     {"Zoë", "Zo"},
      {"a|7", "a7"},         {"- - - - - Maxine", "Maxine"}, {"\xFF\xC3", ""},
  };
  for (const auto& [typed, name] : cases) EXPECT_EQ(CleanPlayerName(typed), name) << typed;
}

TEST(MenuText, RoomCodesLosePunctuationAndKeepOneBlankForEachGap) {
  // A run of blanks and tabs shrinks to one blank, but in "1 # 2" the sign parts two gaps, so both
  // blanks stay.
  const std::pair<const char*, const char*> cases[] = {
      {"1#2$3%4", "1234"}, {"  12 \t 34\u00A0", "12 34"}, {"aB3é", "aB3"}, {"1 # 2", "1  2"}};
  for (const auto& [typed, code] : cases) EXPECT_EQ(CleanRoomCode(Trim(typed)), code) << typed;
}

TEST(MenuText, NumbersAreGroupedByCommasWhenTheDeviceLanguageIsUnknown) {
  // LC_ALL overrides the other locale variables, and the change lasts for the rest of the process.
  setenv("LC_ALL", "xx_XX", 1);
  EXPECT_EQ(GroupDigits(999), "999");
  EXPECT_EQ(GroupDigits(1'234'567), "1,234,567");
}

}  // namespace
}  // namespace Poker::MenuText
