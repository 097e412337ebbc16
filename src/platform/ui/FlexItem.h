// One child as its parent's layout sees it, and how a line of such children shares its length.
#pragma once

#include <span>

#include "platform/ui/FlexLayout.h"
#include "platform/ui/Style.h"

namespace Poker::UI {

// Picks one dimension out of sizes and edges.
struct Axis {
  float Vec2::*size;
  float Edges::*start;
  float Edges::*end;

  float Sum(const Edges& edges) const { return edges.*start + edges.*end; }
  bool operator==(const Axis&) const = default;
};

inline constexpr Axis kHorizontal{&Vec2::x, &Edges::left, &Edges::right};
inline constexpr Axis kVertical{&Vec2::y, &Edges::top, &Edges::bottom};

constexpr bool IsGiven(float length) { return length >= 0; }

// A size in layout units; open when it is automatic, or a percentage of something open.
float ResolveSize(Length length, float whole);

struct FlexItem {
  // Resolves the child's lengths against `parentSize`, whose sides may be open.
  FlexItem(Element& child, Vec2 parentSize, Align parentAlignment);

  float Clamp(const Axis& axis, float length) const;
  float Outer(const Axis& axis) const { return size.*axis.size + axis.Sum(margins); }
  // Fills in an open side from the other one, if there is an aspect ratio.
  void ApplyAspectRatio();
  bool Stretches(const Axis& cross) const;
  // The distance from the start of `room` to the item's border box, by its automatic margins or else by `alignment`.
  float OffsetIn(const Axis& axis, float room, Align alignment) const;

  Element* element;
  const Style* style;
  Align align;
  Edges margins;      // An automatic margin counts as 0 here.
  Edges autoMargins;  // 1 for each automatic margin.
  Edges insets;
  Vec2 styledSize;  // What `width` and `height` say.
  Vec2 minSize;
  Vec2 maxSize;
  Vec2 size;  // Open until it is settled.
  float basis = 0;
};

// Grows or shrinks the items along `main`, from their bases, so that with their margins they fill `length`.
void ShareLength(std::span<FlexItem> line, const Axis& main, float length);

// The part of `spare` that comes before something with this alignment.
float AlignedOffset(Align alignment, float spare);

}  // namespace Poker::UI
