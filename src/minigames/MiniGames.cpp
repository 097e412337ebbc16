/*
 * Connects the slot machine and the fortune wheel to the layout documents and to a scene object.
 * The element types have to be registered before a document that names them is built. After that,
 * each add function fills in a configuration with image names and gives the object a timer and
 * then the controller that uses it. The slot machine's symbols and advertised prizes both come
 * from a `Paytable`, while the wheel's animations come from the shared asset collection when there
 * is one.
 */
#include "minigames/MiniGames.h"

#include <fmt/core.h>

#include "foundation/AssetsCollection.h"
#include "foundation/Facade.h"
#include "foundation/ThemeSettings.h"
#include "minigames/wheel/FWMachine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Layout.h"
#include "toolkit/TimerElapsed.h"

namespace Poker {
namespace {

// Does nothing without a slot machine, and either label may be absent from the document. The texts
// are written once, so a later change to the paytable does not show in them.
void AdvertisePrizes(UI::Element& document) {
  const auto* machine = document.Find<SlotMachine>();
  if (machine == nullptr) return;
  const Paytable& paytable = machine->paytable();
  if (auto* jackpot = document.Find<UI::Label>("Jackpot")) {
    jackpot->setText(fmt::format("Jackpot {}", paytable.jackPotReward));
  }
  // The bonuses alone would read as the whole prize, while the symbols' prices are paid on top of them.
  if (auto* bonuses = document.Find<UI::Label>("Bonuses")) {
    // With the default prices and bonuses a pair pays from 120 (5 + 5 + 10 + 100) to 240 (50 + 50
    // + 40 + 100), and a triple from 215 to 320.
    const RewardRange pair = paytable.Rewards(Paytable::kPair);
    const RewardRange triple = paytable.Rewards(Paytable::kThreeOfAKind);
    bonuses->setText(fmt::format("Every spin wins  ·  Pair {}–{}  ·  Triple {}–{}", pair.least, pair.most, triple.least,
                                 triple.most));
  }
}

}  // namespace

void RegisterMiniGameElements() {
  UI::RegisterElement<SlotMachine>("SlotMachine");
  // The same type under a second, qualified name, so that documents may use either form.
  UI::RegisterElement<SlotMachine>("QEVUIToolkitUtilities.SlotMachine.SlotMachine");
  UI::RegisterElement<FWMachine>("FWMachine");
  UI::RegisterElement<FWMachine>("QEVUIToolkitUtilities.FortuneWheel.FWMachine");
}

SlotMachineUIController& AddSlotMachine(SceneObject& object, UI::Element& document) {
  SlotMachineUIController::Config config{.look = {.reelBg = "Images/slots/cabinet",
                                                  .slotButton = "Images/slots/button",
                                                  .slotButtonPanelBg = "Images/slots/deck",
                                                  .reelOverlay = "Images/slots/glass",
                                                  .font = UI::FontWeight::Bold,
                                                  .fontColor = UI::Color::White(),
                                                  .fontSize = 34}};
  // The order matters: an image's place in this list is its symbol's index, and the last is the
  // jackpot's.
  for (const std::string& symbol : Paytable().iconNames) config.slotItemImages.push_back("Images/slots/" + symbol);
  auto& controller = object.Add<SlotMachineUIController>(document, &object.Add<TimerElapsed>(), std::move(config));
  AdvertisePrizes(document);
  return controller;
}

FortuneWheelUIController& AddFortuneWheel(SceneObject& object, UI::Element& document,
                                          FortuneWheelUIController::CoinsPanelState coinsPanel) {
  FortuneWheelUIController::Config config{.coinsPanel = coinsPanel,
                                          .machineStand = FortuneWheelUIController::MachineStandState::hasStand,
                                          .wheelBg = "Images/wheel/wheel",
                                          .machineBg = "Images/wheel/stand",
                                          .needleIcon = "Images/wheel/needle",
                                          .wheelKnobIcon = "Images/wheel/knob",
                                          .slotFont = UI::FontWeight::Bold};
  // Without a collection the three animations stay as `Config` initialises them.
  if (const AssetsCollection* assets = Facade::assetCollection()) {
    config.animationOnSpinEnd = assets->winAnimation.sprites;
    config.coinAddAnimation = assets->coinsAddAnimation.sprites;
    config.coinDeductAnimation = assets->coinsSubtractAnimation.sprites;
  }
  return object.Add<FortuneWheelUIController>(document, object.Add<TimerElapsed>(), std::move(config));
}

}  // namespace Poker
