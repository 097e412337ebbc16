/*
 * Builds the slot machine's elements, takes its settings and fits its reels to the space they get.
 * The constructor makes the fixed parts, while the reels have to wait for `CreateReels`, which
 * needs the icons from `UpdateItemsList`. Prices, bonuses and names are kept in `_paytable`, and
 * speeds and durations in `_motion`. Whenever the engine box changes its geometry, `ReScaleHeight`
 * sizes the items again and measures the lines, leaving the result in `_metrics` in units of an
 * item's height.
 */
#include "minigames/slots/SlotMachine.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "minigames/MiniGameParts.h"
#include "minigames/PrizeBadge.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "toolkit/ResourceUrls.h"

namespace Poker {
namespace {

constexpr float ICONS_SCALE_RATIO = 0.4F;  // An item's height as a share of the reel box's.
constexpr float BG_SLICE_SCALE_REF = 563.2F;
constexpr float kEngineBoxAspect = 0.6F;
constexpr float kDimmedOpacity = 0.5F;

constexpr double kLeastSpinningSpeed = 0.0125;
constexpr double kMostSpinningSpeed = 0.2;
constexpr auto kShortestSpin = 2s;
constexpr auto kLongestSpin = 6s;

// No two alike, so that a machine that has not been played does not seem to show a win.
constexpr std::array kFirstSymbols{3, Paytable::kJackpotSymbol, 5};

// Without a slash `find_last_of` gives `npos`, which + 1 wraps to 0, so the whole name is
// returned.
std::string SpriteName(const std::string& image) { return image.substr(image.find_last_of('/') + 1); }

std::string Lowered(std::string text) {
  // The letter is taken as unsigned because `tolower` is undefined for negative values other than
  // `EOF`.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

}  // namespace

SlotMachine::SlotMachine() : Element({}, "sm-main") {
  AddStyleSheet(ResourceUrls::kSlotMachineStyle);
  Element& master = AddStyledChild(AddStyledChild(*this, "sm-main"), "sm-master-container");

  _buttonContainer = &AddStyledChild(master, "sm-button-container");
  _playButton = &AddStyledChild<UI::Button>(*_buttonContainer, "sm-button");
  _playButton->OnClick([this] { Play(); });
  // Sharing the button's second class gives the label the button's styles, while its element name
  // comes from the first class.
  _playLabel = &AddStyledChild<UI::Label>(*_buttonContainer, "sm-button-label sm-button");
  _playLabel->setText("Play");

  _engineBox = &AddStyledChild(master, "sm-master-engine-box");
  _engineBox->On<UI::GeometryChangedEvent>([this] { ReScaleHeight(); });
  BuildReelBox();
  _prizeBadge = &_engineBox->Emplace<PrizeBadge>();
}

void SlotMachine::BuildReelBox() {
  _reelBox = &AddStyledChild(*_engineBox, "sm-reel-box");
  _reelBgContainer = &AddStyledChild(*_reelBox, "sm-reel-bg-container");
  _reelContainer = &AddStyledChild(*_reelBox, "sm-reel-container");
  _itemSnappingLine = &AddStyledChild(*_reelBox, "sm-reel-snap-point");
  _soundSnappingLine = &AddStyledChild(*_reelBox, "sm-sound-snap-point");
  for (int number = 1; number <= kReelCount; ++number) {
    AddStyledChild(*_reelBgContainer, "sm-reel-bg");
    _reelContainer->Emplace(ElementNameOf(fmt::format("sm-reel{}", number)), "sm-reel");
  }
  _overlay = &_reelBox->Emplace(ElementNameOf("sm-master-container_sm-overlay"), "sm-overlay");
}

// Reels are built once. A second call changes nothing, so icons and names must be set before the
// first.
void SlotMachine::CreateReels() {
  if (_icons.empty()) {
    Log::Error("SlotMachine: Unable to initiate slot machine. Slot icon sprite list was missing.");
    return;
  }
  if (!_reels.empty()) return;

  for (int index = 0; index < kReelCount; ++index) {
    SMReel& reel =
        _reels.emplace_back(_reelContainer->child(index), _reelBgContainer->child(index), kFirstSymbols[index]);
    // Items are added in the paytable's order, which makes an item's id equal to its symbol.
    for (const std::string& name : _paytable.iconNames) reel.AddItem(name, GetItemSprite(name));
    reel.PlaceItems();
  }
  // Geometry events that came before there were reels were ignored, so the sizes are worked out
  // now.
  ReScaleHeight();
}

std::string SlotMachine::GetItemSprite(const std::string& name) const {
  const auto found = std::ranges::find(_icons, name, SpriteName);
  if (found != _icons.end()) return *found;
  Log::Error("SlotMachine: GetItemSprite, '{}' sprite not found", name);
  return {};
}

void SlotMachine::ReScaleHeight() {
  const float width = _engineBox->layout().width;
  // A width of 0 means that there is no layout to measure yet, and `_metrics` keeps its earlier
  // values.
  if (_reels.empty() || width <= 0) return;
  _engineBox->style().setHeight(width * kEngineBoxAspect).setImageSliceScale(width / BG_SLICE_SCALE_REF);

  // Whole units, and at least 1 because the metrics divide by it. A reel box 300 high gives items
  // of 120.
  const float itemHeight = std::max(std::trunc(_reelBox->layout().height * ICONS_SCALE_RATIO), 1.0F);
  for (const SMReel& reel : _reels) {
    for (const SMItem& item : reel.items()) item.ui->style().setHeight(itemHeight);
  }

  const auto middleOf = [](const Element* element) { return element->layout().center().y; };
  // How far the snap point's middle lies above its item's. In an item of 120 with the snap point's
  // middle at 40, that is 20, so the item is 20 / 120 of its height below the line when the point
  // meets it.
  const float snapPointRise = itemHeight / 2 - middleOf(_reels.front().items().front().snapPoint);
  const float soundLineDrop = middleOf(_soundSnappingLine) - middleOf(_itemSnappingLine);
  _metrics = {.itemHeight = itemHeight,
              .snapDepth = snapPointRise / itemHeight,
              .soundDepth = (snapPointRise + soundLineDrop) / itemHeight};
}

// Takes exactly nine images or changes nothing. Their order decides the symbols' indices, and the
// names are replaced along with them: "Images/slots/Seven" becomes "seven".
void SlotMachine::UpdateItemsList(const std::vector<std::string>& items) {
  if (items.size() != kSymbolCount) {
    Log::Error("SlotMachine: Unable to UpdateItemsList. items count is less than 9");
    return;
  }
  _icons = items;
  std::ranges::transform(items, _paytable.iconNames.begin(),
                         [](const std::string& image) { return Lowered(SpriteName(image)); });
}

void SlotMachine::UpdateItemPriceList(const std::vector<int>& priceList) {
  if (priceList.size() != kSymbolCount) {
    Log::Error("SlotMachine: Unable to UpdateItemPriceList. price count is not 9");
    return;
  }
  std::ranges::copy(priceList, _paytable.itemsPriceList.begin());
}

// A bonus of zero or less leaves the present one in place.
void SlotMachine::Update1x2PairBonus(int bonus) {
  if (bonus > 0) _paytable.bonusValueFor1x2Pair = bonus;
}

void SlotMachine::Update1x3PairBonus(int bonus) {
  if (bonus > 0) _paytable.bonusValueFor1x3Pair = bonus;
}

void SlotMachine::UpdateRollingSpeed(double speed) {
  _spinningSpeed = std::clamp(speed, kLeastSpinningSpeed, kMostSpinningSpeed);
}

void SlotMachine::UpdateMinimumSpinDuration(std::chrono::seconds duration) {
  _motion.minimumSpinDuration = std::clamp(duration, kShortestSpin, kLongestSpin);
}

void SlotMachine::UpdateScrollVelocitySettings(const ScrollVelocitySettings& settings) {
  // This replaces everything in `_motion`, including a duration set through
  // `UpdateMinimumSpinDuration`.
  _motion = settings;
  ApplyVelocityLimits();
}

// Has no effect until there are reels.
void SlotMachine::ApplyVelocityLimits() {
  for (std::size_t index = 0; index < _reels.size(); ++index) {
    _reels[index].minVelocity = _motion.minVolocity[index];
    // The upper limit is never below the lower: a minimum of 900 with a maximum of 700 gives 900
    // for both.
    _reels[index].maxVelocity = std::max(_motion.maxVelocity[index], _motion.minVolocity[index]);
  }
}

// Images and font are optional, but the label's colour and size are always overwritten.
void SlotMachine::UpdateUIProperties(const Look& look) {
  SetImageIfGiven(*_engineBox, look.reelBg);
  SetImageIfGiven(*_playButton, look.slotButton);
  SetImageIfGiven(*_buttonContainer, look.slotButtonPanelBg);
  SetImageIfGiven(*_overlay, look.reelOverlay);
  if (look.font) _playLabel->style().setFontWeight(*look.font);
  _playLabel->style().setColor(look.fontColor).setFontSize(look.fontSize);
}

// Only the look changes here: a dimmed button still passes its clicks to `Play`.
void SlotMachine::TogglePlayButton() { _playButton->style().setOpacity(_canPlay && !_playing ? 1 : kDimmedOpacity); }

}  // namespace Poker
