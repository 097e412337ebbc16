/*
 * Draws one line of text as a textured rectangle for each character, taken from the glyph atlas.
 * The pen moves in layout units, by kerning before a character and by its advance and the letter
 * spacing after it, while glyph boxes are in texels and are scaled to units.
 */
#include <algorithm>
#include <utility>

#include "platform/device/AssetResources.h"
#include "platform/device/ShapePainter.h"
#include "platform/runtime/Utf8.h"

namespace Poker::Device {
namespace {

// Above this size in pixels, placing characters on whole pixels no longer shows as uneven spacing.
constexpr float kLargestSubpixelSize = 32;

}  // namespace

void ShapePainter::operator()(const UI::TextShape& text) const {
  const float em = text.font.size;
  // A generous bound that needs no measuring: two ems and twice the spacing for each byte, so
  // multi-byte characters only widen it.
  const float reach = em + (em + std::abs(text.letterSpacing)) * 2 * static_cast<float>(text.text.size());
  if (text.color.a <= 0 || !IsVisible({text.origin.x - em, text.origin.y - 2 * em, reach, 3 * em})) return;

  // Text that is being scaled takes the nearest whole size, so that an animation does not flood the atlas.
  const float pixelSize = em * std::max(_pixelsPerUnit.x, _pixelsPerUnit.y);
  const float drawnSize = std::clamp(_isAligned ? pixelSize : std::round(pixelSize), 1.0F, GlyphAtlas::kLargestSize);
  const auto subpixelSize = static_cast<int>(std::lround(drawnSize * Typeface::kSubpixels));
  const bool isPixelForPixel = _isAligned && drawnSize == pixelSize;
  // A rounded size is stretched back to the true one: 22.6 pixels are drawn at 23, and 23 texels
  // then span exactly one em.
  const float unitsPerTexel = isPixelForPixel ? 1 / _pixelsPerUnit.x : em / drawnSize;

  Typeface& typeface = _context.resources.typeface(text.font);
  UI::Vec2 pen = text.origin;
  char32_t previous = 0;
  for (std::size_t position = 0; position < text.text.size();) {
    const char32_t character = Utf8::Decode(text.text, position);
    pen.x += typeface.Kerning(std::exchange(previous, character), character) * em;
    UI::Vec2 origin = Snap(pen);
    int phase = 0;
    if (isPixelForPixel && pixelSize <= kLargestSubpixelSize) {
      phase = static_cast<int>(std::lround((pen.x - origin.x) / unitsPerTexel * Typeface::kSubpixels));
      // The atlas takes phases from 0 up. A pen a quarter pixel left of the snapped origin gives
      // -1, which becomes phase 3 in the pixel before.
      if (phase < 0) {
        phase += Typeface::kSubpixels;
        origin.x -= unitsPerTexel;
      }
    }
    if (const Glyph& glyph = _context.glyphs.Get(typeface, character, subpixelSize, phase); glyph.page) {
      const UI::Rect box = (UI::Transform::Translation(origin) * UI::Transform::Scaling({unitsPerTexel, unitsPerTexel}))
                               .Bounds(glyph.box);
      FillRect(box, {text.color, glyph.page, Mapping(box, glyph.source)});
    }
    pen.x += typeface.Advance(character) * em + text.letterSpacing;
  }
}

}  // namespace Poker::Device
