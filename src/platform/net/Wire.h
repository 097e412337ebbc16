// The byte encoding of everything the network objects exchange (docs/wire-format.md). Reading never trusts its input:
// a value that is cut short or malformed fails the read and nothing is read past the end.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/runtime/Utf8.h"

namespace Poker::Net {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// A UTF-8 text of bounded size. Longer texts are cut after the last whole character that fits, without an error.
template <std::size_t Size>
class FixedText {
 public:
  // Three bytes of the nominal size are set aside for the length and a terminator.
  static constexpr std::size_t kCapacity = Size - 3;

  FixedText() = default;
  explicit FixedText(std::string_view text) : _text(Utf8::PrefixBytes(Utf8::Sanitize(text), kCapacity)) {}

  const std::string& str() const { return _text; }
  bool empty() const { return _text.empty(); }
  bool operator==(const FixedText&) const = default;

 private:
  std::string _text;
};

using Text64 = FixedText<64>;
using Text512 = FixedText<512>;

template <typename T>
concept WireNumber = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

// Appends values to a byte buffer. A record joins in by offering `WireFields(record)`, found by argument-dependent
// lookup, which ties its fields together in wire order.
class Writer {
 public:
  template <typename... Values>
  Writer& Write(const Values&... values) {
    (Put(values), ...);
    return *this;
  }

  Bytes Take() { return std::move(_bytes); }

 private:
  template <WireNumber T>
  void Put(T value) {
    PutUnsigned(static_cast<std::uint64_t>(value), sizeof(T));
  }
  void Put(std::same_as<bool> auto value) { PutUnsigned(value ? 1 : 0, 1); }
  void Put(const std::string& text);
  void Put(const Bytes& bytes);
  template <std::size_t Size>
  void Put(const FixedText<Size>& text) {
    Put(text.str());
  }
  template <typename T>
  void Put(const std::vector<T>& items) {
    Put(static_cast<std::uint32_t>(items.size()));
    for (const T& item : items) Put(item);
  }
  template <typename Record>
  requires requires(const Record& record) { WireFields(record); }
  void Put(const Record& record) {
    std::apply([this](const auto&... fields) { this->Write(fields...); }, WireFields(record));
  }

  void PutUnsigned(std::uint64_t value, std::size_t width);

  Bytes _bytes;
};

// Takes values from a byte buffer, in the encoding of Writer.
class Reader {
 public:
  explicit Reader(ByteView bytes) : _rest(bytes) {}

  // False when a value is cut short or malformed; the values are then unspecified.
  template <typename... Values>
  [[nodiscard]] bool Read(Values&... values) {
    return (Get(values) && ...);
  }

  // As Read, but bytes left over are an error too.
  template <typename... Values>
  [[nodiscard]] bool ReadAll(Values&... values) {
    return Read(values...) && atEnd();
  }

  bool atEnd() const { return _rest.empty(); }

 private:
  template <WireNumber T>
  bool Get(T& value) {
    std::uint64_t raw = 0;
    if (!GetUnsigned(raw, sizeof(T))) return false;
    value = static_cast<T>(raw);
    return true;
  }
  bool Get(bool& value);
  bool Get(std::string& text);
  bool Get(Bytes& bytes);
  template <std::size_t Size>
  bool Get(FixedText<Size>& value) {
    std::string text;
    if (!Get(text) || text.size() > FixedText<Size>::kCapacity) return false;
    value = FixedText<Size>(text);
    return true;
  }
  template <typename T>
  bool Get(std::vector<T>& items) {
    std::uint32_t count = 0;
    if (!Get(count)) return false;
    // The list grows only as items are really there, so a forged count reserves nothing.
    for (items.clear(); count > 0; --count) {
      if (!Get(items.emplace_back())) return false;
    }
    return true;
  }
  template <typename Record>
  requires requires(Record& record) { WireFields(record); }
  bool Get(Record& record) {
    return std::apply([this](auto&... fields) { return this->Read(fields...); }, WireFields(record));
  }

  bool GetUnsigned(std::uint64_t& value, std::size_t width);
  bool GetSized(ByteView& content);

  ByteView _rest;
};

// Lets one `WireFields` serve both the constant record being written and the mutable one being read.
template <typename T, typename Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

}  // namespace Poker::Net
