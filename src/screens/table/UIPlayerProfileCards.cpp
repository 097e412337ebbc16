// A seat's hole cards and best hand, and its win at the showdown.
#include <cmath>

#include "flow/GameManager.h"
#include "foundation/AssetsCollection.h"
#include "foundation/Facade.h"
#include "foundation/SoundManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Task.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "screens/table/UIPlayerProfile.h"
#include "table/Game.h"

namespace Poker {
namespace {

constexpr std::size_t kHoleCards = 2;
constexpr std::size_t kOmahaHoleCards = 4;
constexpr Seconds kDealFlightTime = 500ms;
// How long the winning hand is on show before the pot moves.
constexpr Seconds kWinningsDelay = 2s;

}  // namespace

UIPlayerProfile& UIPlayerProfile::OnAddToHand(int cardid) {
  const Core::Card* card = UICard::FindInGame(cardid);
  // An unknown card or one beyond the hand's limit, two or four in Omaha, is ignored without a
  // sound.
  if (card == nullptr || _uiCards.size() >= (GameUtils::IsOmaha() ? kOmahaHoleCards : kHoleCards)) return *this;

  SoundManager::Play(AudioClips::CardSound);
  _root.EnableClass("seat--four-cards", GameUtils::IsOmaha());
  // A development build deals every seat's cards face up.
  const bool faceUp = _isLocalPlayer || Application::isDevelopmentBuild();
  // A hidden card gets its real face too, in the opponent hand that stays invisible, so the
  // showdown only has to swap what is visible.
  const UICard& face = _uiCards.emplace_back(UICard::AddTo(faceUp ? _localHand : _opponentHand, *card));
  if (faceUp) {
    FlyFromDeck(face.root());
  } else {
    // The counter walks through the backs in order and returns to the first when the hand is
    // reset.
    UI::Element& back = *_cardBacks.at(_opponentDummyCardsInHand++);
    back.setVisible(true);
    FlyFromDeck(back);
  }
  return *this;
}

void UIPlayerProfile::FlyFromDeck(UI::Element& card) const {
  // The card already has its place in the layout. It is shifted onto the deck first, and the
  // flight then brings that shift back to zero, which ends at its own place wherever that is.
  TableEffects::PlaceAt(card, _screen.DeckPosition());
  AnimatedMoveTo(&card, {}, kDealFlightTime);
}

void UIPlayerProfile::AnimatedMoveTo(UI::Element* element, UI::Vec2 endPosition, Seconds tweenDuration) {
  if (element != nullptr) element->AnimateTranslation(endPosition, tweenDuration, Ease::OutCirc);
}

void UIPlayerProfile::HideCardBacks() {
  for (UI::Element* back : _cardBacks) back->setVisible(false);
}

UIPlayerProfile& UIPlayerProfile::UpdateBestHand(int handRank) {
  // Kept for each seat, though only a local player still in the hand sees it now. For the others
  // it waits for OnDeclareWinner.
  _bestHand = handRank;
  if (_isLocalPlayer && !_folded) ToggleBestHandPanel(true);
  return *this;
}

UIPlayerProfile& UIPlayerProfile::UpdateBestHand(int handRank, bool isLocalPlayer) {
  // Set first, since the other overload decides by it whether to show the panel.
  _isLocalPlayer = isLocalPlayer;
  return UpdateBestHand(handRank);
}

UIPlayerProfile& UIPlayerProfile::ToggleBestHandPanel(bool show) {
  if (show) _bestHandLabel.setText(GameUtils::GetStylizedHandRank(_bestHand));
  // A rank that yields no text leaves the panel hidden even when it is asked for.
  _bestHandPanel.setDisplayed(show && !_bestHandLabel.text().empty());
  return *this;
}

// A seat that folded wins nothing: it is only handed back chips that nobody could win. They fly home all the same, but
// its cards stay hidden and no win is shown.
void UIPlayerProfile::OnDeclareWinner(int amount, int oldHandAmount, int newHandAmount) {
  if (amount == 0) return;
  // Settled now and carried along, because `_folded` may have been reset by the time the delayed
  // step runs.
  const bool wins = !_folded;
  if (wins && !_isLocalPlayer) {
    TableEffects::VibrateLightly();
    _opponentHand.setVisible(true);
    HideCardBacks();
  }
  if (wins) ToggleBestHandPanel(true);
  // Bound to the occupancy, so emptying the seat during the delay cancels the collection.
  CallAfter(
      kWinningsDelay, _occupancy, [=, this] { CollectWinnings(amount, oldHandAmount, newHandAmount, wins); },
      TimeBase::Unscaled);
}

void UIPlayerProfile::CollectWinnings(int amount, int oldHandAmount, int newHandAmount, bool wins) {
  const GameManager& manager = *GameManager::instance;
  // The table may have closed or moved on to another hand during the delay; the chips are then not
  // shown at all.
  if (manager.game() == nullptr || manager.game()->CurrentGameplayState() != Core::GameplayState::PostGame) return;
  if (wins && manager.IsLocalPlayer(_playerDetail.seatId)) SoundManager::Play(AudioClips::GameWin);

  // The flying label starts beside the pot, in the pot's own parent, and wears the classes of the
  // stack label it is heading for.
  auto& chips = _screen.tableCurrentPotElement().parent()->Emplace<UI::Label>(std::to_string(amount));
  for (const std::string& styleClass : _stack.label().classes()) chips.AddClass(styleClass);
  chips.style().setPosition(UI::Position::Absolute);
  TableEffects::FlyChips(chips, *_stack.label().parent(), [=, this] {
    // Counting starts on landing, so the stack does not grow before the chips reach it.
    _stack.Count(oldHandAmount, newHandAmount);
    if (wins) PlayWinAnimation();
  });
}

void UIPlayerProfile::PlayWinAnimation() {
  const SpriteAnimationData& frames = Facade::assetCollection()->winAnimation;
  // Without frames the first lookup below would throw.
  if (frames.sprites.empty()) return;
  const auto frameCount = static_cast<double>(frames.sprites.size());
  const auto showFrame = [this, sprites = frames.sprites](double frame) {
    // Picks the nearest frame. With 10 frames at 20 a second the value runs from 0 to 9 in half a
    // second, and 4.6 shows frame 5. Stopping at the count minus one keeps the index within the
    // list.
    _animation.style().setBackgroundImage(sprites.at(static_cast<std::size_t>(std::lround(frame))));
  };
  // Set before the element is shown, so the last frame of an earlier win does not flash up.
  showFrame(0);
  _animation.setDisplayed(true);
  Tween::Start(_occupancy, {.to = frameCount - 1,
                            .duration = Seconds(frameCount / frames.frameRate),
                            .ease = Ease::Linear,
                            .timeBase = TimeBase::Unscaled,
                            .onUpdate = showFrame,
                            .onComplete = [this] { _animation.setDisplayed(false); }});
}

}  // namespace Poker
