// Cleans up what the player types into the menu, and writes the profile's numbers.
#pragma once

#include <string>
#include <string_view>

namespace Poker::MenuText {

inline constexpr std::size_t kMinNameLength = 3;
inline constexpr std::size_t kMaxNameLength = 8;

// Without leading and trailing white space.
std::string Trim(std::string_view text);

// Digits and ASCII letters, with one blank for each run of white space.
std::string CleanRoomCode(std::string_view typed);

// The first `kMaxNameLength` digits and ASCII letters.
std::string CleanPlayerName(std::string_view typed);

// With the group separators of the device's language, or with commas when it has none.
std::string GroupDigits(int number);

}  // namespace Poker::MenuText
