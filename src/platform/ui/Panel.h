// One screenful of UI: owns the tree, feeds it input, keeps style and layout up to date and paints it. Everything is in
// layout units; the device converts from and to pixels.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/DrawList.h"
#include "platform/ui/Element.h"
#include "platform/ui/TextField.h"

namespace Poker::UI {

struct PanelState;

inline constexpr Vec2 kReferenceSize{720, 1280};

class Panel {
 public:
  // `resources` must outlive the panel.
  explicit Panel(Resources& resources, Vec2 size = kReferenceSize);
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // Fills the panel.
  Element& root();
  Resources& resources();

  Vec2 size() const;
  void setSize(Vec2 size);
  // How far notches and system bars reach in from each side.
  Edges safeArea() const;
  void setSafeArea(const Edges& insets);

  // Call once a frame, after the frame's logic: advances transitions, resolves style and layout, and sends the events
  // that follow from them.
  void Update();
  // Brings style and layout up to date now. Their events still wait for `Update`.
  void UpdateLayout();

  // Whether anything has changed since the last `Paint`.
  bool needsRedraw() const;
  // Replaces the contents of `list` with the picture of the tree.
  void Paint(DrawList& list);

  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  // Ends the press without a click, as when the window loses the focus.
  void PointerCancel();
  // `distance` is in layout units; positive scrolls on toward the end.
  void Wheel(Vec2 position, float distance);

  // The topmost element at `position` that takes pointer events, if any.
  Element* Pick(Vec2 position);

  // While there is one, the device offers text input, and sends what is typed or pasted to `Type`.
  TextField* focusedField() const;
  void Type(std::string_view text);
  void Press(Key key);

  // For the UI layer's own use.
  PanelState& state() { return *_state; }

 private:
  std::unique_ptr<PanelState> _state;
};

}  // namespace Poker::UI
