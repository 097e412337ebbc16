#include "platform/device/Renderer.h"

#include "platform/device/Rasterizer.h"
#include "platform/device/ShapePainter.h"

namespace Poker::Device {
namespace {

constexpr UI::Color kSideBars = UI::Color::Rgb(0x06080f);
constexpr UI::Color kCanvas = UI::Color::Rgb(0x0d1220);
// The texture budget grows with the canvas: 4.3 MB in the default window, which holds a table and a win animation.
constexpr float kTextureBytesPerPixel = 3 * sizeof(Pixel);

}  // namespace

void Renderer::Render(const UI::DrawList& list, const Viewport& viewport, Frame& frame) {
  frame.background = ToPixel(kSideBars);
  FrameBuilder builder(frame, viewport.area());
  const PaintContext context{builder, _resources, _glyphs, _bitmaps, viewport};
  const UI::Vec2 canvas = viewport.canvasSize();
  ShapePainter(context, {}, 1)(UI::BoxShape{.rect = {0, 0, canvas.x, canvas.y}, .color = kCanvas});
  for (const UI::DrawCommand& command : list.commands()) {
    std::visit(ShapePainter(context, command.transform, command.opacity), command.shape);
  }
  _bitmaps.SetBudget(static_cast<std::size_t>(viewport.area().width * viewport.area().height * kTextureBytesPerPixel));
  _bitmaps.EndFrame();
}

Bitmap Renderer::RenderToBitmap(const UI::DrawList& list, const Viewport& viewport) {
  Frame frame;
  Render(list, viewport, frame);
  Bitmap picture(viewport.screen().width, viewport.screen().height);
  Rasterize(frame, {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)}, picture);
  return picture;
}

}  // namespace Poker::Device
