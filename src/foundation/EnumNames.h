// Member names of enumerations, and the helpers that need them. An enumeration takes part by declaring, beside
// itself, `constexpr auto NamedValues(TheEnum)`, which lists its members in ascending order of value.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Poker {

template <class Enum>
struct NamedValue {
  Enum value;
  std::string_view name;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
  NamedValues(value);
};

// The table of an enumeration whose members count up from zero.
template <class Enum, class... Names>
constexpr auto NamedFromZero(Names... names) {
  int value = 0;
  return std::array{NamedValue<Enum>{static_cast<Enum>(value++), names}...};
}

namespace ExtensionUtils {

// The member's name; nothing for a value that has no member.
template <NamedEnum Enum>
constexpr std::optional<std::string_view> convertToString(Enum enumVal) {
  for (const auto& [value, name] : NamedValues(enumVal)) {
    if (value == enumVal) return name;
  }
  return std::nullopt;
}

// The next member, wrapping round. A value that has no member gives the first.
template <NamedEnum Enum>
constexpr Enum NextEnum(Enum src) {
  const auto values = NamedValues(src);
  const auto found = std::ranges::find(values, src, &NamedValue<Enum>::value);
  return values.end() - found > 1 ? (found + 1)->value : values.front().value;
}

// The previous member, wrapping round. A value that has no member gives the last.
template <NamedEnum Enum>
constexpr Enum PrevEnum(Enum input) {
  const auto values = NamedValues(input);
  const auto found = std::ranges::find(values, input, &NamedValue<Enum>::value);
  return found == values.begin() ? values.back().value : (found - 1)->value;
}

}  // namespace ExtensionUtils

// The member's name, or the number of a value that has no member.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
  const auto name = ExtensionUtils::convertToString(value);
  return name ? std::string(*name) : std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

}  // namespace Poker
