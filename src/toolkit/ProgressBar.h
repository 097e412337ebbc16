// A horizontal bar that fills from 0 to 1. What is not set here comes from the style sheet.
#pragma once

#include "platform/ui/Element.h"

namespace Poker {

// Layout attributes: "progress" (0.5), "progress-color" (white), "track-color" (black), "border-color" (clear),
// "corner-radius" (5) and "border-size" (1).
class ProgressBar : public UI::Element {
 public:
  ProgressBar();

  float progress() const { return _progress; }
  void setProgress(float progress);
  UI::Color trackColor() const { return _trackColor; }
  void setTrackColor(UI::Color color);
  UI::Color progressColor() const { return _progressColor; }
  void setProgressColor(UI::Color color);
  UI::Color borderColor() const { return _borderColor; }
  void setBorderColor(UI::Color color);
  float borderSize() const { return _borderSize; }
  void setBorderSize(float size);
  float cornerRadius() const { return _cornerRadius; }
  void setCornerRadius(float radius);

  void ApplyAttributes(const UI::Attributes& attributes) override;

 private:
  float _progress = 0;
  float _cornerRadius = 0;
  float _borderSize = 0;
  UI::Color _trackColor;
  UI::Color _borderColor;
  UI::Color _progressColor;
  Element& _barTrack;
  Element& _barProgress;
};

}  // namespace Poker
