/*
 * Draws the fill as a fan of triangles round the centre of the box. `FillPart` asks its owner for
 * `FillMesh` when it paints, so a new value needs only a repaint. The parts are created in the
 * constructor but join the element in `BuildTree`, which `ApplyAttributes` calls once it has read
 * the fields.
 */
#include "toolkit/RadialFillElement.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Painter.h"

namespace Poker {
namespace {

// A sector must stay below 180 degrees, or its triangle would no longer cover it. At 120 degrees
// the far side runs at half of `reach` from the centre: in a box of 20 by 20 that is 20, while the
// corners are only 14.1 away.
constexpr float kSectorDegrees = 120;
constexpr float kFullCircle = 360;

class FillPart final : public UI::Element {
 public:
  // Only the reference is kept here, because the owner is still being constructed at this point.
  explicit FillPart(const RadialFillElement& owner) : Element("radial-fill"), _owner(owner) {}

  void DrawContent(UI::Painter& painter) override { painter.Draw(_owner.FillMesh()); }

 private:
  const RadialFillElement& _owner;
};

}  // namespace

RadialFillElement::RadialFillElement()
    : _boundary(std::make_unique<Element>("radial-boundary")),
      _radialFill(&_boundary->Emplace<FillPart>(*this)),
      _overlayImage(&_radialFill->Emplace("overlay-image")) {}

// Not const, because the clamped value is written back.
float RadialFillElement::value() {
  _value = std::clamp(_value, 0.0F, 1.0F);
  return _value;
}

void RadialFillElement::setValue(float newValue) {
  // The stored value starts as NaN, so the first number set counts as a change, even 0. The second
  // test keeps NaN after NaN from counting as one.
  if (newValue == _value || (std::isnan(newValue) && std::isnan(_value))) return;
  // Filled in before the store, which overwrites the previous value.
  UI::ChangeEvent<float> change{.previousValue = _value, .newValue = newValue};
  SetValueWithoutNotify(newValue);
  if (panel() != nullptr) Send(change);
}

void RadialFillElement::SetValueWithoutNotify(float newValue) {
  _value = newValue;
  AngleUpdate();
}

float RadialFillElement::overlayImageScale() const { return std::clamp(_overlayImageScale, 0.0F, 1.0F); }

float RadialFillElement::radius() const { return std::max(width, height) / 2; }

UI::MeshShape RadialFillElement::FillMesh() const {
  // A NaN fails the comparison and gives an empty fill.
  const float sweep = _value > 0 ? std::min(_value, 1.0F) * kFullCircle : 0;
  const bool clockwise = fillDirection == FillDirection::Clockwise;
  const UI::Vec2 center{width / 2, height / 2};
  // At this distance even the far side of a whole sector passes outside the box.
  const float reach = 2 * std::max(width, height);

  UI::MeshShape mesh{.vertices = {{center, fillColor}}};
  const auto addPoint = [&](float degrees) {
    const float angle = UI::Radians(clockwise ? degrees : -degrees);
    mesh.vertices.push_back({center + UI::Vec2{std::sin(angle), -std::cos(angle)} * reach, fillColor});
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
  };
  const std::uint16_t top = addPoint(0);
  std::uint16_t from = top;
  float covered = 0;
  // A value of 0.75 sweeps 270 degrees and puts points at 120, 240 and 270, which makes three
  // triangles. A value of 0 still passes once and adds a triangle without area.
  do {
    covered = std::min(sweep, covered + kSectorDegrees);
    // A full circle closes on the first point instead of adding a second one in the same place.
    const std::uint16_t to = covered < kFullCircle ? addPoint(covered) : top;
    // Anticlockwise points are mirrored, which would reverse the winding; swapping the two corners
    // keeps it the same for both directions.
    mesh.indices.insert(mesh.indices.end(), {0, clockwise ? from : to, clockwise ? to : from});
    from = to;
  } while (covered < sweep);
  return mesh;
}

void RadialFillElement::ApplyAttributes(const UI::Attributes& attributes) {
  using enum FillDirection;
  constexpr float kDefaultSize = 20;
  Element::ApplyAttributes(attributes);
  setValue(attributes.GetFloat("value", 1));
  width = attributes.GetFloat("width", kDefaultSize);
  height = attributes.GetFloat("height", kDefaultSize);
  fillColor = attributes.GetColor("fill-color", UI::Color::White());
  overlayImagePath = attributes.GetString("overlay-image-path");
  setOverlayImageScale(attributes.GetFloat("overlay-image-scale", 1));
  angleOffset = attributes.GetFloat("angle-offset", 0);
  fillDirection =
      attributes.GetEnum("fill-direction", Clockwise, {{"Clockwise", Clockwise}, {"AntiClockwise", AntiClockwise}});
  BuildTree();
}

void RadialFillElement::BuildTree() {
  // Happens on the first call only. Later calls just restyle the parts, which is why the boundary
  // is then reached as the parent of `_radialFill`.
  if (_boundary) AddPart(std::move(_boundary));
  style().setSize(width, height);
  _radialFill->parent()->style().setSize(width, height).setOverflow(UI::Overflow::Hidden);
  // Turning the whole part moves the start of the fill. The overlay is its child and would turn
  // with it, so it is turned back by the same angle.
  _radialFill->style().setFlexGrow(1).setRotate(angleOffset);
  _overlayImage->style()
      .setFlexGrow(1)
      .setScale({overlayImageScale(), overlayImageScale()})
      .setRotate(-angleOffset)
      .setBackgroundImage(overlayImagePath);
}

}  // namespace Poker
