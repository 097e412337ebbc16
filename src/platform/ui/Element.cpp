// The element's place in the tree, its events and its timers. Style and geometry are in ElementStyle.cpp.
#include "platform/ui/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/Failure.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Cascade.h"
#include "platform/ui/ElementState.h"
#include "platform/ui/PanelState.h"

namespace Poker::UI {
namespace {

using Handles = std::vector<Handle<Element>>;

// Follows `contentContainer` until an element names itself, so a container nested in another
// container resolves to the deepest one.
Element& InnermostContainer(Element& element) {
  Element& container = element.contentContainer();
  return &container == &element ? element : InnermostContainer(container);
}

// Needs an element with a parent. It searches the parent's own child list, not `children()`, so
// that parts outside the content container are found too. Adding or erasing a child spoils the
// iterator.
Element::Children::iterator PlaceOf(const Element& element) {
  return std::ranges::find(element.parent()->state().children, &element, &std::unique_ptr<Element>::get);
}

// A copy to walk while other code, which may change the tree, gets to run.
Handles Subtree(Element& top) {
  Handles elements{&top};
  // The predicate answers false each time, so the search never stops early and visits every
  // descendant, parents before their children.
  top.FindIf([&](Element& element) {
    elements.emplace_back(&element);
    return false;
  });
  return elements;
}

// Moves the whole subtree, parts included, into `panel`, or out of any panel when it is null. It
// sends no events; `Adopt` does that once every element has its new panel.
void SetPanel(Element& element, Panel* panel) {
  ElementState& state = element.state();
  SkipTransitions(element);
  state.panel = panel;
  state.pressed = false;
  state.matchedBlocks.clear();
  state.needsStyle = true;
  state.updatesBeforeAttach = panel ? panel->state().updates : 0;
  state.image.reset();
  element.OnTextStyleChanged();
  for (const auto& child : state.children) SetPanel(*child, panel);
}

void ChildrenChanged(Element& parent) {
  FlexLayout::Invalidate(parent);
  parent.Repaint();
}

// An index past the end appends: 9 among 3 children becomes 3.
Element& Adopt(Element& parent, std::size_t index, std::unique_ptr<Element> child) {
  if (!child) throw std::invalid_argument("Cannot add a null element");
  // Taken before the move below, which leaves `child` null.
  Element& added = *child;
  Element::Children& children = parent.state().children;
  children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
  added.state().parent = &parent;
  Cascade::InvalidateMatches(added);
  FlexLayout::Forget(added);
  ChildrenChanged(parent);
  if (parent.panel()) {
    SetPanel(added, parent.panel());
    // The subtree already has its panel here, so a handler finds its descendants attached. A
    // handler may also remove or detach elements that are still to come, hence the handles and the
    // second look at `panel()`.
    for (const auto& element : Subtree(added)) {
      if (element && element->panel()) element->Send(AttachToPanelEvent{});
    }
  }
  return added;
}

// The element's handlers for `type`, as they are now.
void RunHandlers(const Handle<Element>& element, const void* type, ElementEvent& event) {
  // Copying the shared pointers lets handlers add or remove others while the loop runs. One added
  // now waits for the next event; one removed stays alive here, but its id has become `None` and
  // it is skipped.
  std::vector<std::shared_ptr<EventHandler>> handlers;
  std::ranges::copy_if(element->state().handlers, std::back_inserter(handlers),
                       [type](const auto& handler) { return handler->type == type; });
  event.currentTarget = element.get();
  for (const auto& handler : handlers) {
    if (element && handler->id != HandlerId::None) Failure::Contain([&] { handler->action(event); });
  }
}

}  // namespace

Element::Element(std::string name, std::string_view classes) : _state(std::make_unique<ElementState>(*this)) {
  _state->name = std::move(name);
  AddClass(classes);
}

Element::~Element() {
  // The children go while this element is still whole, and find themselves in no tree.
  _state->lifetime.Cancel();
  for (const auto& child : _state->children) child->state().parent = nullptr;
  // The swap empties the list first; the temporary then destroys the children at the end of this
  // statement, while `_state` still exists.
  Children().swap(_state->children);
}

const Lifetime& Element::lifetime() const { return _state->lifetime; }

Panel* Element::panel() const { return _state->panel; }

Element* Element::parent() const { return _state->parent; }

// Parts outside the content container are left out. The cast is needed because `contentContainer`
// is not const.
const Element::Children& Element::children() const {
  return InnermostContainer(const_cast<Element&>(*this)).state().children;
}

bool Element::Contains(const Element& other) const {
  return &other == this || (other.parent() && Contains(*other.parent()));
}

Element& Element::Insert(std::size_t index, std::unique_ptr<Element> child) {
  return Adopt(InnermostContainer(*this), index, std::move(child));
}

Element& Element::AddPart(std::unique_ptr<Element> part) {
  return Adopt(*this, _state->children.size(), std::move(part));
}

// The lifetime is left running, so timers and tweens go on and the element can be added elsewhere;
// `Remove` is what ends it.
std::unique_ptr<Element> Element::Detach() {
  if (!parent()) return nullptr;
  const auto place = PlaceOf(*this);
  // Ownership must leave the list before the erase, which would otherwise destroy this element in
  // the middle of its own method.
  std::unique_ptr<Element> self = std::move(*place);
  parent()->state().children.erase(place);
  ChildrenChanged(*std::exchange(_state->parent, nullptr));
  if (panel()) SetPanel(*this, nullptr);
  return self;
}

void Element::Remove() {
  if (!parent()) return;
  // Handing the element to the frame loop keeps its memory alive for the loop below, which still
  // uses `this`.
  FrameLoop::ReleaseLater(Detach());
  for (const auto& element : Subtree(*this)) {
    if (element) element->state().lifetime.Cancel();
  }
}

// Reads the list afresh on each turn and takes the last child, so the others need not shift. Parts
// outside the content container stay.
void Element::Clear() {
  while (!children().empty()) children().back()->Remove();
}

void Element::MoveTo(Element& parent) {
  // Checked before detaching: an element placed below itself would form a ring that no tree owns.
  if (Contains(parent)) throw std::invalid_argument("Cannot move an element into itself");
  if (auto self = Detach()) parent.Add(std::move(self));
}

void Element::BringToFront() {
  if (!parent()) return;
  const auto place = PlaceOf(*this);
  // Moves one entry and keeps the order of the rest: B in A B C D gives A C D B.
  std::rotate(place, place + 1, parent()->state().children.end());
  ChildrenChanged(*parent());
}

void Element::SendToBack() {
  if (!parent()) return;
  const auto place = PlaceOf(*this);
  // The same turn the other way: C in A B C D gives C A B D.
  std::rotate(parent()->state().children.begin(), place, place + 1);
  ChildrenChanged(*parent());
}

Element* Element::FindByClass(std::string_view className) const {
  return FindIf([className](Element& element) { return element.HasClass(className); });
}

// Tests each child before its descendants, and never this element itself. It walks the live lists,
// parts included, so `matches` must not change the tree.
Element* Element::FindIf(const std::function<bool(Element&)>& matches) const {
  for (const auto& child : _state->children) {
    if (Element* found = matches(*child) ? child.get() : child->FindIf(matches)) return found;
  }
  return nullptr;
}

void Element::ThrowMissing(std::string_view name) const {
  throw std::runtime_error(fmt::format(R"(No element "{}" of the wanted type in "{}")", name, _state->name));
}

// Ids come from one counter for all elements and start at 1, so none equals `None` and an id from
// another element matches nothing in `Off`.
HandlerId Element::AddHandler(EventType type, std::function<void(ElementEvent&)> handler) {
  static std::uint64_t lastId = 0;
  const auto id = static_cast<HandlerId>(++lastId);
  _state->handlers.push_back(std::make_shared<EventHandler>(EventHandler{id, type, std::move(handler)}));
  return id;
}

void Element::Off(HandlerId handler) {
  const auto found = std::ranges::find(_state->handlers, handler, &EventHandler::id);
  if (found == _state->handlers.end()) return;
  (*found)->id = HandlerId::None;
  _state->handlers.erase(found);
}

void Element::Dispatch(EventType type, ElementEvent& event, bool bubbles) {
  if (!bubbles && _state->handlers.empty()) return;
  Handles path;
  // The path is fixed before any handler runs, so moving an element during the event does not
  // change who receives it.
  for (Element* element = this; element; element = bubbles ? element->parent() : nullptr) path.emplace_back(element);
  for (const auto& element : path) {
    event.target = path.front().get();
    // Looked at between elements, so a stopped event still reaches the other handlers of the
    // current one. Losing the target ends the event; a lost ancestor is merely passed over.
    if (!event.target || event.propagationStopped) return;
    if (element) RunHandlers(element, type, event);
  }
}

void Element::CapturePointer() {
  if (panel()) panel()->state().pointer.Capture(*this);
}

void Element::ReleasePointer() {
  if (hasPointerCapture()) panel()->state().pointer.Release();
}

bool Element::hasPointerCapture() const { return panel() && panel()->state().pointer.captor() == this; }

void Element::Schedule(Seconds delay, std::function<void()> action) {
  CallAfter(delay, lifetime(), std::move(action), TimeBase::Unscaled);
}

Tween Element::Animate(TweenOptions options) {
  options.timeBase = TimeBase::Unscaled;
  return Tween::Start(lifetime(), std::move(options));
}

Tween Element::AnimateTranslation(Vec2 target, Seconds duration, Ease ease, std::function<void()> onComplete) {
  const auto move = [this, from = translation(), target](double progress) {
    // Written as the target plus a shrinking remainder, so that progress 1 lands exactly on
    // `target`. From 10 to 30 at progress 0.25: 30 + (-20) * 0.75 = 15.
    setTranslation(target + (from - target) * static_cast<float>(1 - progress));
  };
  return Animate({.duration = duration, .ease = ease, .onUpdate = move, .onComplete = std::move(onComplete)});
}

void Element::ApplyAttributes(const Attributes& /*attributes*/) {}

}  // namespace Poker::UI
