// Stand-ins for all the outside services, with which the whole game runs on one machine and needs no account anywhere.
#pragma once

#include <functional>
#include <string>

#include "platform/sdk/Bundle.h"

namespace Poker::UI {
class Element;
}

namespace Poker::Sdk {

// Where the stand-ins show themselves. The elements may go before the bundle does.
struct LocalStage {
  // Fills the panel above everything else, with `pointer-events: none`. While it has a child, an advert, form or sheet
  // is up and takes the back key for itself.
  UI::Element& overlay;
  // An empty element above the screens and below the dialogs, with `pointer-events: none`. The banner lies along its
  // bottom edge, in the room that the table's screens leave for it.
  UI::Element& bannerSlot;
  // Shows the player a short note.
  std::function<void(const std::string& text)> notify;
};

Bundle MakeLocalBundle(const LocalStage& stage);

}  // namespace Poker::Sdk
