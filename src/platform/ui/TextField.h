// One line of editable text with a caret and a placeholder. A tap gives it the focus; a tap elsewhere, Enter or the
// field going out of sight takes it away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Timer.h"
#include "platform/ui/Element.h"

namespace Poker::UI {

class Label;

// The keys that edit a text. Characters, typed or pasted, arrive as text.
enum class Key : std::uint8_t { Backspace, Delete, Left, Right, Home, End, Enter };

// Sends `ChangeEvent<std::string>` on every edit, `FocusInEvent`, `FocusOutEvent` and `SubmitEvent`.
class TextField : public Element {
 public:
  TextField();

  // Valid UTF-8 without control characters, at most `maxLength` characters long.
  const std::string& value() const { return _value; }
  void setValue(std::string_view value);
  void SetValueWithoutNotify(std::string_view value);

  // Shown while the value is empty.
  const std::string& placeholder() const;
  void setPlaceholder(std::string placeholder);

  // In characters.
  int maxLength() const { return _maxLength; }
  void setMaxLength(int maxLength);

  // Has no effect outside a panel. While a field has the focus the device shows its on-screen keyboard.
  void Focus();
  void Blur();
  bool hasFocus() const;

  // Inserts at the caret.
  void Type(std::string_view text);
  void Press(Key key);

  void ApplyAttributes(const Attributes& attributes) override;

 private:
  static constexpr int kDefaultMaxLength = 1000;

  void Edit(std::u32string characters, std::size_t caret, bool notify);
  void MoveCaret(std::size_t caret);
  void PlaceCaret();
  void Blink(bool shown);
  float TextStart() const;
  std::size_t CaretAt(Vec2 position) const;

  Element& _viewport;
  Label& _text;
  Label& _placeholder;
  Element& _caretMark;
  std::string _value;
  std::u32string _characters;
  std::size_t _caret = 0;
  float _scroll = 0;
  int _maxLength = kDefaultMaxLength;
  Timer _nextBlink;
};

}  // namespace Poker::UI
