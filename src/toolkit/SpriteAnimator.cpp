/*
 * Runs a play as a chain of steps. Play schedules StartPlaying after the delay, and AssignFrame
 * sets an image. The end of that image's transition, or a timer where none starts, calls
 * OnComplete, which reports the frame and then assigns the next one or finishes. The steps share
 * _isPlaying and _currentSpriteIndex, and Stop breaks the chain by clearing the flag.
 */
#include "toolkit/SpriteAnimator.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "toolkit/ResourceUrls.h"

namespace Poker {
namespace {

constexpr auto _cls_root = "sprite-box";
constexpr auto _cls_spriteBox = "sprite-animator";
constexpr auto _spriteBoxElementId = "sprite-box";

constexpr float kSlowestFps = 1;
constexpr float kFastestFps = 60;

}  // namespace

SpriteAnimator::SpriteAnimator(SpriteSheet spriteSheet)
    : Element({}, _cls_root),
      _spriteBox(EmplacePart(_spriteBoxElementId, _cls_spriteBox)),
      _sprites(std::move(spriteSheet)) {
  AddStyleSheet(ResourceUrls::kSpriteAnimatorStyle);
  _spriteBox.On<UI::TransitionEndEvent>([this](const UI::TransitionEndEvent& event) {
    // The end of another property's transition is not a frame, and one that ends after a stop must
    // not move the play on.
    if (_isPlaying && event.property == UI::Property::BackgroundImage) OnComplete(event.timestamp);
  });
  ShowRestFrame();
}

void SpriteAnimator::Play(SpriteSheet spriteSheetObj, PlayOptions options) {
  if (!spriteSheetObj.empty()) InitAnimation(std::move(spriteSheetObj), std::move(options));
}

void SpriteAnimator::Play(PlayOptions options) {
  // An empty sheet is only logged here; the overload called next ignores it.
  if (_sprites.empty()) Log::Error("SpriteAnimator: sprite sheet reference was missing.");
  Play(_sprites, std::move(options));
}

void SpriteAnimator::Stop() {
  // Drops a play that still waits for its delay, which would otherwise start after the stop.
  _waitingPlays.Reset();
  _unchangedFrame.Stop();
  _stopAnimating = true;
  _isPlaying = false;
  // The transition goes before the rest frame is set, or that image would appear a frame period
  // late.
  _spriteBox.style().Unset(UI::Property::Transition);
  ShowRestFrame();
}

void SpriteAnimator::setDefaultSpriteIndex(int index) {
  _defaultSpriteIndex = index;
  ShowRestFrame();
}

void SpriteAnimator::setOpacity(float opacity) {
  _opacity = opacity;
  _spriteBox.style().setOpacity(opacity);
}

void SpriteAnimator::InitAnimation(SpriteSheet spriteSheet, PlayOptions options) {
  // Cleared at the call, whereas _isPlaying turns true only once the delay has passed.
  _stopAnimating = false;
  const Seconds delay = options.delay;
  _spriteBox.Schedule(delay, _waitingPlays.Guard([this, sheet = std::move(spriteSheet), play = std::move(options)] {
    StartPlaying(sheet, play);
  }));
}

void SpriteAnimator::StartPlaying(SpriteSheet spriteSheet, PlayOptions options) {
  _sprites = std::move(spriteSheet);
  _play = std::move(options);
  _isPlaying = true;
  _spriteBox.style().setTransition({{.properties = UI::Property::BackgroundImage, .delay = FramePeriod()}});
  AssignFrame(_play.playBackward ? static_cast<int>(_sprites.size()) - 1 : 0);
  if (_play.callbackOnStart) _play.callbackOnStart();
}

void SpriteAnimator::AssignFrame(int index) {
  _currentSpriteIndex = index;
  // A timer left from the frame before must not complete this one.
  _unchangedFrame.Stop();
  _spriteBox.style().setBackgroundImage(_sprites[index]);
  if (_spriteBox.resolvedStyle().backgroundImage != _sprites[index]) return;

  // The image is on show already, so no transition has started: a timer stands in for it.
  const auto frameShown = [this] {
    OnComplete(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Now(TimeBase::Unscaled)));
  };
  _unchangedFrame.Start(FramePeriod(), lifetime().Guard(frameShown), TimeBase::Unscaled);
}

void SpriteAnimator::OnComplete(std::chrono::milliseconds timeStamp) {
  OnUpdateFrame(timeStamp);
  if (!_isPlaying) return;  // The callback has stopped it.

  const auto count = static_cast<int>(_sprites.size());
  const int next = _currentSpriteIndex + (_play.playBackward ? -1 : 1);
  if (_play.loopAnimation || (next >= 0 && next < count)) {
    // Adding the count first keeps a backward step in range: with 8 frames, -1 becomes 7, and a
    // forward 8 becomes 0.
    AssignFrame((next + count) % count);
  } else {
    FinishPlay();
  }
}

void SpriteAnimator::OnUpdateFrame(std::chrono::milliseconds timeStamp) const {
  if (_play.callbackOnFrameUpdate) _play.callbackOnFrameUpdate(_spriteBox, _currentSpriteIndex, timeStamp.count());
}

void SpriteAnimator::FinishPlay() {
  // A play started by the callback goes on after a backward play, but is cancelled by the later
  // Stop after a forward one.
  if (_play.playBackward) Stop();
  if (_play.callbackOnComplete) _play.callbackOnComplete();
  if (!_play.playBackward) Stop();
}

void SpriteAnimator::ShowRestFrame() {
  // An index outside the sheet leaves the image alone; with the initial index of 1, so does a
  // sheet of one image.
  if (_defaultSpriteIndex < 0 || _defaultSpriteIndex >= std::ssize(_sprites)) return;
  _spriteBox.style().setBackgroundImage(_sprites[_defaultSpriteIndex]);
}

// The clamp also rules out a division by zero: 0 fps gives one second per frame.
Seconds SpriteAnimator::FramePeriod() const { return Seconds(1.0 / std::clamp(_play.fps, kSlowestFps, kFastestFps)); }

}  // namespace Poker
