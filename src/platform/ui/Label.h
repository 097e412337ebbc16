// An element that shows a text: wrapped to its width, styled by the text properties and by rich-text tags.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Element.h"

namespace Poker::UI {

class TextLayout;

class Label : public Element {
 public:
  explicit Label(std::string text = {});
  ~Label() override;

  const std::string& text() const { return _text; }
  void setText(std::string text);

  // Whether tags in the text are obeyed (the default) or shown.
  bool richText() const { return _richText; }
  void setRichText(bool richText);

  // The size of the text in the current font with no limit on its width; zero outside a panel.
  Vec2 MeasureText();
  // The same for the width of its first `characters` characters.
  float WidthOfFirst(std::size_t characters);

  void ApplyAttributes(const Attributes& attributes) override;
  Vec2 MeasureContent(float maxWidth) override;
  void DrawContent(Painter& painter) override;
  void OnTextStyleChanged() override;

 private:
  TextLayout& ShapedText();

  std::string _text;
  bool _richText = true;
  std::unique_ptr<TextLayout> _shaped;  // Empty while out of date.
};

}  // namespace Poker::UI
