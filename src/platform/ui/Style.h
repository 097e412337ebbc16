// The style properties, and `Style`: one value for each of them. docs/ui.md describes how they are written in CSS.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/ui/DrawList.h"
#include "platform/ui/StyleValues.h"

// The one list of properties: X(Property, field, "css-name", Type, initial value, effects of a change).
// clang-format off
#define POKER_UI_PROPERTIES(X)                                                                                   \
  X(Display, display, "display", Display, Display::Flex, kMoves)                                                 \
  X(Visibility, visibility, "visibility", Visibility, Visibility::Visible, kInherited)                           \
  X(Opacity, opacity, "opacity", float, 1, kPaints)                                                              \
  X(Overflow, overflow, "overflow", Overflow, Overflow::Visible, kPaints)                                        \
  X(PointerEvents, pointerEvents, "pointer-events", PointerEvents, PointerEvents::Auto, kPaints)                 \
  X(Position, position, "position", Position, Position::Relative, kMoves)                                        \
  X(Left, left, "left", Length, kAuto, kMoves)                                                                   \
  X(Top, top, "top", Length, kAuto, kMoves)                                                                      \
  X(Right, right, "right", Length, kAuto, kMoves)                                                                \
  X(Bottom, bottom, "bottom", Length, kAuto, kMoves)                                                             \
  X(Width, width, "width", Length, kAuto, kMoves)                                                                \
  X(Height, height, "height", Length, kAuto, kMoves)                                                             \
  X(MinWidth, minWidth, "min-width", Length, kAuto, kMoves)                                                      \
  X(MinHeight, minHeight, "min-height", Length, kAuto, kMoves)                                                   \
  X(MaxWidth, maxWidth, "max-width", Length, kAuto, kMoves)                                                      \
  X(MaxHeight, maxHeight, "max-height", Length, kAuto, kMoves)                                                   \
  X(AspectRatio, aspectRatio, "aspect-ratio", float, 0, kMoves)                                                  \
  X(MarginLeft, marginLeft, "margin-left", Length, 0, kMoves)                                                    \
  X(MarginTop, marginTop, "margin-top", Length, 0, kMoves)                                                       \
  X(MarginRight, marginRight, "margin-right", Length, 0, kMoves)                                                 \
  X(MarginBottom, marginBottom, "margin-bottom", Length, 0, kMoves)                                              \
  X(PaddingLeft, paddingLeft, "padding-left", Length, 0, kMoves)                                                 \
  X(PaddingTop, paddingTop, "padding-top", Length, 0, kMoves)                                                    \
  X(PaddingRight, paddingRight, "padding-right", Length, 0, kMoves)                                              \
  X(PaddingBottom, paddingBottom, "padding-bottom", Length, 0, kMoves)                                           \
  X(RowGap, rowGap, "row-gap", float, 0, kMoves)                                                                 \
  X(ColumnGap, columnGap, "column-gap", float, 0, kMoves)                                                        \
  X(FlexDirection, flexDirection, "flex-direction", FlexDirection, FlexDirection::Column, kMoves)                \
  X(FlexWrap, flexWrap, "flex-wrap", FlexWrap, FlexWrap::NoWrap, kMoves)                                         \
  X(FlexGrow, flexGrow, "flex-grow", float, 0, kMoves)                                                           \
  X(FlexShrink, flexShrink, "flex-shrink", float, 1, kMoves)                                                     \
  X(FlexBasis, flexBasis, "flex-basis", Length, kAuto, kMoves)                                                   \
  X(JustifyContent, justifyContent, "justify-content", Justify, Justify::FlexStart, kMoves)                      \
  X(AlignItems, alignItems, "align-items", Align, Align::Stretch, kMoves)                                        \
  X(AlignSelf, alignSelf, "align-self", Align, Align::Auto, kMoves)                                              \
  X(AlignContent, alignContent, "align-content", Align, Align::FlexStart, kMoves)                                \
  X(Translate, translate, "translate", Offset, Offset(), kPaints)                                                \
  X(Rotate, rotate, "rotate", float, 0, kPaints)                                                                 \
  X(Scale, scale, "scale", Vec2, Vec2(1, 1), kPaints)                                                            \
  X(TransformOrigin, transformOrigin, "transform-origin", Offset, Offset(Percent(50), Percent(50)), kPaints)     \
  X(BackgroundColor, backgroundColor, "background-color", Color, Color(), kPaints)                               \
  X(BackgroundGradient, backgroundGradient, "background-gradient", Gradient, Gradient(), kPaints)                \
  X(BackgroundImage, backgroundImage, "background-image", std::string, std::string(), kPaints)                   \
  X(BackgroundSize, backgroundSize, "background-size", BackgroundSize, BackgroundSize::Contain, kPaints)         \
  X(ImageTint, imageTint, "image-tint", Color, Color::White(), kPaints)                                          \
  X(ImageSlice, imageSlice, "image-slice", Edges, Edges(), kPaints)                                              \
  X(ImageSliceScale, imageSliceScale, "image-slice-scale", float, 1, kPaints)                                    \
  X(BorderLeftWidth, borderLeftWidth, "border-left-width", float, 0, kMoves)                                     \
  X(BorderTopWidth, borderTopWidth, "border-top-width", float, 0, kMoves)                                        \
  X(BorderRightWidth, borderRightWidth, "border-right-width", float, 0, kMoves)                                  \
  X(BorderBottomWidth, borderBottomWidth, "border-bottom-width", float, 0, kMoves)                               \
  X(BorderColor, borderColor, "border-color", Color, Color(), kPaints)                                           \
  X(BorderTopLeftRadius, borderTopLeftRadius, "border-top-left-radius", Length, 0, kPaints)                      \
  X(BorderTopRightRadius, borderTopRightRadius, "border-top-right-radius", Length, 0, kPaints)                   \
  X(BorderBottomRightRadius, borderBottomRightRadius, "border-bottom-right-radius", Length, 0, kPaints)          \
  X(BorderBottomLeftRadius, borderBottomLeftRadius, "border-bottom-left-radius", Length, 0, kPaints)             \
  X(BoxShadow, boxShadow, "box-shadow", Shadows, Shadows(), kPaints)                                             \
  X(Color, color, "color", Color, Color::White(), kInherited)                                                    \
  X(FontSize, fontSize, "font-size", float, 28, kInherited | kShapesText)                                        \
  X(FontWeight, fontWeight, "font-weight", FontWeight, FontWeight::Normal, kInherited | kShapesText)             \
  X(LetterSpacing, letterSpacing, "letter-spacing", float, 0, kInherited | kShapesText)                          \
  X(LineHeight, lineHeight, "line-height", float, 0, kInherited | kShapesText)                                   \
  X(TextAlign, textAlign, "text-align", TextAlign, TextAlign::Left, kInherited)                                  \
  X(VerticalAlign, verticalAlign, "vertical-align", VerticalAlign, VerticalAlign::Middle, kInherited)            \
  X(WhiteSpace, whiteSpace, "white-space", WhiteSpace, WhiteSpace::Normal, kInherited | kShapesText)             \
  X(TextTransform, textTransform, "text-transform", TextTransform, TextTransform::None, kInherited | kShapesText)\
  X(TextShadow, textShadow, "text-shadow", Shadows, Shadows(), kInherited)                                       \
  X(TextOverflow, textOverflow, "text-overflow", TextOverflow, TextOverflow::Clip, kShapesText)                  \
  X(Transition, transition, "transition", Transitions, Transitions(), kPaints)
