// The face of one card, drawn on an instance of the card template.
#pragma once

#include <string>

#include "platform/ui/Label.h"
#include "table/Card.h"

namespace Poker {

class UICard {
 public:
  explicit UICard(UI::Element& root);

  // Appends a new face to `parent`, which owns its elements.
  static UICard AddTo(UI::Element& parent, const Core::Card& card);
  // A card of the table in play; null when there is no such card, or no table.
  static const Core::Card* FindInGame(int cardId);

  void SetProperties(const Core::Card& card);
  UI::Element& root() const { return *_root; }

  static std::string GetRankInString(int rank);
  static std::string GetSuitInString(int suit);
  static const std::string& GetSprite(int suit);

 private:
  UI::Element* _root;
  UI::Element* _smallIconElement;
  UI::Element* _largeIconElement;
  UI::Element* _courtElement;
  UI::Label* _rankLabelElement;
};

}  // namespace Poker
