/*
 * Breaks formatted text into lines and paints it. The constructor flattens the spans into glyphs
 * with fixed advances, each pointing to a face that holds its font, metrics and format. `Measure`
 * and `BuildRuns` both break these glyphs with `BreakLines`, so the same width gives the same
 * lines. `Draw` rebuilds the runs when the box has another width and then paints them, shadows
 * before text. Font, spacing and wrapping are settled at construction, while colors and alignment
 * are read at each drawing.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/runtime/Utf8.h"

namespace Poker::UI {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
// Keeps a text that was given exactly its own width from wrapping over a rounding error.
constexpr float kTolerance = 0.05F;
// Amounts and ordinary words overflow in one piece; only something longer is cut in the middle.
constexpr std::size_t kLongestUnbrokenWord = 12;
// In font sizes.
constexpr float kUnderlineDrop = 0.12F;
constexpr float kUnderlineThickness = 0.06F;

bool EndsWord(char32_t character) { return character == ' ' || character == '\n'; }

char32_t Displayed(char32_t character, const Style& style) {
  if (character < ' ' && character != '\n') return ' ';
  // Only the letters a to z are raised; accented letters stay as they are.
  const bool raised = style.textTransform == TextTransform::Uppercase && character >= 'a' && character <= 'z';
  return raised ? character - 'a' + 'A' : character;
}

LineMetrics MetricsOf(Font font, const Style& style, Resources& resources) {
  const LineMetrics natural = resources.Metrics(font);
  // The extra height is split evenly above and below: size 20 with a line height of 1.5 asks for
  // 30, so natural metrics of 24 gain 3 on each side. A small line height makes this negative and
  // pulls the lines together.
  const float leading = style.lineHeight > 0 ? (style.lineHeight * font.size - natural.height()) / 2 : 0;
  return {natural.ascent + leading, natural.descent + leading};
}

// The share of the spare room that comes before the text; both alignments list start, middle and end in that order.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Depends on the enumerators being numbered 0, 1 and 2, which gives 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

// Face 0 is the plain style. Unformatted spans, empty lines and the ellipsis use it.
TextLayout::TextLayout(const std::vector<TextSpan>& spans, const Style& style, Resources& resources)
    : _faces{{style.font(), MetricsOf(style.font(), style, resources), {}}},
      _ellipsisWidth(resources.Advance(style.font(), 0, kEllipsis) + style.letterSpacing),
      _wraps(style.whiteSpace == WhiteSpace::Normal),
      _shortens(style.textOverflow == TextOverflow::Ellipsis) {
  for (const auto& [text, format] : spans) {
    // A span can add bold but not take it away from a bold style.
    const Font font{format.size.value_or(style.fontSize), format.bold || style.font().bold};
    if (format != TextFormat{}) _faces.push_back({font, MetricsOf(font, style, resources), format});
    const std::size_t face = format != TextFormat{} ? _faces.size() - 1 : 0;
    // Starts afresh with each span, so a glyph is not paired with one of another font.
    char32_t previous = 0;
    for (std::size_t position = 0; position < text.size();) {
      const char32_t character = Displayed(Utf8::Decode(text, position), style);
      const bool breaks = character == '\n';
      _glyphs.push_back(
          {character, breaks ? 0 : resources.Advance(font, previous, character) + style.letterSpacing, face});
      previous = breaks ? 0 : character;
    }
  }
}

Vec2 TextLayout::Measure(float maxWidth) const {
  Vec2 size;
  for (const Line& line : BreakLines(maxWidth)) {
    // A shortened line counts as the full width: one cut to 93 of 100 still measures 100.
    size.x = std::max(size.x, line.shortened ? maxWidth : line.width);
    size.y += line.metrics.height();
  }
  return size;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float maxWidth) const {
  std::vector<Line> lines;
  std::size_t begin = 0;
  // Runs at least once, so an empty text still has the height of one line. A break at the very end
  // adds no further line.
  do {
    const std::size_t next = FindBreak(begin, maxWidth);
    std::size_t end = next;
    const bool hardBreak = next < _glyphs.size() && _glyphs[next].character == '\n';
    // Only a wrapped line loses its trailing spaces; before a line break or the end of the text
    // they keep their width.
    const bool wrapped = next < _glyphs.size() && !hardBreak;
    while (wrapped && end > begin && _glyphs[end - 1].character == ' ') --end;
    Line& line = lines.emplace_back(MakeLine(begin, end));
    if (_shortens && line.width > maxWidth + kTolerance) Shorten(line, maxWidth);
    begin = hardBreak ? next + 1 : next;
  } while (begin < _glyphs.size());
  return lines;
}

// Where the line from `begin` stops: at a line break, at the start of a word that does not fit, or at the end.
std::size_t TextLayout::FindBreak(std::size_t begin, float maxWidth) const {
  float width = 0;
  std::size_t wordStart = begin;
  for (std::size_t i = begin; i < _glyphs.size(); ++i) {
    const Glyph& glyph = _glyphs[i];
    if (glyph.character == '\n') return i;
    width += glyph.advance;
    if (glyph.character == ' ') wordStart = i + 1;
    // A space never starts a new line, however far it sticks out. The first glyph is accepted at
    // any width, so each line makes progress.
    if (!_wraps || glyph.character == ' ' || width <= maxWidth + kTolerance || i == begin) continue;
    // With glyphs 10 wide and room for 40, "aa bb" overflows at its last letter and breaks at
    // index 3, before "bb".
    if (wordStart > begin) return wordStart;
    std::size_t wordEnd = i;
    while (wordEnd < _glyphs.size() && !EndsWord(_glyphs[wordEnd].character)) ++wordEnd;
    // The word fills the line from its start. With 12 characters or fewer it runs on past the
    // edge; from 13 it is cut at the glyph that no longer fits.
    if (wordEnd - begin > kLongestUnbrokenWord) return i;
  }
  return _glyphs.size();
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end) const {
  // Starts from the first glyph's face and not from face 0, so a line set wholly in a smaller font
  // can be lower than the plain style.
  Line line{.begin = begin, .end = end, .metrics = _faces[begin < end ? _glyphs[begin].face : 0].metrics};
  for (std::size_t i = begin; i < end; ++i) {
    const LineMetrics& metrics = _faces[_glyphs[i].face].metrics;
    line.metrics = {std::max(line.metrics.ascent, metrics.ascent), std::max(line.metrics.descent, metrics.descent)};
    line.width += _glyphs[i].advance;
  }
  return line;
}

void TextLayout::Shorten(Line& line, float maxWidth) const {
  line.shortened = true;
  line.width += _ellipsisWidth;
  // Also drops spaces, so the ellipsis follows a word directly. Ten glyphs of 10 with an ellipsis
  // of 10 make 110; for a width of 65 five are removed, leaving 60.
  while (line.end > line.begin && (line.width > maxWidth || _glyphs[line.end - 1].character == ' ')) {
    line.width -= _glyphs[--line.end].advance;
  }
}

void TextLayout::BuildRuns(float width) {
  _runsWidth = width;
  _runs.clear();
  _runsHeight = 0;
  for (const Line& line : BreakLines(width)) {
    const std::size_t firstRun = _runs.size();
    // The pen sits on the baseline, which runs of different sizes on a line share.
    Vec2 pen{0, _runsHeight + line.metrics.ascent};
    const auto append = [&](const Glyph& glyph) {
      // The check against `firstRun` keeps a line from continuing the last run of the line above
      // when the face is the same.
      if (_runs.size() == firstRun || _runs.back().face != glyph.face)
        _runs.push_back({{}, pen, 0, line.width, glyph.face});
      Utf8::Append(_runs.back().text, glyph.character);
      _runs.back().width += glyph.advance;
      pen.x += glyph.advance;
    };
    for (std::size_t i = line.begin; i < line.end; ++i) append(_glyphs[i]);
    if (line.shortened) append({kEllipsis, _ellipsisWidth, 0});
    _runsHeight += line.metrics.height();
  }
}

void TextLayout::Draw(const Rect& box, const Style& style, Painter& painter) {
  if (_runsWidth != box.width) BuildRuns(box.width);
  // Goes backwards, so that the shadow listed first is painted over the later ones.
  for (auto shadow = style.textShadow.rbegin(); shadow != style.textShadow.rend(); ++shadow) {
    DrawRuns(box, style, &*shadow, painter);
  }
  DrawRuns(box, style, nullptr, painter);
}

void TextLayout::DrawRuns(const Rect& box, const Style& style, const Shadow* shadow, Painter& painter) const {
  for (const Run& run : _runs) {
    const auto& [font, metrics, format] = _faces[run.face];
    // Uses the width of the line and not of the run, so the runs of a line shift together: a line
    // of 60 centered in 100 moves by 20.
    const Vec2 aligned{(box.width - run.lineWidth) * ShareBefore(style.textAlign),
                       (box.height - _runsHeight) * ShareBefore(style.verticalAlign)};
    const Vec2 origin = box.position() + aligned + run.origin + (shadow ? shadow->offset : Vec2{});
    const Color color = shadow ? shadow->color : format.color.value_or(style.color);
    painter.Draw(TextShape{origin, run.text, font, color, style.letterSpacing});
    if (format.underline) {
      // `origin` is on the baseline, so at size 50 the line lies 6 below it and is 3 thick.
      const Rect rule{origin.x, origin.y + font.size * kUnderlineDrop, run.width, font.size * kUnderlineThickness};
      painter.Draw(BoxShape{.rect = rule, .color = color});
    }
  }
}

}  // namespace Poker::UI
