// The middle of the table: the board, the pots, and the chips that move in and out of them.
#include <fmt/core.h>

#include "foundation/SoundManager.h"
#include "screens/table/GamePlayScreenUIElement.h"

namespace Poker {
namespace {

constexpr Seconds kCollectDelay = 500ms;
constexpr Seconds kPotClearDelay = 2s;

}  // namespace

// _currentPot is built here around its label, so this must run before a round ends or a pot is
// cleared.
void GamePlayScreenUIElement::BindPots() {
  _tableCurrentPotElement = &Get("CurrentPotPanel");
  _currentPot.emplace(_tableCurrentPotElement->Get<UI::Label>("CurrentPotPanelText"));
  _tableSidePotElement = &Get("SidePotPanel");
  _tableSidePotLabelElement = &_tableSidePotElement->Get<UI::Label>("SidePotText");
  _tableTotalPotElement = &Get("TotalPotPanel");
  _tableTotalPotLabelElement = &_tableTotalPotElement->Get<UI::Label>("TotalPotText");
}

GamePlayScreenUIElement& GamePlayScreenUIElement::OnOpenCommunityCard(int cardid) {
  // An id for which no card is found adds nothing to the board, yet the turn indicators are still
  // cleared.
  if (const Core::Card* card = UICard::FindInGame(cardid)) {
    SoundManager::Play(AudioClips::CardSound);
    TableEffects::TurnOver(UICard::AddTo(*_communityCardsElement, *card).root());
  }
  HideTurnIndicators();
  return *this;
}

void GamePlayScreenUIElement::ClearBoard() {
  // Runs from the back because removing a child shifts those after it. The test comes before the
  // decrement, so the body sees index 0 last and no wrapped value.
  for (std::size_t index = _communityCardsElement->childCount(); index-- > 0;) {
    UI::Element& element = _communityCardsElement->child(index);
    // The deck dummy and the room code label are kept when they sit among the cards.
    if (&element != _deckDummy && &element != _roomCodeLabel) element.Remove();
  }
}

GamePlayScreenUIElement& GamePlayScreenUIElement::OnUpdateAllPlayersBestHand(const Core::BestPossibleHands& hands) {
  for (const Core::HandData& hand : hands.handTypes) {
    if (auto* seat = GetUIPlayerProfile(hand.seatId)) seat->UpdateBestHand(hand.handType);
  }
  return *this;
}

// newAmount is what is still open, and pots are the ones already closed. With 40 open and closed
// pots of 300 and 120, the open pot counts to 40, the breakdown reads Main Pot: 300 and Pot 1:
// 120, and the total is 460.
void GamePlayScreenUIElement::OnFinishedRound(int oldAmount, int newAmount, const std::vector<Core::Pot>& pots,
                                              bool showAnimation) {
  HideTurnIndicators();

  // A lone closed pot needs no breakdown: it takes the open pot's place.
  if (newAmount == 0 && pots.size() == 1) {
    _tableCurrentPotElement->setDisplayed(true);
    _currentPot->Set(pots.front().amount);
    _tableTotalPotElement->setDisplayed(false);
    _tableSidePotElement->setDisplayed(false);
    OnFinishRoundCleanup();
    return;
  }

  _tableCurrentPotElement->setDisplayed(newAmount != 0);
  if (newAmount != 0) {
    _currentPot->Count(oldAmount, newAmount);
  } else {
    _currentPot->Clear();
  }
  _tableSidePotElement->setDisplayed(!pots.empty());
  if (!pots.empty()) ShowClosedPots(pots, newAmount);
  if (showAnimation) OnFinishRoundCleanup();
}

void GamePlayScreenUIElement::ShowClosedPots(const std::vector<Core::Pot>& pots, int openPot) {
  std::string breakdown;
  // The sum is 64 bits wide, so adding several int amounts does not overflow.
  std::int64_t total = openPot;
  for (std::size_t index = 0; index < pots.size(); ++index) {
    breakdown += fmt::format("{}: {}  ", index == 0 ? "Main Pot" : fmt::format("Pot {}", index), pots[index].amount);
    total += pots[index].amount;
  }
  _tableSidePotLabelElement->setText(std::move(breakdown));
  _tableTotalPotLabelElement->setText(fmt::format("Pot: {}", total));
  _tableTotalPotElement->setDisplayed(true);
  Later(TableEffects::kCountTime, [] { SoundManager::Play(AudioClips::ChipSound); });
}

void GamePlayScreenUIElement::OnFinishRoundCleanup() {
  for (const auto& seat : _uiPlayerProfiles) seat->HideBetPanel().HideActionLabel();
  // The bet panels go at once and the chips follow half a second later. A seat whose TakeBet gives
  // null sends no chips.
  Later(kCollectDelay, [this] {
    for (const auto& seat : _uiPlayerProfiles) {
      // They aim at the pot's place, as the pot itself is not displayed when every chip goes to a side pot.
      if (UI::Element* bet = seat->TakeBet()) TableEffects::FlyChips(*bet, *_tableCurrentPotElement->parent());
    }
  });
}

// The winner's seat reacts at once, while the pot stays for two more seconds. The pot is cleared
// even when the winner has no seat profile.
void GamePlayScreenUIElement::OnDeclareWinner(int playerID, int amount, int oldHandAmount, int newHandAmount,
                                              const std::string& /*splitPot*/) {
  Later(kPotClearDelay, [this] { ResetAndHideTablePot(); });
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->OnDeclareWinner(amount, oldHandAmount, newHandAmount);
}

void GamePlayScreenUIElement::ResetAndHideTablePot() {
  _currentPot->Clear();
  // The texts are emptied too, so a panel displayed again does not start with the last hand's
  // figures.
  _tableSidePotLabelElement->setText({});
  _tableTotalPotLabelElement->setText({});
  for (UI::Element* panel : {_tableCurrentPotElement, _tableSidePotElement, _tableTotalPotElement}) {
    panel->setDisplayed(false);
  }
}

}  // namespace Poker
