// One font file: its measurements, which hold at every size, and the shapes of its characters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/Resources.h"

namespace Poker::Device {

// How much of each pixel a character covers, from 0 to 255, row by row.
struct GlyphCoverage {
  int left = 0;  // The first column, from the pen.
  int top = 0;   // The first row, from the baseline; negative above it.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

class Typeface {
 public:
  // Sizes and pen positions are given in these parts of a pixel.
  static constexpr int kSubpixels = 4;

  // Throws when the file is not a readable font.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  // The measurements are in ems.
  UI::LineMetrics metrics() const { return _metrics; }
  float Advance(char32_t character);
  float Kerning(char32_t previous, char32_t character);

  // `character` at an em size of `size` subpixels, with the pen `phase` subpixels into its pixel.
  GlyphCoverage Render(char32_t character, int size, int phase);

 private:
  struct Fonts;

  std::unique_ptr<Fonts> _fonts;
  UI::LineMetrics _metrics;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace Poker::Device
