// Draws one image as a quad over its content box.
#pragma once

#include <string>

#include "platform/ui/Element.h"

namespace Poker {

class TexturedElement : public UI::Element {
 public:
  // Without an image the quad is plain white.
  explicit TexturedElement(std::string image = {}) : _image(std::move(image)) {}

  void DrawContent(UI::Painter& painter) override;

 private:
  std::string _image;
};

}  // namespace Poker
