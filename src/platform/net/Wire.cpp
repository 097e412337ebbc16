/*
 * Encodes numbers, texts and byte strings as little-endian bytes and decodes them again. Texts and
 * byte strings travel as a 32-bit length followed by their content. A reader consumes its view
 * from the front, so values must be read in the order they were written.
 */
#include "platform/net/Wire.h"

namespace Poker::Net {
namespace {

constexpr int kBitsPerByte = 8;

}  // namespace

void Writer::PutUnsigned(std::uint64_t value, std::size_t width) {
  // Lowest byte first: 0x0102 with width 2 becomes 02 01.
  for (std::size_t i = 0; i < width; ++i) _bytes.push_back(static_cast<std::uint8_t>(value >> (kBitsPerByte * i)));
}

void Writer::Put(const std::string& text) {
  // The receiver would reject the whole message over one bad byte.
  const std::string sound = Utf8::Sanitize(text);
  Put(static_cast<std::uint32_t>(sound.size()));
  _bytes.insert(_bytes.end(), sound.begin(), sound.end());
}

void Writer::Put(const Bytes& bytes) {
  Put(static_cast<std::uint32_t>(bytes.size()));
  _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

bool Reader::GetUnsigned(std::uint64_t& value, std::size_t width) {
  if (_rest.size() < width) return false;
  value = 0;
  // Widened before the shift, since a promoted int cannot be shifted by 32 bits or more.
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{_rest[i]} << (kBitsPerByte * i);
  _rest = _rest.subspan(width);
  return true;
}

bool Reader::GetSized(ByteView& content) {
  std::uint32_t size = 0;
  if (!Get(size) || _rest.size() < size) return false;
  content = _rest.first(size);
  _rest = _rest.subspan(size);
  return true;
}

bool Reader::Get(bool& value) {
  std::uint8_t raw = 0;
  if (!Get(raw) || raw > 1) return false;
  value = raw == 1;
  return true;
}

bool Reader::Get(std::string& text) {
  ByteView content;
  if (!GetSized(content)) return false;
  text.assign(content.begin(), content.end());
  // Text that sanitizing would change is refused, though `text` already holds it by then.
  return Utf8::Sanitize(text) == text;
}

bool Reader::Get(Bytes& bytes) {
  ByteView content;
  if (!GetSized(content)) return false;
  bytes.assign(content.begin(), content.end());
  return true;
}

}  // namespace Poker::Net
