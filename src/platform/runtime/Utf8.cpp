/*
 * Decodes and encodes UTF-8 one character at a time. Everything that measures, cuts or cleans text
 * steps through it with `Decode`, which moves on by at least one byte, so those loops end on
 * malformed input too.
 */
#include "platform/runtime/Utf8.h"

#include <array>
#include <bit>

namespace Poker::Utf8 {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailBits = 0x3F;

// The lowest character that needs a sequence of that many bytes.
constexpr std::array<char32_t, kLongestSequence + 1> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

// `position` must lie inside the text. It moves one byte at first and past the whole sequence only
// on success, so after a bad lead the next byte is tried afresh.
char32_t Decode(std::string_view text, std::size_t& position) {
  const std::size_t start = position++;
  const auto lead = static_cast<unsigned char>(text[start]);
  // The leading one bits give the length: 0xE2 has three. A single one marks a trail byte, which
  // cannot start a character.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > kLongestSequence || start + length > text.size()) return kReplacement;

  char32_t value = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto trail = static_cast<unsigned char>(text[start + i]);
    if ((trail & ~kTrailBits) != kTrailMark) return kReplacement;
    value = value << kBitsPerTrailByte | (trail & kTrailBits);
  }
  // Rejects overlong forms, such as C0 80 for zero, and surrogates.
  if (value < kLowestOfLength[length] || !IsCharacter(value)) return kReplacement;
  position = start + length;
  return value;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  std::size_t length = kLongestSequence;
  while (character < kLowestOfLength[length]) --length;

  std::size_t shift = (length - 1) * kBitsPerTrailByte;
  // For three bytes the shift gives 0x1FE0, and the cast keeps the low byte, 0xE0.
  const unsigned leadMark = length == 1 ? 0 : 0xFF00U >> length;
  text += static_cast<char>(leadMark | character >> shift);
  while (shift > 0) {
    shift -= kBitsPerTrailByte;
    text += static_cast<char>(kTrailMark | (character >> shift & kTrailBits));
  }
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t position = 0; position < text.size(); ++length) Decode(text, position);
  return length;
}

std::string_view Prefix(std::string_view text, std::size_t characters) {
  std::size_t end = 0;
  for (; characters > 0 && end < text.size(); --characters) Decode(text, end);
  return text.substr(0, end);
}

std::string_view PrefixBytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = 0;
  // `end` trails one character behind `next`: with a limit of 3, "a" plus a three-byte character
  // yields just "a".
  for (std::size_t next = 0; next <= bytes; Decode(text, next)) end = next;
  return text.substr(0, end);
}

std::string Sanitize(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  // An invalid byte becomes three, so the result can outgrow the reserved size.
  for (std::size_t position = 0; position < text.size();) Append(clean, Decode(text, position));
  return clean;
}

}  // namespace Poker::Utf8
