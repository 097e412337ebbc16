// A text measured in its fonts, ready to be broken into lines for any width and drawn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/ui/Painter.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Style.h"

namespace Poker::UI {

class TextLayout {
 public:
  // Holds as long as the properties of `style` that shape text stay the same.
  TextLayout(const std::vector<TextSpan>& spans, const Style& style, Resources& resources);

  // An empty text is one line high. A short word is not broken, so the answer may be wider than `maxWidth`.
  Vec2 Measure(float maxWidth) const;
  float WidthOfFirst(std::size_t characters) const { return MakeLine(0, std::min(characters, _glyphs.size())).width; }

  // Draws into `box` with the alignment, colour and shadows of `style`.
  void Draw(const Rect& box, const Style& style, Painter& painter);

 private:
  struct Face {
    Font font;
    LineMetrics metrics;  // With the line height worked in.
    TextFormat format;
  };
  struct Glyph {
    char32_t character = 0;
    float advance = 0;
    std::size_t face = 0;
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    LineMetrics metrics;
    bool shortened = false;  // An ellipsis follows, and is counted in the width.
  };
  // The glyphs of one line that share a face.
  struct Run {
    std::string text;
    Vec2 origin;  // From the start of its line and the top of the text.
    float width = 0;
    float lineWidth = 0;
    std::size_t face = 0;
  };

  std::vector<Line> BreakLines(float maxWidth) const;
  std::size_t FindBreak(std::size_t begin, float maxWidth) const;
  Line MakeLine(std::size_t begin, std::size_t end) const;
  void Shorten(Line& line, float maxWidth) const;
  void BuildRuns(float width);
  void DrawRuns(const Rect& box, const Style& style, const Shadow* shadow, Painter& painter) const;

  std::vector<Face> _faces;  // The first is the label's own.
  std::vector<Glyph> _glyphs;
  float _ellipsisWidth;
  bool _wraps;
  bool _shortens;

  std::optional<float> _runsWidth;
  std::vector<Run> _runs;
  float _runsHeight = 0;
};

}  // namespace Poker::UI
