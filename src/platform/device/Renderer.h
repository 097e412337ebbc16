// Turns a draw list into a frame of triangles for one viewport, and keeps the textures that this takes.
#pragma once

#include "platform/device/BitmapCache.h"
#include "platform/device/Frame.h"
#include "platform/device/GlyphAtlas.h"
#include "platform/device/Viewport.h"

namespace Poker::UI {
class DrawList;
}

namespace Poker::Device {

class AssetResources;

class Renderer {
 public:
  explicit Renderer(AssetResources& resources) : _resources(resources) {}

  // Replaces the contents of `frame`, reusing its storage.
  void Render(const UI::DrawList& list, const Viewport& viewport, Frame& frame);

  // The finished picture, with no window or GPU.
  Bitmap RenderToBitmap(const UI::DrawList& list, const Viewport& viewport);

 private:
  AssetResources& _resources;
  GlyphAtlas _glyphs;
  BitmapCache _bitmaps{0};
};

}  // namespace Poker::Device
