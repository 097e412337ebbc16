// The sound effects. A member's name is also the name of its clip under assets/FX.
#pragma once

#include "foundation/EnumNames.h"

namespace Poker {

enum class AudioClips {
  AllIn = 0,
  ButtonClick = 1,
  ButtonTap = 2,
  CardDrop = 3,
  CardSound = 4,
  ChatAlert = 5,
  ChipSound = 6,
  DoubleTap = 7,
  Fold = 8,
  GameWin = 9,
  LoseGame = 10,
};

constexpr auto NamedValues(AudioClips) {
  return NamedFromZero<AudioClips>("AllIn", "ButtonClick", "ButtonTap", "CardDrop", "CardSound", "ChatAlert",
                                   "ChipSound", "DoubleTap", "Fold", "GameWin", "LoseGame");
}

}  // namespace Poker
