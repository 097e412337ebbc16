// Plays a sprite sheet, a list of image names, frame by frame. It does no work between frames: each image is set under
// a transition that lasts one frame period, and the end of that transition sets the next.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Timer.h"
#include "platform/ui/Element.h"

namespace Poker {

class SpriteAnimator : public UI::Element {
 public:
  using SpriteSheet = std::vector<std::string>;
  // `timeStamp` is in milliseconds.
  using CallbackOnFrameUpdate = std::function<void(UI::Element& spriteBox, int spriteIndex, std::int64_t timeStamp)>;

  struct PlayOptions {
    float fps = 30;  // Kept within 1 and 60.
    std::chrono::milliseconds delay{};
    bool loopAnimation = true;
    bool playBackward = false;
    // After the last frame of a play that does not loop: just before the stop going forward, just after it backward.
    std::function<void()> callbackOnComplete{};
    std::function<void()> callbackOnStart{};
    CallbackOnFrameUpdate callbackOnFrameUpdate{};
  };

  // Holds the sheet, if one is given, and shows its rest frame.
  explicit SpriteAnimator(SpriteSheet spriteSheet = {});

  // `Play(frames, {.fps = 30, .loopAnimation = false, .callbackOnComplete = hide})`. An empty sheet does nothing. A
  // play that is running is taken over when the delay has passed.
  void Play(SpriteSheet spriteSheetObj, PlayOptions options);
  // Plays the sheet it holds.
  void Play(PlayOptions options);
  void Play() { Play(PlayOptions()); }
  // Ends the play, or the wait for it, and shows the rest frame.
  void Stop();

  // The frame shown at rest.
  int defaultSpriteIndex() const { return _defaultSpriteIndex; }
  void setDefaultSpriteIndex(int index);
  // The value last set, 0 before any.
  float opacity() const { return _opacity; }
  void setOpacity(float opacity);

  const SpriteSheet& sprites() const { return _sprites; }
  Element& spriteBox() const { return _spriteBox; }
  bool isPlaying() const { return _isPlaying; }
  bool stopAnimating() const { return _stopAnimating; }

 private:
  void InitAnimation(SpriteSheet spriteSheet, PlayOptions options);
  void StartPlaying(SpriteSheet spriteSheet, PlayOptions options);
  void AssignFrame(int index);
  // The frame last assigned has come on show.
  void OnComplete(std::chrono::milliseconds timeStamp);
  void OnUpdateFrame(std::chrono::milliseconds timeStamp) const;
  void FinishPlay();
  void ShowRestFrame();
  Seconds FramePeriod() const;

  Element& _spriteBox;
  SpriteSheet _sprites;
  PlayOptions _play;
  int _currentSpriteIndex = 0;
  int _defaultSpriteIndex = 1;
  float _opacity = 0;
  bool _stopAnimating = false;
  bool _isPlaying = false;
  Timer _unchangedFrame;
  CancellationSource _waitingPlays;
};

}  // namespace Poker
