/*
 * Draws the bar as two nested elements: a track that carries the border and the corners, and
 * inside it a progress part whose width is a percentage. The setters keep the value for the
 * getters and write it straight to the style of the part concerned, so no separate refresh is
 * needed.
 */
#include "toolkit/ProgressBar.h"

#include <algorithm>

#include "toolkit/ResourceUrls.h"
#include "toolkit/ToolkitElements.h"

namespace Poker {
namespace {

// The track and progress classes also supply the names of their parts, through `ElementNameOf`.
constexpr auto _cls_main = "pb-root";
constexpr auto _cls_track = "pb-track";
constexpr auto _cls_progress = "pb-progress";

}  // namespace

ProgressBar::ProgressBar()
    : Element({}, _cls_main),
      _barTrack(EmplacePart(ElementNameOf(_cls_track), _cls_track)),
      _barProgress(_barTrack.Emplace(ElementNameOf(_cls_progress), _cls_progress)) {
  AddStyleSheet(ResourceUrls::kProgressBarStyle);
}

void ProgressBar::setProgress(float progress) {
  _progress = std::clamp(progress, 0.0F, 1.0F);
  // The width is relative to the track: 0.25 gives 25%, and 1.4 is first clamped to 1 and gives
  // 100%.
  _barProgress.style().setWidth(UI::Percent(_progress * 100));
}

void ProgressBar::setTrackColor(UI::Color color) {
  _trackColor = color;
  _barTrack.style().setBackgroundColor(color);
}

void ProgressBar::setProgressColor(UI::Color color) {
  _progressColor = color;
  _barProgress.style().setBackgroundColor(color);
}

void ProgressBar::setBorderColor(UI::Color color) {
  _borderColor = color;
  _barTrack.style().setBorderColor(color);
}

void ProgressBar::setBorderSize(float size) {
  _borderSize = size;
  _barTrack.style().setBorderWidth(size);
}

void ProgressBar::setCornerRadius(float radius) {
  _cornerRadius = radius;
  _barTrack.style().setBorderRadius(radius);
}

// Absent attributes are set to their defaults too, so after this call none of the six values is
// left to the style sheet.
void ProgressBar::ApplyAttributes(const UI::Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  setProgress(attributes.GetFloat("progress", 0.5F));
  setProgressColor(attributes.GetColor("progress-color", UI::Color::White()));
  setTrackColor(attributes.GetColor("track-color", UI::Color::Black()));
  setBorderColor(attributes.GetColor("border-color", UI::Color::Clear()));
  setCornerRadius(attributes.GetFloat("corner-radius", 5));
  setBorderSize(attributes.GetFloat("border-size", 1));
}

}  // namespace Poker
