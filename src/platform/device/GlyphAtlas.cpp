#include "platform/device/GlyphAtlas.h"

#include <algorithm>

namespace Poker::Device {
namespace {

constexpr int kPageSize = 512;
// A page takes 1 MB. The menu's and a table's characters fit in one, and the second fills over minutes at a table with
// the sizes that its labels pass through as they zoom in: two keep the atlas from growing by more than 1 MB.
constexpr int kMostPages = 2;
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

// When the pages run out the atlas starts over. A frame that uses the old pages keeps them alive.
void GlyphAtlas::StartPage() {
  if (_pageCount == kMostPages) {
    _glyphs.clear();
    _pageCount = 0;
    ++_restarts;
  }
  ++_pageCount;
  _page = std::make_shared<Bitmap>(kPageSize, kPageSize);
  _shelfX = _shelfY = _shelfHeight = 0;
}

}  // namespace Poker::Device
