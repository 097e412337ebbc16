// All that an element holds, open to the parts of the UI layer that work on the tree: cascade, layout, input, painting.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Declaration.h"
#include "platform/ui/Element.h"
#include "platform/ui/FlexLayout.h"
#include "platform/ui/Transitions.h"

namespace Poker::UI {

class StyleSheet;
struct DeclarationBlock;

struct EventHandler {
  HandlerId id = HandlerId::None;  // None once it is removed.
  const void* type = nullptr;
  std::function<void(ElementEvent&)> action;
};

// Where an element's picture lay in the draw list that its panel last painted, and what it was painted within.
struct PaintRecord {
  std::uint64_t painting = 0;  // The panel's painting that this is of; none is 0.
  std::size_t firstCommand = 0;
  std::size_t endCommand = 0;
  Transform transform;  // Of its parent, to the panel.
  float opacity = 1;    // Of its parent.
  Rect view;            // Outside which nothing is painted.
};

struct ElementState {
  explicit ElementState(Element& owner) : inlineStyle(owner) {}

  Panel* panel = nullptr;
  Element* parent = nullptr;
  Element::Children children;

  // What selectors see.
  std::string name;
  std::vector<std::string> classes;
  std::vector<std::string> typeNames;
  bool enabled = true;
  bool pressed = false;
  bool focused = false;

  InlineStyle inlineStyle;
  std::vector<std::shared_ptr<const StyleSheet>> sheets;
  std::vector<const DeclarationBlock*> matchedBlocks;  // Weakest first. Meaningless outside a panel.
  std::shared_ptr<const Variables> variables;
  std::vector<RunningTransition> transitions;
  Style style;
  std::uint64_t updatesBeforeAttach = 0;
  bool needsMatch = false;  // Holds for the descendants too.
  bool needsStyle = false;
  bool descendantNeedsStyle = false;

  LayoutState layout;
  std::optional<ImageInfo> image;  // Of the background; looked up when it is first painted.
  PaintRecord painted;
  bool repaintAsked = false;  // It is among the panel's `repainted`.

  // Shared, so that a handler outlives its own removal.
  std::vector<std::shared_ptr<EventHandler>> handlers;
  Lifetime lifetime;
};

// From the element's own coordinates to its parent's.
Transform LocalTransform(const ElementState& state);

// Whether the element is in a panel and neither it nor any element above it is out of the layout.
bool IsDisplayedInPanel(const Element& element);

}  // namespace Poker::UI
