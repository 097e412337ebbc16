/*
 * Keeps a shared list of running tweens and advances them in two passes: the first updates each
 * tween and calls its callbacks, the second drops those that have ended. The list owns the states
 * while handles hold weak pointers, so dropping a handle stops nothing.
 */
#include "platform/runtime/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/Failure.h"

namespace Poker {

struct Tween::State {
  static inline std::vector<std::shared_ptr<State>> all;

  bool isPlaying() const { return !ended && !owner.isCancelled(); }

  double ValueAt(std::int64_t loop, double progress) const {
    // Odd loops of a yoyo retrace the same eased curve, so one with two loops finishes back at
    // `from`.
    const bool backwards = options.loopType == LoopType::Yoyo && loop % 2 == 1;
    return std::lerp(options.from, options.to, Evaluate(options.ease, backwards ? 1 - progress : progress));
  }

  void Update() {
    const Duration elapsed = Clock::Now(options.timeBase) - startTime;
    if (!isPlaying() || startFrame == Clock::frameCount() || elapsed < Duration::zero()) return;
    // Taken out before the call, so it runs once. It may kill the tween, hence the check that
    // follows.
    if (const auto onStart = std::exchange(options.onStart, nullptr)) onStart();
    if (!isPlaying()) return;

    const bool endless = options.loops == TweenOptions::kForever;
    const int loops = std::max(options.loops, 1);
    // With a length of 2 s and three loops, 5 s elapsed gives loop 2 at progress 0.5. A zero
    // length would divide by zero, so it goes straight to the end, even when endless.
    if (length > Duration::zero() && (endless || elapsed < length * loops)) {
      if (options.onUpdate) options.onUpdate(ValueAt(elapsed / length, Seconds(elapsed % length) / length));
      return;
    }
    if (options.onUpdate) options.onUpdate(ValueAt(loops - 1, 1));
    if (!isPlaying()) return;
    ended = true;
    if (options.onComplete) options.onComplete();
  }

  CancellationToken owner;
  TweenOptions options;
  Duration startTime{};
  Duration length{};
  std::uint64_t startFrame = 0;
  bool ended = false;
};

Tween Tween::Start(CancellationToken owner, TweenOptions options) {
  auto state = std::make_shared<State>();
  state->owner = std::move(owner);
  state->startTime = Clock::Now(options.timeBase) + ToDuration(options.delay);
  state->length =
      ToDuration(options.speed > 0 ? Seconds(std::abs(options.to - options.from) / options.speed) : options.duration);
  state->startFrame = Clock::frameCount();
  // Moved last, because the lines above still read the options.
  state->options = std::move(options);
  State::all.push_back(state);

  Tween tween;
  tween._state = state;
  return tween;
}

void Tween::Kill() {
  // Only marks the state; the next sweep removes it, so a callback can kill its own tween while it
  // runs.
  if (const auto state = _state.lock()) state->ended = true;
}

bool Tween::isPlaying() const {
  const auto state = _state.lock();
  return state && state->isPlaying();
}

// Apart, so that a frame without tweens, as every frame of a table server is, does not pay for the loop's set-up.
void Tween::UpdateAll() {
  if (!State::all.empty()) UpdatePlaying();
}

void Tween::UpdatePlaying() {
  // By index, because a callback may start further tweens.
  for (std::size_t i = 0; i < State::all.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // The reference survives growth of the list, since each state has its own allocation.
    State& state = *State::all[i];
    try {
      state.Update();
    } catch (...) {
      state.ended = true;
      Failure::Report(std::current_exception());
    }
  }

  // Destroyed only once the list is in order again: what their callbacks hold may start tweens as it goes.
  std::vector<std::shared_ptr<State>> finished;
  for (auto& state : State::all) {
    if (!state->isPlaying()) finished.push_back(std::move(state));
  }
  std::erase(State::all, nullptr);
}

}  // namespace Poker
