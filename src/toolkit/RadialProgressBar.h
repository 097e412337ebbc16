// A ring that fills clockwise from 12 o'clock, with the percentage written in it.
#pragma once

#include "platform/ui/Label.h"
#include "toolkit/EllipseMesh.h"

namespace Poker {

// Layout attributes: "progress" (0), "progress-color" and "track-color" (black), "border-size" (0, so set it). A style
// sheet's "--progress-color" and "--track-color" take the place of the two colours.
class RadialProgressBar : public UI::Element {
 public:
  RadialProgressBar();

  // In percent. It is kept as given, and shown within 0 and 100.
  float progress() const { return _progress; }
  void setProgress(float progress);
  UI::Color trackColor() const { return _trackColor; }
  void setTrackColor(UI::Color color);
  UI::Color progressColor() const { return _progressColor; }
  void setProgressColor(UI::Color color);
  // The ring's thickness, in whole percent of the smaller radius.
  float borderSize() const { return _borderSize; }
  void setBorderSize(float size);

  void UpdateCustomStyles();
  void DrawMeshes(UI::Painter& painter);

  void ApplyAttributes(const UI::Attributes& attributes) override;
  void DrawContent(UI::Painter& painter) override { DrawMeshes(painter); }

 private:
  static constexpr int k_NumSteps = 100;

  EllipseMesh _trackMesh{k_NumSteps};
  EllipseMesh _progressMesh{k_NumSteps};
  UI::Label& _label;
  float _progress = 0;
  float _borderSize = 0;
  UI::Color _trackColor;
  UI::Color _progressColor;
};

}  // namespace Poker
