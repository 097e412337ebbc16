/*
 * Draws a card by filling the elements of a layout instance: a rank, two suit icons, a court
 * picture and the root that carries the styling class. AddTo builds an instance and hands it to
 * SetProperties, which reads sprites and colours from the shared asset collection, so that
 * collection has to be there first. A face holds plain pointers into its elements and must not be
 * used once its parent has removed them.
 */
#include "screens/table/UICard.h"

#include "flow/GameManager.h"
#include "foundation/AssetsCollection.h"
#include "foundation/Facade.h"
#include "platform/ui/Layout.h"
#include "table/Game.h"

namespace Poker {
namespace {

using Core::Card;

// Empty for a card without a picture.
std::string CourtPicture(int rank) {
  const AssetsCollection& assets = *Facade::assetCollection();
  if (rank == Card::kJack) return assets.jackSprite;
  if (rank == Card::kQueen) return assets.queenSprite;
  return rank == Card::kKing ? assets.kingSprite : "";
}

}  // namespace

UICard::UICard(UI::Element& root)
    : _root(&root),
      _smallIconElement(&root.Get("SuitSmall")),
      _largeIconElement(&root.Get("SuitLarge")),
      _courtElement(&root.Get("Court")),
      _rankLabelElement(&root.Get<UI::Label>("Rank")) {}

UICard UICard::AddTo(UI::Element& parent, const Card& card) {
  UICard face(parent.Add(UI::Instantiate(Facade::assetCollection()->uiCardLayout)));
  face.SetProperties(card);
  return face;
}

const Card* UICard::FindInGame(int cardId) {
  const auto* game = GameManager::instance->game();
  return game != nullptr ? game->GetCard(cardId) : nullptr;
}

void UICard::SetProperties(const Card& card) {
  const AssetsCollection& assets = *Facade::assetCollection();
  const bool isRed = card.suit == Card::kDiamond || card.suit == Card::kHeart;
  _rankLabelElement->setText(GetRankInString(card.rank));
  _rankLabelElement->style().setColor(isRed ? assets.cardRedColor : assets.cardBlackColor);
  _smallIconElement->style().setBackgroundImage(GetSprite(card.suit));
  _largeIconElement->style().setBackgroundImage(GetSprite(card.suit));

  // An empty picture is assigned as well, so a face that is given a new card loses the court
  // picture of the old one.
  const std::string picture = CourtPicture(card.rank);
  _courtElement->style().setBackgroundImage(picture);
  _root->EnableClass("card--court", !picture.empty());
}

std::string UICard::GetRankInString(int rank) {
  switch (rank) {
    case Card::kJack:
      return "J";
    case Card::kQueen:
      return "Q";
    case Card::kKing:
      return "K";
    case Card::kAce:
      return "A";
    default:
      // Number cards count from 0 for the two: rank 0 gives "2" and rank 8 gives "10".
      return std::to_string(rank + 2);
  }
}

std::string UICard::GetSuitInString(int suit) {
  switch (suit) {
    case Card::kSpade:
      return "Spade";
    case Card::kDiamond:
      return "Diamond";
    case Card::kClub:
      return "Club";
    // Any suit other than the three above is taken for hearts, here and in GetSprite.
    default:
      return "Heart";
  }
}

const std::string& UICard::GetSprite(int suit) {
  const AssetsCollection& assets = *Facade::assetCollection();
  switch (suit) {
    case Card::kSpade:
      return assets.spadeSprite;
    case Card::kDiamond:
      return assets.diamondSprite;
    case Card::kClub:
      return assets.clubSprite;
    default:
      return assets.heartSprite;
  }
}

}  // namespace Poker
