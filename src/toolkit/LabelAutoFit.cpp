#include "toolkit/LabelAutoFit.h"

#include <algorithm>
#include <cmath>

namespace Poker {

LabelAutoFit::LabelAutoFit(std::string text) : Label(std::move(text)) {
  AddTypeName("LabelAutoFit");
  // The fit takes the text's height for its font size; any leading would make the text that much too wide.
  style().setLineHeight(1).setWhiteSpace(UI::WhiteSpace::NoWrap);
  On<UI::GeometryChangedEvent>([this] { UpdateFontSize(); });
}

void LabelAutoFit::UpdateFontSize() {
  const UI::Vec2 text = MeasureText();
  const UI::Rect box = layout();
  const float filling = text.y * box.width / std::max(text.x, 1.0F);
  const float size = std::nearbyint(filling < 1 ? 1 : std::min(filling, box.height));
  if (size != std::nearbyint(text.y) && !box.empty()) style().setFontSize(size);
}

}  // namespace Poker
