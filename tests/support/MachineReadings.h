// What a player sees on the two coin machines, read from where their elements really are.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "minigames/slots/Paytable.h"
#include "platform/ui/Label.h"

namespace Poker::Testing {

// The symbol whose picture is centred on the pay line of each reel; -1 where there is none.
inline std::array<int, kReelCount> SymbolsOnTheLine(const UI::Element& machine) {
  const float line = machine.Get("sm_reel_snap_point").worldBounds().center().y;
  const auto names = Paytable().iconNames;
  std::array<int, kReelCount> symbols{-1, -1, -1};
  for (int reel = 0; reel < kReelCount; ++reel) {
    for (const auto& item : machine.Get("sm_reel" + std::to_string(reel + 1)).children()) {
      if (std::abs(item->worldBounds().center().y - line) > 1) continue;
      const std::string& image = item->resolvedStyle().backgroundImage;
      symbols[reel] = static_cast<int>(std::ranges::find(names, image.substr(image.rfind('/') + 1)) - names.begin());
    }
  }
  return symbols;
}

// The number on the label that lies in line between the wheel's hub and its needle; -1 when none does.
inline int PrizeAtTheNeedle(const UI::Element& machine) {
  const UI::Vec2 hub = machine.Get("fw_spinner_center_icon").worldBounds().center();
  const auto directionOf = [hub](const UI::Element& element) {
    const UI::Vec2 offset = element.worldBounds().center() - hub;
    return offset / offset.Length();
  };
  const UI::Vec2 needle = directionOf(machine.Get("fw_needle"));
  for (const UI::Label* label : machine.Get("fw_slot_group").FindAll<UI::Label>()) {
    if ((directionOf(*label) - needle).Length() < 0.03F) return std::stoi(label->text());
  }
  return -1;
}

}  // namespace Poker::Testing
