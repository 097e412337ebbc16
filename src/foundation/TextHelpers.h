// Helpers for UTF-8 text and for numbers on their way to becoming text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Poker::ExtensionUtils {

// The first `maxLength` characters, with no ellipsis. Throws std::out_of_range for a negative length, unless the text
// is empty.
std::string Truncate(std::string_view value, int maxLength);

// Whether it is a well-formed absolute URI.
bool IsValidURL(std::string_view url);

// "PlayerName" gives "Player Name".
std::string AddSpacesForCamelCase(std::string_view text);

// 1st, 2nd, 3rd, 4th, 11th, 21st.
std::string Ordinal(int number);

// Turns the `count`-th space into a line break. A text without that space is returned as it is.
std::string AddLineBreakAfterWords(std::string_view text, int count);

// Every line feed becomes a space.
std::string RemoveNewLine(std::string_view str);
std::string RemoveWhitespace(std::string_view input);

// Every element followed by a space.
std::string ConvertStringArrayToString(const std::vector<std::string>& array);

void CopyStringToClipboard(const std::string& str);

// Cuts toward zero after `places` decimals.
float TruncateDecimal(float value, int places);

}  // namespace Poker::ExtensionUtils
