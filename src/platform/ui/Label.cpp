/*
 * Shows a text by way of a shaped layout that is built on demand and kept until it goes stale. A
 * change of text, of tag handling or of text style drops the cached layout and invalidates the
 * element's layout. Measuring and drawing then both go through the same cache, so the first of
 * them to need it pays for shaping.
 */
#include "platform/ui/Label.h"

#include <limits>

#include "platform/ui/ElementState.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextLayout.h"

namespace Poker::UI {

Label::Label(std::string text) : _text(std::move(text)) { AddTypeName("Label"); }

Label::~Label() = default;

void Label::setText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  OnTextStyleChanged();
}

void Label::setRichText(bool richText) {
  if (std::exchange(_richText, richText) != richText) OnTextStyleChanged();
}

Vec2 Label::MeasureText() {
  if (!panel()) return {};
  // Called for its effect, as the result is dropped: shaping reads `state().style`.
  resolvedStyle();
  return ShapedText().Measure(std::numeric_limits<float>::infinity());
}

float Label::WidthOfFirst(std::size_t characters) {
  if (!panel()) return 0;
  resolvedStyle();
  return ShapedText().WidthOfFirst(characters);
}

void Label::ApplyAttributes(const Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  setText(attributes.GetString("text", _text));
  setRichText(attributes.GetBool("rich-text", _richText));
}

Vec2 Label::MeasureContent(float maxWidth) { return ShapedText().Measure(maxWidth); }

void Label::DrawContent(Painter& painter) {
  if (_text.empty()) return;
  const LayoutState& layout = state().layout;
  ShapedText().Draw(Rect{0, 0, layout.rect.width, layout.rect.height}.Inset(layout.insets), state().style, painter);
}

void Label::OnTextStyleChanged() {
  _shaped.reset();
  InvalidateLayout();
}

// Needs a panel whenever the cache is empty, since `panel()` is dereferenced without a check; the
// public measuring methods test for one first.
TextLayout& Label::ShapedText() {
  if (!_shaped) {
    const std::vector<TextSpan> spans = _richText ? ParseRichText(_text) : std::vector<TextSpan>{{_text}};
    _shaped = std::make_unique<TextLayout>(spans, state().style, panel()->resources());
  }
  return *_shaped;
}

}  // namespace Poker::UI
