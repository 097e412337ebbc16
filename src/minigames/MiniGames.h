// Sets the two machines up with the game's own art.
#pragma once

#include "minigames/slots/SlotMachineUIController.h"
#include "minigames/wheel/FortuneWheelUIController.h"

namespace Poker {

// Lets layout documents use `<SlotMachine>` and `<FWMachine>`. Call before the first of them is instantiated.
void RegisterMiniGameElements();

// Each adds to `object` a countdown timer and a controller for the first machine of its kind in `document`.

SlotMachineUIController& AddSlotMachine(SceneObject& object, UI::Element& document);
FortuneWheelUIController& AddFortuneWheel(SceneObject& object, UI::Element& document,
                                          FortuneWheelUIController::CoinsPanelState coinsPanel);

}  // namespace Poker
