// Packs rendered characters into a few large textures, so that a line of text is one batch of quads.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/device/Bitmap.h"
#include "platform/device/Typeface.h"

namespace Poker::Device {

struct Glyph {
  std::shared_ptr<const Bitmap> page;  // None for a character that leaves no ink.
  UI::Rect box{};                      // In pixels, from the pen on the baseline.
  UI::Rect source{};                   // In fractions of the page.
};

class GlyphAtlas {
 public:
  // The largest em size in pixels; larger text is magnified.
  static constexpr float kLargestSize = 256;

  // `size` and `phase` are those of `Typeface::Render`. The result is valid until the next call.
  const Glyph& Get(Typeface& typeface, char32_t character, int size, int phase);
  // How often the atlas has run out of pages and started over.
  int restarts() const { return _restarts; }
  // Characters grow with the canvas, and so does the room that they need: two pages in the default window.
  void SetCanvasArea(float pixels);

 private:
  Glyph Pack(const GlyphCoverage& coverage);
  void StartPage();

  std::map<std::tuple<const Typeface*, char32_t, int, int>, Glyph> _glyphs;
  std::shared_ptr<Bitmap> _page;
  int _pageCount = 0;
  int _mostPages = 2;
  int _restarts = 0;
  // Glyphs stand side by side on shelves; this is the free end of the latest shelf.
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
};

}  // namespace Poker::Device
