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

// A list is either painted afresh (`Clear`, then `Add`) or edited in place (`Replace`), and remembers how it changed
// since it was last `Settle`d, so that whoever draws it can redraw only what changed.
class DrawList {
 public:
  // Commands that `Replace` put in place of as many others: where, and the ones that they replaced.
  struct Edit {
    std::size_t first = 0;
    std::vector<DrawCommand> replaced;
  };

  DrawList() = default;
  DrawList(const DrawList& other) : _commands(other._commands) {}
  DrawList(DrawList&& other) noexcept : _commands(std::move(other._commands)) { ++other._version; }
  DrawList& operator=(const DrawList& other);
  DrawList& operator=(DrawList&& other) noexcept;
  ~DrawList() = default;

  // Empties the list for painting it afresh, but keeps its storage for the next frame. What it held when it was last
  // settled stays as `before`.
  void Clear();

  void Add(Shape shape, const Transform& transform = {}, float opacity = 1) {
    _commands.push_back({std::move(shape), transform, opacity});
    ++_version;
  }
  void PushClip(const Rect& rect, const CornerRadii& radii, const Transform& transform) {
    Add(BeginClip{rect, radii}, transform);
  }
  void PopClip() { Add(EndClip{}); }

  // Puts `commands` in place of as many from `first`, which must lie within the list. `commands` is left empty.
  void Replace(std::size_t first, std::vector<DrawCommand>& commands);

  // The list is drawn as it stands: what it held before and its edits no longer matter.
  void Settle();
  // Since the list was last settled it has been painted afresh, and `before` is what it held then; otherwise it has
  // only been edited, as `edits` tell.
  bool isFresh() const { return _fresh; }
  const std::vector<DrawCommand>& before() const { return _before; }
  const std::vector<Edit>& edits() const { return _edits; }

  const std::vector<DrawCommand>& commands() const { return _commands; }

  // Tells this list's contents from any other list's, and from its own at another time.
  std::uint64_t id() const { return _id; }
  std::uint64_t version() const { return _version; }

  bool operator==(const DrawList& other) const { return _commands == other._commands; }

 private:
  static std::uint64_t NewId();

  std::vector<DrawCommand> _commands;
  std::vector<DrawCommand> _before;
  std::vector<Edit> _edits;
  bool _fresh = true;
  std::uint64_t _id = NewId();
  std::uint64_t _version = 0;
};

}  // namespace Poker::UI
