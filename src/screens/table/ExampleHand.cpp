/*
 * Turns the cards attribute into UICard children, in the order written, and throws an AssetError
 * at the first code that is no card.
 */
#include "screens/table/ExampleHand.h"

#include <sstream>

#include "screens/table/UICard.h"

namespace Poker {
namespace {

Core::Card ParseCard(const std::string& code, const UI::SourceLocation& where) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "SDCH";
  const std::size_t rank = kRanks.find(code.front());
  const std::size_t suit = kSuits.find(code.back());
  if (code.size() != 2 || rank == std::string_view::npos || suit == std::string_view::npos) {
    throw UI::AssetError(where, "\"" + code + "\" is not a card");
  }
  // Ids run suit by suit, 13 to a suit: 2S is 0, and AH is 3 * 13 + 12 = 51.
  return Core::Card::FromId(static_cast<int>(suit * kRanks.size() + rank));
}

}  // namespace

void ExampleHand::ApplyAttributes(const UI::Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  int counting = attributes.GetInt("counting", 0);
  std::istringstream codes(attributes.GetString("cards"));
  // With counting at 2, the first two cards see 2 and 1, the rest 0 or less.
  for (std::string code; codes >> code; --counting) {
    UICard::AddTo(*this, ParseCard(code, attributes.where())).root().EnableClass("card--spare", counting <= 0);
  }
}

}  // namespace Poker
