// Turns a draw list into a frame of triangles for one viewport, and keeps the textures that this takes.
#pragma once

#include <vector>

#include "platform/device/BitmapCache.h"
#include "platform/device/Frame.h"
#include "platform/device/GlyphAtlas.h"
#include "platform/device/Viewport.h"
#include "platform/ui/DrawList.h"

namespace Poker::Device {

class AssetResources;
struct PaintContext;

class Renderer {
 public:
  explicit Renderer(AssetResources& resources) : _resources(resources) {}

  // Replaces the contents of `frame`, reusing its storage. `before`, if given, is the list that `frame` was last made
  // from by this renderer: the shapes that both lists hold alike, under the same clips, then keep their triangles, and
  // `frame.changes` holds only where the two pictures differ.
  void Render(const UI::DrawList& list, const Viewport& viewport, Frame& frame, const UI::DrawList* before = nullptr);

  // The finished picture, with no window or GPU.
  Bitmap RenderToBitmap(const UI::DrawList& list, const Viewport& viewport);

 private:
  using Commands = std::vector<UI::DrawCommand>;

  void RenderAll(const Commands& commands, const Viewport& viewport, Frame& frame);
  void RenderChanges(const Commands& now, const Commands& before, const Viewport& viewport, Frame& frame);
  static Piece Paint(const UI::DrawCommand& command, const PaintContext& context, Frame& frame);

  AssetResources& _resources;
  GlyphAtlas _glyphs;
  BitmapCache _bitmaps{0};
  Frame _changed;  // The shapes between those that stay, made afresh before they take their place.
};

}  // namespace Poker::Device
