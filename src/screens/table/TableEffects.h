// The small motions and sounds that the table screen and its seats have in common.
#pragma once

#include <functional>

#include "platform/runtime/Tween.h"
#include "platform/ui/Label.h"

namespace Poker::TableEffects {

inline constexpr Seconds kCountTime = 1s;

// For the player's own taps and another seat's win.
void VibrateLightly();
// For the start of the player's turn.
void VibrateFirmly();

// A label that counts from one number to another. Whatever is asked of it last wins, so a count that is still running
// never overwrites a newer amount.
class Counter {
 public:
  explicit Counter(UI::Label& label) : _label(&label) {}

  void Count(int from, int to, Seconds duration = kCountTime);
  void Set(int value);
  void Clear();
  UI::Label& label() const { return *_label; }

 private:
  UI::Label* _label;
  Tween _count;
};

void SetScale(UI::Element& element, double scale);
// Shifts `element` from its place in the layout so that its top left corner lies on a point of the panel.
void PlaceAt(UI::Element& element, UI::Vec2 onScreen);
// Grows `element` from nothing to its full size.
void PopIn(UI::Element& element, Seconds duration);
// Widens a card from its edge, like one being turned face up.
void TurnOver(UI::Element& card);

// Moves `child` under `parent` without moving it on screen, then flies it to its place there.
void ReParent(UI::Element& child, UI::Element& parent, Seconds duration, std::function<void()> onComplete);

// Flies `chips` to `destination`, where they vanish with a clink and `onLanded` runs.
void FlyChips(UI::Element& chips, UI::Element& destination, std::function<void()> onLanded = {});
// Chips on their way to `destination` vanish without landing.
void StopChips(UI::Element& destination);

}  // namespace Poker::TableEffects
