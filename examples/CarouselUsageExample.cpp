/*
 * Shows how to hang animations on a carousel's slide events. A start handler puts the contents of
 * the slide into a starting pose, and the matching end handler animates them from it, so the two
 * work as a pair. One carousel tilts its icons, another fades and grows the whole slide, and the
 * help carousel can only be dragged.
 */
#include "examples/CarouselUsageExample.h"

#include <algorithm>

namespace Poker::Examples {
namespace {

constexpr float kTiltDegrees = 15;
constexpr float kArrivalScale = 0.75F;

// Opacity follows `share` all the way, but the scale starts at 0.75 and is capped at 1: a share of
// 0.1 gives 0.85, and from 0.25 on only the fade goes on.
void Reveal(UI::Element& item, float share) {
  const float scale = std::clamp(kArrivalScale + share, 0.0F, 1.0F);
  item.style().setOpacity(share).setScale({scale, scale});
}

}  // namespace

CarouselUsageExample::CarouselUsageExample(UI::Element& page)
    : _icons(page.Get<Carousel>("UICarousel_icons")),
      _iconsAndText(page.Get<Carousel>("UICarousel_icons_n_text")),
      _help(page.Get<Carousel>("UICarousel_help")) {}

// The handlers are in place before dragging and auto-play are set up, so that slides moved by
// either find them.
void CarouselUsageExample::OnCreate() {
  _subscriptions += _icons.onStartSlideShow.Subscribe(this, &CarouselUsageExample::RotateSlideItemsOnStart);
  _subscriptions += _icons.onEndSlideShow.Subscribe(this, &CarouselUsageExample::AnimateSlideItemsOnEnd);
  _subscriptions += _iconsAndText.onStartSlideShow.Subscribe(this, &CarouselUsageExample::ScaleDownSlideItemOnStart);
  _subscriptions += _iconsAndText.onEndSlideShow.Subscribe(this, &CarouselUsageExample::AnimateSlideItemOnEnd);
  for (Carousel* carousel : {&_icons, &_iconsAndText, &_help}) carousel->InitSlideDragging();
  _icons.InitAutoPlay();
  _iconsAndText.InitAutoPlay();
}

void CarouselUsageExample::RotateSlideItemsOnStart(int index) {
  // Sets the angle rather than adding to it, so a repeated start does not tilt the icons further.
  for (const auto& icon : _icons.child(index).children()) icon->style().setRotate(-kTiltDegrees);
}

void CarouselUsageExample::AnimateSlideItemsOnEnd(int index) {
  for (const auto& icon : _icons.child(index).children()) {
    // Begins at the tilt that the icon has now: after the start handler, from -15 to 0 degrees.
    const float tilt = icon->resolvedStyle().rotate;
    const auto turn = [&style = icon->style()](double degrees) { style.setRotate(static_cast<float>(degrees)); };
    icon->Animate(
        {.from = tilt, .to = tilt + kTiltDegrees, .duration = 0.25s, .ease = Ease::OutSine, .onUpdate = turn});
  }
}

// A share of 0 also makes the slide fully transparent, not just smaller.
void CarouselUsageExample::ScaleDownSlideItemOnStart(int index) { Reveal(_iconsAndText.child(index), 0); }

void CarouselUsageExample::AnimateSlideItemOnEnd(int index) {
  UI::Element& item = _iconsAndText.child(index);
  const auto reveal = [&item](double share) { Reveal(item, static_cast<float>(share)); };
  item.Animate({.duration = 1.25s, .ease = Ease::OutSine, .onUpdate = reveal});
}

}  // namespace Poker::Examples
