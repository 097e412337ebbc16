/*
 * Edits a single line of text and draws its caret. The text is kept twice: as `_characters`, where
 * the caret is a plain index, and as UTF-8 in `_value` for the outside. Typing, deleting and
 * setting a value go through `Edit`, which updates both and ends in `MoveCaret`; that restarts the
 * blinking and lets `PlaceCaret` scroll. Focus is not stored here but asked of the panel.
 */
#include "platform/ui/TextField.h"

#include <algorithm>

#include "platform/runtime/Utf8.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelState.h"

namespace Poker::UI {
namespace {

constexpr auto kBlinkTime = 530ms;

// Line breaks and tabs become spaces; other control characters are dropped.
std::u32string Printable(std::string_view text) {
  std::u32string characters;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = Utf8::Decode(text, position);
    const bool isControl = character < 0x20 || (character >= 0x7f && character < 0xa0);
    if (!isControl) characters += character;
    // A carriage return is dropped and a line feed becomes a space, so a Windows line break yields
    // one space.
    if (character == '\n' || character == '\t') characters += U' ';
  }
  return characters;
}

Label& AddLine(Element& viewport, std::string_view className) {
  auto& label = viewport.Emplace<Label>();
  // Markup typed by the user has to appear as it was typed.
  label.setRichText(false);
  label.AddClass(className).style().setWhiteSpace(WhiteSpace::NoWrap);
  return label;
}

}  // namespace

// These initializers build on one another, so the members must stay declared in this order.
TextField::TextField()
    : _viewport(EmplacePart("", "text-field-viewport")),
      _text(AddLine(_viewport, "text-field-text")),
      _placeholder(AddLine(_viewport, "text-field-placeholder")),
      _caretMark(_text.Emplace("", "text-field-caret")) {
  AddTypeName("TextField");
  _caretMark.style().setOpacity(0);
  OnClick([this](const ClickEvent& event) {
    // Taking the focus runs event handlers that may destroy the field, hence the handle.
    const Handle<TextField> self = this;
    Focus();
    if (self) MoveCaret(CaretAt(event.position));
  });
  On<FocusInEvent>([this] { MoveCaret(_caret); });
  On<FocusOutEvent>([this] { MoveCaret(_caret); });
  _text.On<GeometryChangedEvent>([this] { PlaceCaret(); });
}

void TextField::setValue(std::string_view value) { Edit(Printable(value), std::u32string::npos, true); }

void TextField::SetValueWithoutNotify(std::string_view value) { Edit(Printable(value), std::u32string::npos, false); }

const std::string& TextField::placeholder() const { return _placeholder.text(); }

void TextField::setPlaceholder(std::string placeholder) { _placeholder.setText(std::move(placeholder)); }

void TextField::setMaxLength(int maxLength) {
  _maxLength = std::max(maxLength, 0);
  Edit(_characters, _caret, true);
}

void TextField::Focus() {
  if (panel()) panel()->state().Focus(this);
}

void TextField::Blur() {
  if (hasFocus()) panel()->state().Focus(nullptr);
}

bool TextField::hasFocus() const { return panel() && panel()->focusedField() == this; }

void TextField::Type(std::string_view text) {
  // Cuts the new text rather than the old: with a limit of 5, typing "xyz" after the "a" of "abcd"
  // gives "axbcd". The subtraction cannot wrap, because `Edit` keeps the length within the limit.
  const std::u32string typed = Printable(text).substr(0, static_cast<std::size_t>(_maxLength) - _characters.size());
  Edit(std::u32string(_characters).insert(_caret, typed), _caret + typed.size(), true);
}

