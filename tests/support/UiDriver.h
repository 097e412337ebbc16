// Works a panel the way a player does, through real hit testing, with no window and on the stepped clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "support/FixedResources.h"
#include "support/RuntimeTest.h"

namespace Poker::Testing {

// A path is an element's name, or several names joined by "/", each somewhere below the one before: "Player0/name".
// Where several elements fit, one that is shown is preferred.
class UiDriver {
 public:
  // Makes a panel of its own, and updates it at the end of every frame.
  explicit UiDriver(UI::Vec2 size = UI::kReferenceSize);
  // Drives a panel that somebody else owns and updates in every frame.
  explicit UiDriver(UI::Panel& panel) : _panel(panel) {}
  ~UiDriver();

  UI::Panel& panel() { return _panel; }
  UI::Element& root() { return _panel.root(); }

  // Adds `element` to the root and runs its first frame.
  template <std::derived_from<UI::Element> T>
  T& Show(std::unique_ptr<T> element) {
    T& shown = root().Add(std::move(element));
    RuntimeTest::Step();
    return shown;
  }

  // Throws, and so fails the test, when there is none.
  template <std::derived_from<UI::Element> T = UI::Element>
  T& Get(std::string_view path) {
    return static_cast<T&>(Require(path, [](UI::Element& element) { return element.Is<T>(); }));
  }

  // Whether the element exists, is displayed and visible, and is neither wholly transparent nor scaled to nothing.
  bool IsShown(std::string_view path);
  // The text of a label, without its tags.
  std::string TextOf(std::string_view path);
  // The texts that are drawn now, back to front; one for each line and format.
  std::vector<std::string> DrawnTexts();

  // Whether a tap would reach the element; if not, says whether it is hidden, disabled, out of view or covered.
  ::testing::AssertionResult CanTap(UI::Element& element);
  ::testing::AssertionResult CanTap(std::string_view path) { return CanTap(Get(path)); }
  // The middle if it is free, as it is not on a backdrop behind its dialog; otherwise a free spot nearer the edge.
  std::optional<UI::Vec2> FindTapPoint(UI::Element& element);
  // The named ancestors and the element, such as "Menu/Footer/.link".
  static std::string Describe(const UI::Element& element);

  // Presses and releases on the element, a frame each. Fails the test when `CanTap` does not hold.
  void Tap(UI::Element& element);
  void Tap(std::string_view path) { Tap(Get(path)); }
  void TapAt(UI::Vec2 position);

  // Moves the pressed pointer at an even pace. `Drag` comes to rest before it lifts; `Fling` lifts in full motion.
  void Drag(UI::Vec2 from, UI::Vec2 to, Seconds duration = 200ms);
  void Fling(UI::Vec2 from, UI::Vec2 to, Seconds duration = 100ms);
  // Drags the thumb to where `value` lies.
  void Slide(UI::Slider& slider, int value);

  // Taps the field unless it has the focus, and types at the end of its text.
  void Type(std::string_view path, std::string_view text);
  void Press(UI::Key key);

  // Scrolls every scroll view around the element until it is in view.
  void ScrollIntoView(UI::Element& element);
  void ScrollIntoView(std::string_view path) { ScrollIntoView(Get(path)); }

 private:
  using Filter = bool (*)(UI::Element&);

  UI::Element* Find(std::string_view path, Filter accepts);
  UI::Element& Require(std::string_view path, Filter accepts);
  void PressAndMove(UI::Vec2 from, UI::Vec2 to, Seconds duration);
  void Lift(UI::Vec2 position);

  FixedResources _resources;
  std::unique_ptr<UI::Panel> _ownPanel;
  UI::Panel& _panel;
  Subscription _eachFrame;
};

// The base of tests that need a panel.
class UiTest : public RuntimeTest {
 public:
  UiDriver ui;
};

}  // namespace Poker::Testing
