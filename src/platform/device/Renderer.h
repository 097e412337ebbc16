// Turns a draw list into a frame of triangles for one viewport, and keeps the textures that this takes.
#pragma once

#include <limits>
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
  // The same, where `frame` was last made from `list` as it stood when it was last settled: only what the list has
  // changed since is made again.
  void Update(const UI::DrawList& list, const Viewport& viewport, Frame& frame);

  // The finished picture, with no window or GPU.
  Bitmap RenderToBitmap(const UI::DrawList& list, const Viewport& viewport);

 private:
  using Commands = std::vector<UI::DrawCommand>;

  // Makes `frame` from `now`: by `makeChanges` where it was made from a list of `beforeSize` commands, and afresh
  // otherwise, as when there was none (`kNoList`).
  static constexpr std::size_t kNoList = std::numeric_limits<std::size_t>::max();
  template <class MakeChanges>
  void Redraw(const Commands& now, const Viewport& viewport, Frame& frame, std::size_t beforeSize,
              MakeChanges makeChanges);
  void RenderAll(const Commands& commands, const Viewport& viewport, Frame& frame);
  void RenderChanges(const Commands& now, const Commands& before, const Viewport& viewport, Frame& frame);
  void RenderEdit(const Commands& now, const UI::DrawList::Edit& edit, const Viewport& viewport, Frame& frame);
  // Makes again the commands of `now` from `first` up to `endNow`, in place of the pieces of those of `before` up to
  // `endBefore`; `before(i)` is command i of the list before, which is that of `now` outside the stretch.
  template <class Before>
  void RenderStretch(const Commands& now, std::size_t first, std::size_t endNow, std::size_t endBefore, Before before,
                     const Viewport& viewport, Frame& frame);
  static Piece Paint(const UI::DrawCommand& command, const PaintContext& context, Frame& frame);

  AssetResources& _resources;
  GlyphAtlas _glyphs;
  BitmapCache _bitmaps{0};
  Frame _changed;  // The shapes between those that stay, made afresh before they take their place.
};

}  // namespace Poker::Device
