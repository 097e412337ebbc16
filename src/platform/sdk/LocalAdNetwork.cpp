/*
 * Loading, showing and closing an advert are played out on the app's own screen through StandIn.
 * Load marks a format as ready, and Show uses up that mark and opens a page whose closing reports
 * the outcome. For a rewarded advert, PlayRewarded changes the shared outcome while the page is
 * open, so what is reported depends on when the page closes.
 */
#include "platform/sdk/LocalAdNetwork.h"

#include <fmt/core.h>

#include <cmath>
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace Poker::Sdk {
namespace {

// The canvas is as wide as a phone of 360 points.
constexpr float kUnitsPerPoint = 2;
// With two units to a point, screen() reports 320 dots per inch.
constexpr float kPointsPerInch = 160;

// Counts down to the reward, then turns the skip button into one that collects it.
void PlayRewarded(UI::Element& page, const std::shared_ptr<AdOutcome>& outcome) {
  auto& status = page.Get<UI::Label>("Status");
  auto& button = page.Get<UI::Label>("DeclineButton");
  auto& progress = page.Get("Progress");
  const auto show = [&status, &progress](double watched) {
    // Rounds up, so that 0 s does not show while there is time left: half of the five seconds
    // watched leaves 2.5 and reads 3.
    const double left = std::ceil((1 - watched) * Seconds(LocalAdNetwork::kRewardedLength).count());
    status.setText(fmt::format("Reward in {} s", static_cast<int>(left)));
    progress.style().setWidth({static_cast<float>(watched * 100), UI::Length::Unit::Percent});
  };
  const auto finish = [&status, &button, outcome] {
    *outcome = AdOutcome::Completed;
    status.setText("Reward earned");
    button.setText("Collect");
    button.AddClass("test-button--main");
  };

  *outcome = AdOutcome::Skipped;
  page.AddClass("test-page--rewarded");
  button.setText("Skip");
  show(0);
  page.Animate(
      {.duration = LocalAdNetwork::kRewardedLength, .ease = Ease::Linear, .onUpdate = show, .onComplete = finish});
}

}  // namespace

ScreenMetrics LocalAdNetwork::screen() const {
  const UI::Rect box = _standIn.overlay() != nullptr ? _standIn.overlay()->layout() : UI::Rect{};
  return {
      .width = box.width, .height = box.height, .dpi = kPointsPerInch * kUnitsPerPoint, .deviceScale = kUnitsPerPoint};
}

void LocalAdNetwork::Initialize(const AdNetworkOptions&, std::function<void()> onReady) {
  _standIn.Later(std::move(onReady));
}

void LocalAdNetwork::Load(AdFormat format, const std::string&, Loaded onLoaded) {
  // A format being loaded again cannot be shown until the new load reports.
  _loaded.erase(format);
  _standIn.Later([this, format, onLoaded = std::move(onLoaded)] {
    _loaded.insert(format);
    onLoaded(true);
  });
}

void LocalAdNetwork::Show(AdFormat format, std::function<void(AdOutcome)> onClosed) {
  // Completed stands for formats other than Rewarded, for which closing the page is enough.
  const auto outcome = std::make_shared<AdOutcome>(AdOutcome::Completed);
  // Each load allows one Show, even if no page can then be opened.
  const bool wasLoaded = _loaded.erase(format) > 0;
  UI::Element* page =
      wasLoaded ? _standIn.OpenPage("layouts/TestAdvert", [outcome, onClosed](bool) { onClosed(*outcome); }) : nullptr;
  if (page == nullptr) {
    _standIn.Later([onClosed] { onClosed(AdOutcome::FailedToShow); });
  } else if (format == AdFormat::Rewarded) {
    PlayRewarded(*page, outcome);
  }
}

void LocalAdNetwork::LoadBanner(const std::string&, BannerSize, Loaded onLoaded) {
  _standIn.Later([onLoaded = std::move(onLoaded)] { onLoaded(true); });
}

void LocalAdNetwork::ShowBanner() {
  if (_bannerSlot && !_banner) _banner = &_bannerSlot->Add(UI::Instantiate("layouts/TestBanner"));
}

void LocalAdNetwork::HideBanner() {
  if (_banner) _banner->Remove();
}

}  // namespace Poker::Sdk
