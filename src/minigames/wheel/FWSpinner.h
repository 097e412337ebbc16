// The fortune wheel itself: eight prizes, a needle and a knob. A spin draws its prize by weight and then gives the
// wheel the style class whose transition carries that prize to the needle. It knows nothing of coins or of who may
// spin.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "minigames/wheel/FWModes.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Timer.h"
#include "platform/ui/Label.h"
#include "toolkit/SpriteAnimator.h"

namespace Poker {

class UIButton;

// One eighth of the wheel.
struct FWSlot {
  void SetValue(int newValue);

  UI::Label* ui = nullptr;
  int id = 0;     // Its angle on the wheel.
  int value = 0;  // The prize that its label shows.
};

// A reading of the wheel's rotation, in degrees within one turn.
struct SlotAngle {
  float Angle = 0;
  int TargetAngle = 0;  // The next multiple of 45 above it; 0 stands for 360.
};

enum class spinnerScalingMode { width = 0, height = 1 };

// Shows `flipBook` for as long as it takes to play the frames once. Without frames nothing happens.
void PlayOnce(SpriteAnimator& flipBook, const SpriteAnimator::SpriteSheet& frames, float fps);

class FWSpinner : public UI::Element {
 public:
  static constexpr int kSlotCount = 8;

  FWSpinner();

  // Starts a spin, unless one runs.
  void PlaySlotMachine(const std::function<void()>& callbackOnStart);
  // Ends the running spin now, on its prize.
  void FinishSpin();

  // The prize for drawing the slot with that angle id; -1 when there is no such slot.
  int GetSlotValue(int slotId) const;
  // Eight prizes, in the order of the labels. Any other number is refused.
  void SetSlotValues(const std::vector<int>& newValues);

  // Sets one side, in percent of the parent's and within 0 and 100. The other side follows it.
  void ReSizeSpinner(float value, spinnerScalingMode scalingMode);
  float spinnerSize() const { return _spinnerSize; }
  void setSpinnerSize(float percent) { ReSizeSpinner(percent, spinnerScalingMode::height); }

  // Offsets in percent. Only the left one is kept within 0 and 100.
  float left() const { return _offsets.left; }
  void setLeft(float percent);
  float right() const { return _offsets.right; }
  void setRight(float percent) { style().setRight(UI::Percent(_offsets.right = percent)); }
  float top() const { return _offsets.top; }
  void setTop(float percent) { style().setTop(UI::Percent(_offsets.top = percent)); }
  float bottom() const { return _offsets.bottom; }
  void setBottom(float percent) { style().setBottom(UI::Percent(_offsets.bottom = percent)); }

  // The wheel turns along with the needle.
  FWNeedlePos needlePos() const { return _needlePos; }
  void setNeedlePos(FWNeedlePos position);

  void UpdateSlotFont(std::optional<UI::FontWeight> font, UI::Color color);
  // An image that is not given stays as it is.
  void UpdateBackgroundImageProperties(const std::string& spinnerBg, const std::string& needle,
                                       const std::string& wheelKnob);
  void UpdateSpinEndAnimationSprites(SpriteAnimator::SpriteSheet obj) { _postPlayAnimSpritesObj = std::move(obj); }
  // Gives every label the largest font size among them.
  void ResetSlotFontSize();

  int wonAmount() const { return _wonAmount; }
  bool isPlaying() const { return _isPlaying; }
  UIButton& playButton() const { return *_playButton; }

  FWPlayMode playMode = FWPlayMode::free;  // Only handed on to `onSpinComplete`.
  Event<int, FWPlayMode> onSpinStart;      // With the spin's cost. Raised by the machine around the wheel.
  Event<int, FWPlayMode> onSpinComplete;   // Once for each spin, with the prize.
  Event<> onTickSoundPlay;

 private:
  void BuildSlots();
  void ReCalcSpinnerHeight();

  void Launch();
  void SetRandomSlot();
  void ResetSlotPos();
  SlotAngle GetSlotAngle() const;
  void PollTick();
  void OnComplete();

  UI::Element* _masterBox = nullptr;
  UI::Element* _wheelBox = nullptr;
  UI::Element* _needle = nullptr;
  UI::Element* _knob = nullptr;
  SpriteAnimator* _spinEndAnimation = nullptr;
  UIButton* _playButton = nullptr;
  std::array<FWSlot, kSlotCount> _slots;
  SpriteAnimator::SpriteSheet _postPlayAnimSpritesObj;

  UI::Edges _offsets;
  float _spinnerSize = 0;
  spinnerScalingMode _spinnerScaledMode = spinnerScalingMode::height;
  FWNeedlePos _needlePos = FWNeedlePos::right;

  bool _isPlaying = false;
  int _wonAmount = 0;
  int _wonAngle = 0;  // Where the latest draw leaves the wheel.
  SlotAngle _targetSlotAngle;
  Timer _nextStep;  // The launch of a spin, and later its rescue.
  Tween _tweenObj;
  Tween _needleFlick;
};

}  // namespace Poker
