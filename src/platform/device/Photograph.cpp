/*
 * Records the panel's drawing at canvas size as a list, then rasterises that list once the panel
 * has its own size back.
 */
#include "platform/device/Photograph.h"

#include "platform/device/AssetResources.h"
#include "platform/device/Renderer.h"
#include "platform/ui/Panel.h"

namespace Poker::Device {

Bitmap Photograph(UI::Panel& panel, PixelSize screen) {
  // The cast to a reference throws std::bad_cast for other resources, before the panel is resized.
  Renderer renderer(dynamic_cast<AssetResources&>(panel.resources()));
  const Viewport viewport(screen);
  const UI::Vec2 ownSize = panel.size();
  UI::DrawList list;
  panel.setSize(viewport.canvasSize());
  panel.Update();
  panel.Paint(list);
  panel.setSize(ownSize);
  panel.Update();
  return renderer.RenderToBitmap(list, viewport);
}

}  // namespace Poker::Device
