// What the local stand-ins share: answering later as a real service would, and a page that covers the game.
#pragma once

#include <functional>
#include <string_view>

#include "platform/runtime/Cancellation.h"
#include "platform/ui/Element.h"

namespace Poker::Sdk {

class StandIn {
 public:
  explicit StandIn(UI::Element& overlay) : _overlay(&overlay) {}

  // Runs `action` in the next frame, unless this object goes first.
  void Later(std::function<void()> action) const;

  // Shows `layout` over the game until its "AcceptButton", its "DeclineButton" or the back key is pressed, and returns
  // it to be filled in. Null, and no answer, when the overlay is gone.
  UI::Element* OpenPage(std::string_view layout, std::function<void(bool accepted)> onClosed) const;

  UI::Element* overlay() const { return _overlay.get(); }

 private:
  Handle<UI::Element> _overlay;
  Lifetime _lifetime;
};

}  // namespace Poker::Sdk