// clang-format on

namespace Poker::UI {

// The number of a property is its place in the list: `Display` is 0, `Visibility` 1, `Opacity` 2.
// `PropertySet` uses it as a bit index, which is why Style.cpp checks the last entry,
// `Transition`, against `kCapacity`. The underlying type has to repeat the forward declaration in
// StyleValues.h. Being a scoped enum, it can have enumerators such as `Color` and `Position`
// beside types of the same names.
enum class Property : std::uint8_t {
// Takes the name and lets `...` swallow the rest of the entry. Initial values with commas, such as
// `Vec2(1, 1)`, still count as one macro argument because the comma stands inside parentheses; a
// braced value like `{1, 1}` would be split in two and shift the effects behind it.
#define POKER_UI_ENUMERATOR(Name, ...) Name,
  // A property inserted in the middle of the list raises the number of each one after it.
  // `Transition` has to stay last, or the assertion in Style.cpp has to name the new last entry,
  // since it vouches for the others only by being the highest number.
  POKER_UI_PROPERTIES(POKER_UI_ENUMERATOR)
#undef POKER_UI_ENUMERATOR
};

// A value of any property.
using StyleValue =
    std::variant<float, Length, Offset, Vec2, Edges, Color, Gradient, std::string, Shadows, Transitions, Display,
                 Visibility, Overflow, PointerEvents, Position, FlexDirection, FlexWrap, Justify, Align, BackgroundSize,
                 FontWeight, TextAlign, VerticalAlign, WhiteSpace, TextOverflow, TextTransform>;

// `rotate` is in degrees, clockwise. An empty `backgroundImage` is none; an `aspectRatio` or `lineHeight` of 0 is
// automatic.
struct Style {
// Turns a list entry into a member with its initial value, so a fresh `Style` already has a font
// size of 28 and white text. The `=` relies on implicit conversion: a margin of 0 becomes a
// `Length` of 0 px, which is not the same as `kAuto`. `effects` is dropped here, so flags such as
// `kMoves` need not be declared for this header to compile.
#define POKER_UI_FIELD(Name, field, css, Type, initial, effects) Type field = initial;
  // The members come out in list order, under the names that `Get`, `Set` and direct readers such
  // as `TextLayout` use. A property of a new type also needs that type in `StyleValue`, exactly
  // once, because `std::get<Type>` in `Set` does not compile for a type that is absent or listed
  // twice.
  POKER_UI_PROPERTIES(POKER_UI_FIELD)
#undef POKER_UI_FIELD

  StyleValue Get(Property property) const;
  // `value` must hold the property's type.
  void Set(Property property, const StyleValue& value);

  // The order is left, top, right, bottom, unlike the CSS shorthand, which starts at the top. The
  // four widths are plain floats, so swapping two of them would still compile. A left border of 2
  // and no others gives {2, 0, 0, 0}.
  Edges borderWidths() const { return {borderLeftWidth, borderTopWidth, borderRightWidth, borderBottomWidth}; }
  // Reduces the weight to a yes or no: the initial style gives {28, false}. Letter spacing and
  // line height are not part of a `Font`, so code that measures text has to take them from the
  // style as well, as `TextLayout` does. There a span may replace the size or add bold to this
  // font.
  Font font() const { return {fontSize, fontWeight == FontWeight::Bold}; }
};

// One property with its value.
struct PropertyValue {
  // Decides which type `value` has to hold, so the two are set together. It has no initializer: a
  // plain `PropertyValue entry;` leaves it indeterminate, while `PropertyValue{}` pairs `Display`
  // with the float 0, a pair that `Style::Set` answers with an exception.
  Property property;
  // The variant does not check itself against `property`. A bare `10.0F` is stored as a float
  // although it could convert to a `Length`, because the exact match wins. For `Property::Width`
  // it therefore has to be given as `Px(10)`, while `Property::Opacity` does take the float.
  StyleValue value;
};

}  // namespace Poker::UI
