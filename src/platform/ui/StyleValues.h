// The kinds of value that style properties take.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace Poker::UI {

// Layout units, a percentage, or left to the layout. A plain number converts to layout units.
struct Length {
  enum class Unit : std::uint8_t { Auto, Px, Percent };

  float value = 0;
  Unit unit = Unit::Auto;

  constexpr Length() = default;
  constexpr Length(float px) : value(px), unit(Unit::Px) {}  // NOLINT(google-explicit-constructor)
  constexpr Length(float amount, Unit amountUnit) : value(amount), unit(amountUnit) {}

  constexpr bool isAuto() const { return unit == Unit::Auto; }
  // In layout units, a percentage being one of `whole`; `automatic` when the length is left to the layout.
  constexpr float Resolve(float whole, float automatic = 0) const {
    if (unit == Unit::Auto) return automatic;
    return unit == Unit::Px ? value : value * whole / 100;
  }
  bool operator==(const Length&) const = default;
};

inline constexpr Length kAuto{};
constexpr Length Px(float value) { return {value, Length::Unit::Px}; }
constexpr Length Percent(float value) { return {value, Length::Unit::Percent}; }

// An offset whose percentages refer to the element's own size.
struct Offset {
  Length x{0};
  Length y{0};

  constexpr Offset() = default;
  constexpr Offset(Length across, Length down) : x(across), y(down) {}
  constexpr Offset(Vec2 px) : x(px.x), y(px.y) {}  // NOLINT(google-explicit-constructor)

  constexpr Vec2 Resolve(Vec2 size) const { return {x.Resolve(size.x), y.Resolve(size.y)}; }
  bool operator==(const Offset&) const = default;
};

enum class Display : std::uint8_t { Flex, None };
enum class Visibility : std::uint8_t { Visible, Hidden };
enum class Overflow : std::uint8_t { Visible, Hidden };
enum class PointerEvents : std::uint8_t { Auto, None };
enum class Position : std::uint8_t { Relative, Absolute };
enum class FlexDirection : std::uint8_t { Column, Row, ColumnReverse, RowReverse };
enum class FlexWrap : std::uint8_t { NoWrap, Wrap };
enum class Justify : std::uint8_t { FlexStart, Center, FlexEnd, SpaceBetween, SpaceAround, SpaceEvenly };
enum class Align : std::uint8_t { Auto, FlexStart, Center, FlexEnd, Stretch };
enum class BackgroundSize : std::uint8_t { Contain, Cover, Stretch };
enum class FontWeight : std::uint8_t { Normal, Bold };
enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };
enum class WhiteSpace : std::uint8_t { Normal, NoWrap };
enum class TextOverflow : std::uint8_t { Clip, Ellipsis };
enum class TextTransform : std::uint8_t { None, Uppercase };

struct Shadow {
  Vec2 offset{};
  float blur = 0;
  float spread = 0;
  Color color{};

  bool operator==(const Shadow&) const = default;
};
using Shadows = std::vector<Shadow>;

// A cubic Bezier curve from (0, 0) to (1, 1) that turns elapsed time into progress. The default is linear.
struct TimingFunction {
  Vec2 first{0, 0};
  Vec2 second{1, 1};

  float operator()(float time) const;
  bool operator==(const TimingFunction&) const = default;
};

enum class Property : std::uint8_t;

// A set of style properties; a single property converts to one.
class PropertySet {
 public:
  static constexpr std::size_t kCapacity = 128;

  PropertySet() = default;
  PropertySet(Property property) { Add(property); }  // NOLINT(google-explicit-constructor)

  void Add(Property property) { _bits.set(static_cast<std::size_t>(property)); }
  bool Contains(Property property) const { return _bits[static_cast<std::size_t>(property)]; }
  bool operator==(const PropertySet&) const = default;

 private:
  std::bitset<kCapacity> _bits;
};

// How changes of some properties are spread over time. It applies when `duration + delay` is above zero.
struct Transition {
  PropertySet properties{};
  Seconds duration{};
  Seconds delay{};
  TimingFunction easing{};

  bool operator==(const Transition&) const = default;
};
using Transitions = std::vector<Transition>;

}  // namespace Poker::UI
