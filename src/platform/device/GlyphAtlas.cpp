#include "platform/device/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Poker::Device {
namespace {

constexpr int kPageSize = 512;
// A page takes 1 MB. In the default window the menu's and a table's characters fit in one, and the second fills over
// minutes at a table with the sizes that its labels pass through as they zoom in: two keep the atlas from growing by
// more than 1 MB. A larger canvas draws larger characters, which need as many more pages, or the atlas would start over
// in every frame.
constexpr float kDefaultCanvasArea = 450.0F * 800.0F;
constexpr int kPagesInTheDefaultWindow = 2;
constexpr int kMostPagesAtAll = 12;
// A clear rim round each glyph keeps its edges soft when it is turned or scaled.
constexpr int kRim = 1;

UI::Rect ToRect(int x, int y, int width, int height, float scale) {
  const auto scaled = [scale](int value) { return static_cast<float>(value) * scale; };
  return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

}  // namespace

const Glyph& GlyphAtlas::Get(Typeface& typeface, char32_t character, int size, int phase) {
  const std::tuple key{&typeface, character, size, phase};
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
  Glyph glyph = Pack(typeface.Render(character, size, phase));
  return _glyphs.emplace(key, std::move(glyph)).first->second;
}

Glyph GlyphAtlas::Pack(const GlyphCoverage& coverage) {
  const int width = coverage.width + 2 * kRim;
  const int height = coverage.height + 2 * kRim;
  if (coverage.values.empty() || width > kPageSize || height > kPageSize) return {};
  if (_shelfX + width > kPageSize) {
    _shelfY += _shelfHeight;
    _shelfX = _shelfHeight = 0;
  }
  if (!_page || _shelfY + height > kPageSize) StartPage();

  constexpr Pixel kEveryChannel = 0x01010101;
  auto value = coverage.values.begin();
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x)
      _page->At(_shelfX + kRim + x, _shelfY + kRim + y) = *value++ * kEveryChannel;
  }
  ++_page->revision;

  Glyph glyph{_page, ToRect(coverage.left - kRim, coverage.top - kRim, width, height, 1),
              ToRect(_shelfX, _shelfY, width, height, 1.0F / kPageSize)};
  _shelfX += width;
  _shelfHeight = std::max(_shelfHeight, height);
  return glyph;
}

void GlyphAtlas::SetCanvasArea(float pixels) {
  const auto pages = static_cast<int>(std::lround(kPagesInTheDefaultWindow * pixels / kDefaultCanvasArea));
  _mostPages = std::clamp(pages, kPagesInTheDefaultWindow, kMostPagesAtAll);
}

// When the pages run out the atlas starts over. A frame that uses the old pages keeps them alive.
void GlyphAtlas::StartPage() {
  if (_pageCount >= _mostPages) {
    _glyphs.clear();
    _pageCount = 0;
    ++_restarts;
  }
  ++_pageCount;
  _page = std::make_shared<Bitmap>(kPageSize, kPageSize);
  _shelfX = _shelfY = _shelfHeight = 0;
}

}  // namespace Poker::Device
