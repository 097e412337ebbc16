// All that a panel holds, open to the other parts of the UI layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"

namespace Poker::UI {

class StyleSheet;

struct PanelState {
  explicit PanelState(Resources& panelResources) : resources(panelResources) {}

  // Sends `event` to `target` during the next update. Style and layout never run handlers themselves, so the tree
  // holds still while they walk it.
  template <class E>
  void Post(Element& target, E event) {
    posted.emplace_back([handle = Handle<Element>(&target), event] {
      if (handle) handle->Send(event);
    });
  }

  // Moves the focus to `field`, or nowhere.
  void Focus(TextField* field);

  Resources& resources;
  std::shared_ptr<const StyleSheet> defaultSheet;
  Vec2 size;
  Edges safeArea;

  std::uint64_t updates = 0;
  bool walking = false;  // Style, layout or painting is under way, and must not be started from within itself.
  bool needsRedraw = true;
  // The elements that asked to be painted again since the last painting, while they are few. Beyond that, or after
  // a change that they do not tell, the whole tree is.
  std::vector<Handle<Element>> repainted;
  bool repaintAll = true;
  // The painting that the elements' records are of, and the draw list that it filled, as it stood afterwards.
  std::uint64_t painting = 0;
  std::uint64_t paintedList = 0;
  std::uint64_t paintedVersion = 0;
  std::vector<std::function<void()>> posted;
  std::vector<Handle<Element>> transitioning;
  // While the end of a transition is reported: when it was due. One that its handler starts follows on without a gap.
  std::optional<Duration> chainedStart;

  Pointer pointer;
  Handle<TextField> focus;
  Element root;
};

}  // namespace Poker::UI
