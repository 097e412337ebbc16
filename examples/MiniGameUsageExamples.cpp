#include "examples/MiniGameUsageExamples.h"

#include <fmt/core.h>

#include "minigames/MiniGames.h"
#include "platform/runtime/Log.h"

namespace Poker::Examples {
namespace {

constexpr float kAchievementVolume = 0.6F;
constexpr auto kCooldown = 30s;
constexpr auto kSlotsWait = 5s;
constexpr int kSlotSpins = 3;
constexpr int kWheelSpinCost = 300;
constexpr int kWheelCoins = 1000;

}  // namespace

void MiniGameUsageExample::PlaySound(std::string_view resourcePath, float volume) {
  if (const auto clip = AudioClip::Load(resourcePath)) _sounds.PlayOneShot(*clip, volume);
}

void MiniGameUsageExample::PlayAchievement() { PlaySound("FX/GameWin", kAchievementVolume); }

void SlotMachineUsageExample::OnCreate() {
  const auto onWon = [this](int reward, int /*spinsLeft*/) {
    const std::string text = fmt::format("You won: {}", reward);
    PlayAchievement();
    Log::Info("{}", text);
    _page.Get<UI::Label>("Result").setText(text);
  };
  AddSlotMachine(sceneObject(), _page)
      .Init(kSlotsWait, kCooldown, kSlotSpins,
            {.onPlaySound = [this](float volume) { PlayTick(volume); },
             .onSpinComplete = onWon,
             .onSpinStart = [](const std::string& text) { Log::Info("OnSpinStart: {}", text); },
             .onSpinReady = [] { Log::Info("OnSpinReady"); }});
}

void FortuneWheelUsageExample::OnCreate() {
  auto& wheel = AddFortuneWheel(sceneObject(), _page, FortuneWheelUIController::CoinsPanelState::enabled);
  UI::Element& button = _page.Get("SwitchOnButton");
  button.OnClick([this, &wheel, &button] {
    button.setEnabled(false);
    wheel.Init(
        0s, kWheelSpinCost, kWheelCoins, kCooldown,
        {.onSpinComplete = [this](int, FWPlayMode) { PlayAchievement(); }, .onPlaySound = [this] { PlayTick(1); }},
        FWNeedlePos::top);
  });
}

}  // namespace Poker::Examples
