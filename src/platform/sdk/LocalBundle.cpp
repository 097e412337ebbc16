/*
 * Puts together a bundle of local services, apart from the backend, which is the HTTP one. The
 * share sheet and the vibration are small enough to live here, and both hand over to Application.
 */
#include "platform/sdk/LocalBundle.h"

#include <algorithm>

#include "platform/runtime/Application.h"
#include "platform/sdk/HttpBackend.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/LocalNameGenerator.h"
#include "platform/sdk/LocalPush.h"
#include "platform/sdk/LocalStore.h"

namespace Poker::Sdk {
namespace {

class ClipboardShareSheet final : public ShareSheet {
 public:
  explicit ClipboardShareSheet(std::function<void(const std::string&)> notify) : _notify(std::move(notify)) {}

  void Share(const ShareContent& content) override {
    Application::SetClipboardText(content.text);
    // An empty std::function would throw when called.
    if (_notify) _notify("Copied to the clipboard.");
  }

 private:
  std::function<void(const std::string&)> _notify;
};

// A plain motor has one frequency, so only the strength and the duration reach it.
class MotorHaptics final : public Haptics {
 public:
  void Initialize() override { _initialized = true; }
  void SetOutputLevel(float level) override { _level = level; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }

  void PlayConstant(float amplitude, float /*frequency*/, Seconds duration) override {
    // Nothing moves before Initialize, or while disabled. An amplitude of 0.8 at level 1.5 makes
    // 1.2 and is cut to 1.
    if (_initialized && _enabled) Application::Vibrate(std::clamp(amplitude * _level, 0.0F, 1.0F), duration);
  }

 private:
  bool _initialized = false;
  bool _enabled = true;
  float _level = 1;
};

}  // namespace

Bundle MakeLocalBundle(const LocalStage& stage) {
  // Each network has an object of its own, so an advert loaded in one is not ready in another,
  // though they draw on the same overlay and banner slot.
  const auto adNetwork = [&] { return std::make_unique<LocalAdNetwork>(stage.overlay, stage.bannerSlot); };
  return {
      .backend = std::make_unique<HttpBackend>(),
      .store = std::make_unique<LocalStore>(stage.overlay),
      .admob = adNetwork(),
      .engineAds = adNetwork(),
      .appLovin = adNetwork(),
      .vungle = adNetwork(),
      .consent = std::make_unique<LocalConsent>(stage.overlay),
      .push = std::make_unique<LocalPush>(),
      .shareSheet = std::make_unique<ClipboardShareSheet>(stage.notify),
      .haptics = std::make_unique<MotorHaptics>(),
      .names = std::make_unique<LocalNameGenerator>(),
  };
}

}  // namespace Poker::Sdk
