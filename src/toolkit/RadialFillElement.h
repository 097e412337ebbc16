// Shows a value from 0 to 1 as a clock wipe over its box: at most three triangles that overhang the box, clipped to it.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/ui/Element.h"

namespace Poker {

// It shows nothing until `ApplyAttributes` has built its tree, from "value" (1), "width" and "height" (20),
// "fill-color" (white), "overlay-image-path", "overlay-image-scale" (1), "angle-offset" (0) and "fill-direction"
// (Clockwise). Round its part "radial-boundary" to make it a pie.
class RadialFillElement : public UI::Element {
 public:
  enum class FillDirection { Clockwise, AntiClockwise };

  RadialFillElement();

  // Reading clamps what is stored to the range. In a panel, a change sends `UI::ChangeEvent<float>`.
  float value();
  void setValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  float overlayImageScale() const;
  void setOverlayImageScale(float scale) { _overlayImageScale = scale; }
  float radius() const;

  Element& radialFill() const { return *_radialFill; }
  Element& overlayImage() const { return *_overlayImage; }

  // The triangles of the fill as it stands.
  UI::MeshShape FillMesh() const;
  // Repaints the fill, so that it picks up the fields below.
  void AngleUpdate() { _radialFill->Repaint(); }

  void ApplyAttributes(const UI::Attributes& attributes) override;

  // The fill picks these up at its next repaint; the boxes, the turn and the overlay are set once.
  float width = 0;
  float height = 0;
  UI::Color fillColor;
  float angleOffset = 0;  // In degrees, clockwise: where the fill starts.
  std::string overlayImagePath;
  FillDirection fillDirection = FillDirection::Clockwise;

 private:
  void BuildTree();

  float _value = std::numeric_limits<float>::quiet_NaN();
  float _overlayImageScale = 0;
  std::unique_ptr<Element> _boundary;  // Holds the two parts until the tree is built.
  Element* _radialFill;
  Element* _overlayImage;
};

}  // namespace Poker
