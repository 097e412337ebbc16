// Works on UTF-8 text by whole characters. A byte that is no part of a valid sequence counts as one character.
#pragma once

#include <string>
#include <string_view>

namespace Poker::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Returns the character at `position`, or `kReplacement` for an invalid byte, and moves `position` past it.
char32_t Decode(std::string_view text, std::size_t& position);

void Append(std::string& text, char32_t character);

std::size_t Length(std::string_view text);

// The first `characters` characters.
std::string_view Prefix(std::string_view text, std::size_t characters);

// As many whole characters as fit into `bytes`.
std::string_view PrefixBytes(std::string_view text, std::size_t bytes);

// The text with each invalid byte replaced by `kReplacement`.
std::string Sanitize(std::string_view text);

}  // namespace Poker::Utf8
