// Where the toolkit's elements find their style sheets and images.
#pragma once

#include <string_view>

namespace Poker::ResourceUrls {

// These are paths without a file extension, and the text must match the resource's own path.
// `inline` lets the header be included in many places with one object per name.
inline constexpr std::string_view kSpriteAnimatorStyle = "StyleSheets/SpriteAnimatorStyle";
inline constexpr std::string_view kDialogBoxStyle = "StyleSheets/DialogBoxStyle";
inline constexpr std::string_view kUIButtonStyle = "StyleSheets/UIButtonStyle";
inline constexpr std::string_view kFortuneWheelStyle = "StyleSheets/FWStyle";
inline constexpr std::string_view kSlotMachineStyle = "StyleSheets/SMStyle";
inline constexpr std::string_view kCarouselStyle = "StyleSheets/CarouselStyle";
inline constexpr std::string_view kScrollViewStyle = "StyleSheets/UIScollViewStyle";
// Both `ProgressBar` and `RadialProgressBar` load this sheet, so a change to it can affect either.
inline constexpr std::string_view kProgressBarStyle = "StyleSheets/PBStyle";
inline constexpr std::string_view kDefaultSpriteSheet = "Images/default-spritesheet";

}  // namespace Poker::ResourceUrls
