// The two coin machines on their own, with short cooldowns and no wallet behind them.
#pragma once

#include "platform/runtime/Audio.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Element.h"

namespace Poker::Examples {

// What both examples need: their page, and a tick and an achievement sound.
class MiniGameUsageExample : public Component {
 public:
  explicit MiniGameUsageExample(UI::Element& page) : _page(page) {}

 protected:
  void PlayTick(float volume) { PlaySound("FX/ButtonTap", volume); }
  void PlayAchievement();

  UI::Element& _page;

 private:
  void PlaySound(std::string_view resourcePath, float volume);

  AudioSource _sounds;
};

class SlotMachineUsageExample final : public MiniGameUsageExample {
 public:
  using MiniGameUsageExample::MiniGameUsageExample;

 private:
  void OnCreate() override;
};

// The wheel stays off until the page's button is tapped.
class FortuneWheelUsageExample final : public MiniGameUsageExample {
 public:
  using MiniGameUsageExample::MiniGameUsageExample;

 private:
  void OnCreate() override;
};

}  // namespace Poker::Examples
