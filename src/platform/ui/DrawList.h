// One frame of the UI as a list of shapes, back to front. The UI layer fills it and the device layer turns it into
// pixels. Shapes are given in their own coordinates; a command's transform takes them to the panel's layout units.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Resources.h"

namespace Poker::UI {

struct GradientStop {
  float position = 0;  // From 0 to 1, ascending.
  Color color{};

  bool operator==(const GradientStop&) const = default;
};

// A fill that changes colour across its box.
struct Gradient {
  enum class Kind : std::uint8_t { None, Linear, Radial };
  static constexpr std::size_t kMaxStops = 6;

  Kind kind = Kind::None;
  float angle = 180;        // Linear: the direction in degrees, 0 upward and 90 to the right, from corner to corner.
  Vec2 center{0.5F, 0.5F};  // Radial: in fractions of the box.
  Vec2 radius{0.5F, 0.5F};  // Radial: where position 1 lies, in fractions of the box.
  std::array<GradientStop, kMaxStops> stops{};
  std::size_t stopCount = 0;

  bool operator==(const Gradient&) const = default;
};

// A rounded box: `color`, then `gradient` over it, then the border, which lies inside `rect`.
struct BoxShape {
  Rect rect{};
  CornerRadii radii{};
  Color color{};
  Gradient gradient{};
  Edges borderWidths{};
  Color borderColor{};

  bool operator==(const BoxShape&) const = default;
};

// A filled rounded box whose edge fades out from `blur` inside `rect` to `blur` outside it. Offset and spread are
// already part of `rect`.
struct ShadowShape {
  Rect rect{};
  CornerRadii radii{};
  float blur = 0;
  Color color{};

  bool operator==(const ShadowShape&) const = default;
};

// The `source` part of an image stretched over `rect`.
struct ImageShape {
  Rect rect{};
  ImageId image = ImageId::None;
  Color tint = Color::White();
  Rect source{0, 0, 1, 1};  // In fractions of the image.
  CornerRadii radii{};      // Rounds `rect`; not applied to a sliced image.
  Edges slices{};           // Nine-slice margins in the image's natural units; all zero for a plain image.
  float sliceScale = 1;     // Layout units for each natural unit of the margins.

  bool operator==(const ImageShape&) const = default;
};

// A run of UTF-8 text on one line, in one font and colour.
struct TextShape {
  Vec2 origin{};  // The left end of the baseline.
  std::string text{};
  Font font{};
  Color color = Color::White();
  float letterSpacing = 0;

  bool operator==(const TextShape&) const = default;
};

struct Vertex {
  Vec2 position{};
  Color color = Color::White();
  Vec2 uv{};  // In fractions of the image, from its top left.

  bool operator==(const Vertex&) const = default;
};

// Triangles of either winding. Edges that belong to only one triangle are anti-aliased, so neighbours must share
// their vertices.
struct MeshShape {
  std::vector<Vertex> vertices{};
  std::vector<std::uint16_t> indices{};
  ImageId image = ImageId::None;

  bool operator==(const MeshShape&) const = default;
};

// Confines the commands up to the matching `EndClip` to a rounded box, within any clip already in force.
struct BeginClip {
  Rect rect{};
  CornerRadii radii{};

  bool operator==(const BeginClip&) const = default;
};

struct EndClip {
  bool operator==(const EndClip&) const = default;
};

using Shape = std::variant<BoxShape, ShadowShape, ImageShape, TextShape, MeshShape, BeginClip, EndClip>;

struct DrawCommand {
  Shape shape;
  Transform transform{};
  float opacity = 1;

  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  // Empties the list but keeps its storage for the next frame.
  void Clear() { _commands.clear(); }

  void Add(Shape shape, const Transform& transform = {}, float opacity = 1) {
    _commands.push_back({std::move(shape), transform, opacity});
  }
  void PushClip(const Rect& rect, const CornerRadii& radii, const Transform& transform) {
    Add(BeginClip{rect, radii}, transform);
  }
  void PopClip() { Add(EndClip{}); }

  const std::vector<DrawCommand>& commands() const { return _commands; }

  bool operator==(const DrawList&) const = default;

 private:
  std::vector<DrawCommand> _commands;
};

}  // namespace Poker::UI
