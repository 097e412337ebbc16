// The machine around the fortune wheel: its stand, a coins panel, the timer label, and the play button, whose text and
// action follow the play mode. It shows coins but moves none.
#pragma once

#include <functional>
#include <string>

#include "minigames/wheel/FWSpinner.h"

namespace Poker {

class PrizeBadge;

// Layout attributes: "spinner-size" (80), "spinner-left", "spinner-right", "spinner-top", "spinner-bottom",
// "upper-body-position" and "lower-body-position" (0), all in percent; "timer-label"; "needle-position" (top);
// "show-coins-panel" and "show-machine-bg" (true). It takes no children.
class FWMachine : public UI::Element {
 public:
  FWMachine();

  void ApplyAttributes(const UI::Attributes& attributes) override;
  void OnChildrenLoaded() override;

  // Sets the mode, and the button's text and type with it.
  void SetPlayMode(FWPlayMode mode);
  // Leaves the button as it is.
  void UpdatePlayMode(FWPlayMode mode) { _playMode = mode; }
  void SetPaidSpinCost(int cost) { _spinCost = cost; }
  // With the gain animation.
  void SetPlayerCoins(int total);
  // Without an animation. The button shows whether a paid spin is within reach of the new amount.
  void FollowWallet(int coins);

  const std::string& timerText() const { return _timerLabel->text(); }
  void SetTimerText(std::string text) { _timerLabel->setText(std::move(text)); }
  void setCoinsLabel(std::string text) { _coinsLable->setText(std::move(text)); }

  void setSpinnerSize(float percent) { _spinner->setSpinnerSize(percent); }
  void setSpinnerLeft(float percent) { _spinner->setLeft(percent); }
  void setSpinnerRight(float percent) { _spinner->setRight(percent); }
  void setSpinnerTop(float percent) { _spinner->setTop(percent); }
  void setSpinnerBottom(float percent) { _spinner->setBottom(percent); }
  void setNeedlePos(FWNeedlePos position) { _spinner->setNeedlePos(position); }
  void setShowCoinsPanel(bool show);
  void setShowMachineStand(bool show);
  void setUpperBodyPosition(float percent) { _upperBody->style().setTop(UI::Percent(percent)); }
  void setLowerBodyPosition(float percent) { _lowerBody->style().setTop(UI::Percent(percent)); }
  // An image that is not given stays as it is.
  void UpdateBackgroundImageProperties(const std::string& machineBg, const std::string& wheelBg,
                                       const std::string& needle, const std::string& wheelKnob);
  void UpdateAddCoinAnimationSprites(SpriteAnimator::SpriteSheet frames) { _coinsAddObj = std::move(frames); }
  void UpdateDeductCoinAnimationSprites(SpriteAnimator::SpriteSheet frames) { _coinsDeductObj = std::move(frames); }

  bool isPlaying() const { return _spinner->isPlaying(); }
  int spinCost() const { return _spinCost; }
  int playerCoins() const { return _playerCoins; }
  FWSpinner& spinner() const { return *_spinner; }
  UIButton& playButton() const { return *_playButton; }
  UI::Element& machineBody() const { return *_machineBody; }

  // Called once, just after the first layout.
  std::function<void()> onLoad;

 private:
  void BuildCoinsPanel();
  void OnFirstLayout();

  void OnClickedPlayButton();
  void OnConnectionChecked(bool connected);
  void WatchAdvert();
  void Play(FWPlayMode mode);
  void SetOnStart(FWPlayMode mode);
  void SetOnComplete(int wonAmount, FWPlayMode mode);

  // A spin turns, or an advert has earned one that is about to.
  bool spinIsUnderWay() const { return isPlaying() || _advertSpin.isRunning(); }
  bool CanAffordSpin() const { return _playerCoins >= _spinCost; }
  void ShowWhetherAffordable();
  void ShowCoins(int coins);
  void AddCoins(int amount) { ChangeCoins(amount, FWCoinAnimationMode::add); }
  void DeductCoins(int amount) { ChangeCoins(amount, FWCoinAnimationMode::deduct); }
  void ChangeCoins(int amount, FWCoinAnimationMode mode);
  void PlayCoinsAnimation(FWCoinAnimationMode mode);

  UI::Element* _machineBody = nullptr;
  UI::Element* _centerBody = nullptr;
  UI::Element* _upperBody = nullptr;
  UI::Element* _lowerBody = nullptr;
  UI::Element* _machineStand = nullptr;
  FWSpinner* _spinner = nullptr;
  PrizeBadge* _prizeBadge = nullptr;
  UIButton* _playButton = nullptr;
  UI::Label* _timerLabel = nullptr;
  UI::Label* _coinsLable = nullptr;
  SpriteAnimator* _addCoinAnimationSprites = nullptr;
  SpriteAnimator::SpriteSheet _coinsAddObj;
  SpriteAnimator::SpriteSheet _coinsDeductObj;

  FWPlayMode _playMode = FWPlayMode::free;
  int _spinCost = 300;
  int _playerCoins = 0;
  bool _showCoinsPanel = true;
  UI::HandlerId _firstLayout = UI::HandlerId::None;
  Timer _clickedOnPlayButton;
  Timer _advertSpin;  // Runs from the end of an advert to the spin it has earned.
  Subscription _spinEnd;
};

}  // namespace Poker
