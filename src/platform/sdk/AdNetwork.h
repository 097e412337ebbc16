// One advert network. It holds at most one loaded advert of each format, and calls back later, on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Poker::Sdk {

// The formats that cover the screen.
enum class AdFormat { AppOpen, Interstitial, Rewarded };

enum class AdOutcome { Completed, Skipped, FailedToShow };

struct AdNetworkOptions {
  std::string appId{};
  bool testMode = false;
  std::vector<std::string> testDeviceIds{};
  bool logging = false;
  bool muted = false;
  bool pauseAppDuringAds = false;
};

// In device-independent points. An adaptive banner has no height of its own: the network chooses one for the width.
struct BannerSize {
  int width = 320;
  int height = 50;

  static constexpr BannerSize Adaptive(int width) { return {width, 0}; }
  bool operator==(const BannerSize&) const = default;
};

struct ScreenMetrics {
  float width = 0;  // pixels, as are the next two
  float height = 0;
  float safeAreaWidth = 0;
  float dpi = 160;
  float deviceScale = 1;  // pixels per point
};

class AdNetwork {
 public:
  using Loaded = std::function<void(bool success)>;

  virtual ~AdNetwork() = default;

  virtual bool isSupported() const = 0;
  virtual ScreenMetrics screen() const = 0;
  virtual void Initialize(const AdNetworkOptions& options, std::function<void()> onReady) = 0;

  // Destroys the advert of that format that was loaded before.
  virtual void Load(AdFormat format, const std::string& unitId, Loaded onLoaded) = 0;
  virtual bool CanShow(AdFormat format) const = 0;
  // Uses the loaded advert up. `onClosed` is called exactly once.
  virtual void Show(AdFormat format, std::function<void(AdOutcome)> onClosed) = 0;

  // The banner lies at the bottom centre, and stays hidden until it is shown.
  virtual void LoadBanner(const std::string& unitId, BannerSize size, Loaded onLoaded) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace Poker::Sdk