void TextField::Press(Key key) {
  // At the start this equals `_caret`, so Backspace erases nothing and `Edit` finds no change to
  // report.
  const std::size_t before = _caret > 0 ? _caret - 1 : 0;
  switch (key) {
    case Key::Backspace:
      return Edit(std::u32string(_characters).erase(before, _caret - before), before, true);
    case Key::Delete:
      return Edit(std::u32string(_characters).erase(_caret, 1), _caret, true);
    case Key::Left:
      return MoveCaret(before);
    case Key::Right:
      return MoveCaret(_caret + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(_characters.size());
    case Key::Enter: {
      const Handle<TextField> self = this;
      Send(SubmitEvent{});
      if (self) Blur();
    }
  }
}

void TextField::ApplyAttributes(const Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  // The limit is set first, so that the value below is cut to the new one.
  setMaxLength(attributes.GetInt("max-length", _maxLength));
  setPlaceholder(attributes.GetString("placeholder", placeholder()));
  SetValueWithoutNotify(attributes.GetString("value", _value));
}

void TextField::Edit(std::u32string characters, std::size_t caret, bool notify) {
  characters.resize(std::min(characters.size(), static_cast<std::size_t>(_maxLength)));
  _characters = std::move(characters);
  ChangeEvent<std::string> change;
  for (const char32_t character : _characters) Utf8::Append(change.newValue, character);
  change.previousValue = std::exchange(_value, change.newValue);
  _text.setText(_value);
  _placeholder.setDisplayed(_value.empty());
  MoveCaret(caret);
  // Comes last, when text and caret already agree, because a handler may edit or destroy the
  // field.
  if (notify && change.newValue != change.previousValue) Send(std::move(change));
}

void TextField::MoveCaret(std::size_t caret) {
  _caret = std::min(caret, _characters.size());
  Blink(true);
  PlaceCaret();
}

// Also scrolls the text: to keep the caret in view, or back to its start when nobody is typing.
void TextField::PlaceCaret() {
  if (!panel()) return;
  const float caret = _text.WidthOfFirst(_caret);
  const float room = std::max(0.0F, _viewport.layout().width - _caretMark.layout().width);
  // Never below zero, which keeps the bounds of the clamp in order. Without focus it is 0 and
  // forces the text back to its start.
  const float longest = hasFocus() ? std::max(0.0F, _text.WidthOfFirst(_characters.size()) - room) : 0;
  // With a room of 98 and a text 150 wide, a caret at the end scrolls by 52; moving it to the
  // start brings the scroll back to 0.
  _scroll = std::clamp(std::clamp(_scroll, caret - room, caret), 0.0F, longest);
  _text.setTranslation({-_scroll, 0});
  // The mark is a child of `_text` and moves with it, so the scroll is not subtracted again.
  _caretMark.setTranslation({TextStart() + caret, 0});
}

void TextField::Blink(bool shown) {
  _caretMark.style().setOpacity(shown && hasFocus() ? 1 : 0);
  if (!hasFocus()) return _nextBlink.Stop();
  // Each call schedules the opposite one, until the focus is lost.
  const auto flip = [this, shown] { Blink(!shown); };
  _nextBlink.Start(kBlinkTime, flip, TimeBase::Unscaled);
}

float TextField::TextStart() const {
  const Rect box = _text.contentRect();
  // With a box of 100 and a text of 40, centered text starts 30 in and right-aligned text 60.
  const float spare = box.width - _text.WidthOfFirst(_characters.size());
  const TextAlign align = _text.resolvedStyle().textAlign;
  if (align == TextAlign::Left) return box.x;
  return box.x + (align == TextAlign::Center ? spare / 2 : spare);
}

std::size_t TextField::CaretAt(Vec2 position) const {
  if (!panel()) return _caret;
  const float x = _text.WorldToLocal(position).x - TextStart();
  // The caret passes a character once the position is beyond its middle: for one from 10 to 20, 14
  // lands before it and 16 after.
  std::size_t caret = 0;
  while (caret < _characters.size() && (_text.WidthOfFirst(caret) + _text.WidthOfFirst(caret + 1)) / 2 < x) ++caret;
  return caret;
}

}  // namespace Poker::UI
