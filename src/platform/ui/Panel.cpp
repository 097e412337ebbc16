#include "platform/ui/Panel.h"

#include <algorithm>

#include "platform/ui/Cascade.h"
#include "platform/ui/ElementState.h"
#include "platform/ui/Painting.h"
#include "platform/ui/PanelState.h"
#include "platform/ui/StyleSheet.h"

namespace Poker::UI {
namespace {

constexpr std::string_view kDefaultSheet = "StyleSheets/Controls";

// Handlers that keep changing the layout they listen to get this many turns a frame; the rest waits for the next.
constexpr int kMaxEventRounds = 8;

void SetFocused(Element& element, bool focused) {
  element.state().focused = focused;
  Cascade::InvalidateState(element);
}

}  // namespace

void PanelState::Focus(TextField* field) {
  if (focus.get() == field) return;
  const Handle<TextField> previous = std::exchange(focus, field);
  const Handle<TextField> next = focus;
  if (next) SetFocused(*field, true);
  if (previous) {
    SetFocused(*previous.get(), false);
    previous->Send(FocusOutEvent{});
  }
  if (next && next->state().focused) next->Send(FocusInEvent{});
}

Panel::Panel(Resources& resources, Vec2 size) : _state(std::make_unique<PanelState>(resources)) {
  _state->defaultSheet = StyleSheet::Load(kDefaultSheet, RequestedByCode());
  _state->size = size;
  root().state().panel = this;
  Cascade::InvalidateMatches(root());
}

Panel::~Panel() {
  // Each subtree leaves the panel before it goes, so its destructors cannot reach into a panel that is half gone.
  while (root().childCount() > 0) root().children().back()->Detach().reset();
}

Element& Panel::root() { return _state->root; }

Resources& Panel::resources() { return _state->resources; }

Vec2 Panel::size() const { return _state->size; }

void Panel::setSize(Vec2 size) {
  if (std::exchange(_state->size, size) == size) return;
  FlexLayout::Invalidate(root());
  _state->repaintAll = true;  // The tree is painted within a view of the panel's size.
}

Edges Panel::safeArea() const { return _state->safeArea; }

void Panel::setSafeArea(const Edges& insets) {
  if (std::exchange(_state->safeArea, insets) != insets) FlexLayout::Forget(root());
}

void Panel::Update() {
  Cascade::Resolve(*_state);
  AdvanceTransitions(*_state);
  if (const TextField* field = focusedField(); field && !(field->shown() && field->enabledInHierarchy())) {
    _state->Focus(nullptr);
  }
  UpdateLayout();
  for (int round = 0; round < kMaxEventRounds && !_state->posted.empty(); ++round) {
    for (const auto& send : std::exchange(_state->posted, {})) send();
    UpdateLayout();
  }
  ++_state->updates;
}

void Panel::UpdateLayout() {
  Cascade::Resolve(*_state);
  FlexLayout::Update(*_state);
}

bool Panel::needsRedraw() const { return _state->needsRedraw; }

void Panel::Paint(DrawList& list) {
  UpdateLayout();
  PanelState& state = *_state;
  state.needsRedraw = false;
  std::vector<Element*> asked;
  for (const Handle<Element>& handle : std::exchange(state.repainted, {})) {
    Element* const element = handle.get();
    if (element != nullptr) element->state().repaintAsked = false;
    // One that is gone or in another panel leaves a part of the list that nobody paints again.
    if (element == nullptr || element->panel() != this) {
      state.repaintAll = true;
    } else {
      asked.push_back(element);
    }
  }
  // Only what asked is painted again, where the list is as this panel painted it last.
  const bool inPlace = !std::exchange(state.repaintAll, false) && list.id() == state.paintedList &&
                       list.version() == state.paintedVersion;
  if (!inPlace || !RepaintInPlace(asked, state.painting, resources(), list)) {
    list.Clear();
    PaintTree(root(), {0, 0, state.size.x, state.size.y}, resources(), list, ++state.painting);
  }
  state.paintedList = list.id();
  state.paintedVersion = list.version();
}

void Panel::PointerDown(Vec2 position) {
  PointerCancel();
  const Element* hit = Pick(position);
  if (const TextField* field = focusedField(); field && !(hit && field->Contains(*hit))) _state->Focus(nullptr);
  _state->pointer.Down(Pick(position), position);
}

void Panel::PointerMove(Vec2 position) {
  if (_state->pointer.isDown()) _state->pointer.Move(Pick(position), position);
}

void Panel::PointerUp(Vec2 position) {
  if (_state->pointer.isDown()) _state->pointer.Up(Pick(position), position);
}

void Panel::PointerCancel() { _state->pointer.Cancel(); }

void Panel::Wheel(Vec2 position, float distance) {
  WheelEvent event;
  event.position = position;
  event.distance = distance;
  if (Element* target = NearestEnabled(Pick(position))) target->Send(event);
}

Element* Panel::Pick(Vec2 position) {
  UpdateLayout();
  return HitTest(root(), position);
}

TextField* Panel::focusedField() const { return _state->focus.get(); }

void Panel::Type(std::string_view text) {
  if (TextField* field = focusedField()) field->Type(text);
}

void Panel::Press(Key key) {
  if (TextField* field = focusedField()) field->Press(key);
}

}  // namespace Poker::UI
