#include "platform/device/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/device/Sdl.h"
#include "platform/runtime/Utf8.h"

namespace Poker::Device {
namespace {

using Font = Owned<TTF_Font, TTF_CloseFont>;

// SDL_ttf measures in whole pixels; at this size they are as fine as the font's own grid.
constexpr int kMeasuringSize = 2048;

float ToEms(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

int FloorDivide(int value, int divisor) { return (value - (value < 0 ? divisor - 1 : 0)) / divisor; }

struct FontLibrary {
  FontLibrary() {
    if (TTF_Init() != 0) throw SdlError("Cannot start the font library");
  }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

// Unhinted, so that text keeps the same proportions at every resolution.
Font Open(const std::filesystem::path& file) {
  Font font(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (!font) throw SdlError("Cannot open the font " + file.string());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

// Measured between two wide spaces, which do not kern and keep overhanging ink out of the result.
int ShapedWidth(TTF_Font* font, const std::u32string& characters) {
  constexpr char32_t kEmSpace = 0x2003;
  std::string text;
  for (const char32_t character : kEmSpace + characters + kEmSpace) Utf8::Append(text, character);
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

}  // namespace

struct Typeface::Fonts {
  explicit Fonts(const std::filesystem::path& file) : measuring(Open(file)), drawing(Open(file)) {}

  // Shaping is slow, and every pair that is kerned asks again for its two characters alone.
  int WidthOf(const std::u32string& text) {
    if (text.size() > 1) return ShapedWidth(measuring.get(), text);
    const auto [entry, isNew] = singleWidths.try_emplace(text);
    if (isNew) entry->second = ShapedWidth(measuring.get(), text);
    return entry->second;
  }

  FontLibrary library;
  Font measuring;
  Font drawing;
  int drawingSize = kMeasuringSize;
  std::map<std::u32string, int> singleWidths;
};

Typeface::Typeface(const std::filesystem::path& file)
    : _fonts(std::make_unique<Fonts>(file)),
      _metrics{ToEms(TTF_FontAscent(_fonts->measuring.get())), ToEms(-TTF_FontDescent(_fonts->measuring.get()))} {}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = _advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(_fonts->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = ToEms(advance);
  }
  return entry->second;
}

float Typeface::Kerning(char32_t previous, char32_t character) {
  if (previous == 0) return 0;
  const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{previous} << 32 | character);
  if (isNew) {
    // SDL_ttf's kerning query reads only the old kind of table, which Inter lacks; its text shaping reads the new.
    const auto width = [this](const std::u32string& text) { return _fonts->WidthOf(text); };
    const float kerning = ToEms(width({previous, character}) - width({previous}) - width({character}) + width({}));
    // More than this is a ligature, such as the arrow for "->", and characters are drawn one by one.
    constexpr float kLargestKerning = 0.14F;
    entry->second = std::abs(kerning) <= kLargestKerning ? kerning : 0;
  }
  return entry->second;
}

// The character is drawn with one pixel for each subpixel and then averaged down.
GlyphCoverage Typeface::Render(char32_t character, int size, int phase) {
  TTF_Font* font = _fonts->drawing.get();
  if (std::exchange(_fonts->drawingSize, size) != size) TTF_SetFontSize(font, size);
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, nullptr) != 0 || maxY <= minY) return {};
  // The palette of a shaded surface runs evenly from background to foreground, so its bytes are the coverage.
  const Surface fine(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!fine) return {};
  const int penColumn = std::max(0, -minX);
  const int baselineRow = std::max(TTF_FontAscent(font), maxY);

  GlyphCoverage glyph;
  glyph.left = FloorDivide(minX + phase, kSubpixels);
  glyph.top = FloorDivide(-maxY, kSubpixels);
  glyph.width = FloorDivide(maxX + phase - 1, kSubpixels) + 1 - glyph.left;
  glyph.height = FloorDivide(-minY - 1, kSubpixels) + 1 - glyph.top;
  std::vector<int> sums(static_cast<std::size_t>(glyph.width) * glyph.height);
  for (int y = -maxY; y < std::min(-minY, fine->h - baselineRow); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(fine->pixels) + (y + baselineRow) * fine->pitch;
    const int rowStart = (FloorDivide(y, kSubpixels) - glyph.top) * glyph.width;
    for (int x = minX; x < std::min(maxX, fine->w - penColumn); ++x) {
      sums[rowStart + FloorDivide(x + phase, kSubpixels) - glyph.left] += row[x + penColumn];
    }
  }
  for (const int sum : sums) glyph.values.push_back(static_cast<std::uint8_t>(sum / (kSubpixels * kSubpixels)));
  return glyph;
}

}  // namespace Poker::Device
