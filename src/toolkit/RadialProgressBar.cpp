/*
 * Draws a full track ring and over it the part of a second ring that stands for the progress. Size
 * and thickness reach the meshes only in `DrawMeshes`, which rebuilds them when needed; colours
 * reach them through the setters or through `UpdateCustomStyles` when the style sheet is resolved.
 * The label is written by `setProgress`.
 */
#include "toolkit/RadialProgressBar.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Painter.h"
#include "toolkit/ResourceUrls.h"

namespace Poker {
namespace {

constexpr auto s_TrackColor = "--track-color";
constexpr auto s_ProgressColor = "--progress-color";

// A NaN fails the comparison and comes out as 0.
float WithinPercent(float value) { return value > 0 ? std::min(value, 100.0F) : 0; }

}  // namespace

RadialProgressBar::RadialProgressBar() : Element({}, "radial-progress"), _label(EmplacePart<UI::Label>()) {
  AddStyleSheet(ResourceUrls::kProgressBarStyle);
  _label.AddClass("radial-progress__label");
  On<UI::CustomStyleResolvedEvent>([this] { UpdateCustomStyles(); });
  setProgress(0);
}

void RadialProgressBar::setProgress(float progress) {
  _progress = progress;
  // The label rounds while the ring cuts off: 45.6 reads "46%" but draws 45 steps.
  _label.setText(fmt::format("{}%", std::lrint(WithinPercent(progress))));
  Repaint();
}

// Does not repaint by itself; the colour shows at the next repaint.
void RadialProgressBar::setTrackColor(UI::Color color) {
  _trackColor = color;
  _trackMesh.setColor(color);
}

void RadialProgressBar::setProgressColor(UI::Color color) {
  _progressColor = color;
  _progressMesh.setColor(color);
}

void RadialProgressBar::setBorderSize(float size) { _borderSize = std::nearbyint(WithinPercent(size)); }

void RadialProgressBar::UpdateCustomStyles() {
  // The sheet's colours go to the meshes alone, so `progressColor` and `trackColor` still return
  // what the setters were given.
  if (const auto color = CustomColor(s_ProgressColor)) _progressMesh.setColor(*color);
  if (const auto color = CustomColor(s_TrackColor)) _trackMesh.setColor(*color);
  if (_progressMesh.isDirty() || _trackMesh.isDirty()) Repaint();
}

void RadialProgressBar::ApplyAttributes(const UI::Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  setProgress(attributes.GetFloat("progress", 0));
  setProgressColor(attributes.GetColor("progress-color", UI::Color::Black()));
  setTrackColor(attributes.GetColor("track-color", UI::Color::Black()));
  setBorderSize(attributes.GetFloat("border-size", 0));
}

void RadialProgressBar::DrawMeshes(UI::Painter& painter) {
  constexpr float kSmallestRadius = 2;
  const UI::Vec2 radius = contentRect().size() / 2;
  if (radius.x < kSmallestRadius || radius.y < kSmallestRadius) return;

  const auto draw = [&](EllipseMesh& mesh, int steps) {
    mesh.setWidth(radius.x);
    mesh.setHeight(radius.y);
    // With radii of 50 and 30 and a border size of 10, the ring is 3 thick.
    mesh.setBorderSize(std::min(radius.x, radius.y) * _borderSize / 100);
    mesh.UpdateMesh();
    // Comes after the update, so that an empty ring also ends up clean and does not cause a
    // repaint in `UpdateCustomStyles`.
    if (steps == 0) return;
    const auto first = mesh.indices().begin();
    // The indices run clockwise from the top, so 45 steps take the first 270 of 600.
    painter.Draw(UI::MeshShape{mesh.vertices(), {first, first + steps * EllipseMesh::kIndicesPerStep}});
  };
  // The track goes first, because the progress has to lie on top of it.
  draw(_trackMesh, k_NumSteps);
  draw(_progressMesh, static_cast<int>(WithinPercent(_progress)));
}

}  // namespace Poker
