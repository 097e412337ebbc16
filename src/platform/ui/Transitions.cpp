/*
 * Moves style properties to new values over time, with at most one running transition for each
 * property of an element. ChangeStyle either commits a value at once or records a transition in
 * the element's state and puts the element on its panel's list. AdvanceTransitions walks that
 * list, commits an interpolated value for each transition under way, and at the end commits the
 * exact target and queues the end event. While that event is being sent, the panel's chained start
 * lets a follow-up transition begin where the last one ended.
 */
#include "platform/ui/Transitions.h"

#include <algorithm>

#include "platform/ui/Cascade.h"
#include "platform/ui/ElementState.h"
#include "platform/ui/Interpolation.h"
#include "platform/ui/PanelState.h"

namespace Poker::UI {
namespace {

// After a longer stall a chain of transitions goes on from the present and does not hurry to catch up.
constexpr Duration kLongestCatchUp = 50ms;

Duration Now() { return Clock::Now(TimeBase::Unscaled); }

template <class E>
E EventAt(Duration time, Property property) {
  E event;
  event.property = property;
  event.timestamp = std::chrono::duration_cast<std::chrono::milliseconds>(time);
  return event;
}

// The last entry that names the property counts.
const Transition* TransitionFor(const Style& style, Property property) {
  const auto found = std::find_if(style.transition.rbegin(), style.transition.rend(),
                                  [property](const Transition& entry) { return entry.properties.Contains(property); });
  // An entry of no total length turns the transition off, even if an earlier entry for the
  // property has one. A negative delay shortens the total: 300ms with -100ms leaves 200ms, and
  // Start then begins 100ms in the past, a third of the way in.
  return found != style.transition.rend() && found->duration + found->delay > 0s ? &*found : nullptr;
}

template <class Predicate>
void SkipTransitionsIf(Element& element, Predicate skip) {
  std::erase_if(element.state().transitions, [&](const RunningTransition& running) {
    if (!skip(running.property)) return false;
    Cascade::Commit(element, running.property, running.to);
    return true;
  });
}

void Start(Element& element, Property property, const StyleValue& to, const Transition& transition) {
  ElementState& state = element.state();
  PanelState& panel = state.panel->state();
  // A transition started from an end event counts from the moment the last one was due: if that
  // was 1000ms and the event goes out at 1016ms, it begins at 1000ms and the chain does not drift.
  const Duration start = panel.chainedStart.value_or(Now()) + ToDuration(transition.delay);
  state.transitions.push_back(
      {property, state.style.Get(property), to, start, start + ToDuration(transition.duration), transition.easing});
  if (std::ranges::count(panel.transitioning, &element, &Handle<Element>::get) == 0) {
    panel.transitioning.emplace_back(&element);
  }
  panel.Post(element, EventAt<TransitionRunEvent>(Now(), property));
}

void PostEnd(PanelState& panel, Element& element, const RunningTransition& ended) {
  // Queued, since a handler may call ChangeStyle, which edits the very vector that
  // AdvanceTransitions is filtering. The handle is tested because the element may be gone by then.
  panel.posted.emplace_back([&panel, handle = Handle<Element>(&element), property = ended.property, end = ended.end] {
    if (!handle) return;
    if (Now() - end <= kLongestCatchUp) panel.chainedStart = end;
    handle->Send(EventAt<TransitionEndEvent>(Now(), property));
    panel.chainedStart.reset();
  });
}

// Answers whether the transition has ended.
bool Advance(PanelState& panel, Element& element, const RunningTransition& running) {
  if (Now() >= running.end) {
    Cascade::Commit(element, running.property, running.to);
    PostEnd(panel, element, running);
    return true;
  }
  if (Now() >= running.start) {
    const auto time = static_cast<float>(Seconds(Now() - running.start) / (running.end - running.start));
    Cascade::Commit(element, running.property, Interpolate(running.from, running.to, running.easing(time)));
  }
  return false;
}

}  // namespace

void ChangeStyle(Element& element, Property property, const StyleValue& value) {
  ElementState& state = element.state();
  const auto running = std::ranges::find(state.transitions, property, &RunningTransition::property);
  if (running != state.transitions.end()) {
    if (running->to == value) return;
    state.transitions.erase(running);
  }
  // A transition to another target has been dropped by now, so asking for the value shown at this
  // moment just stops the movement there.
  if (state.style.Get(property) == value) return;

  const bool hasBeenShown = state.panel && state.panel->state().updates > state.updatesBeforeAttach;
  if (const Transition* transition = hasBeenShown ? TransitionFor(state.style, property) : nullptr) {
    Start(element, property, value, *transition);
    return;
  }
  Cascade::Commit(element, property, value);
  if (property == Property::Transition) {
    SkipTransitionsIf(element, [&](Property moving) { return !TransitionFor(state.style, moving); });
  }
}

void AdvanceTransitions(PanelState& panel) {
  std::erase_if(panel.transitioning, [&](const Handle<Element>& element) {
    if (!element) return true;
    auto& transitions = element->state().transitions;
    std::erase_if(transitions,
                  [&](const RunningTransition& running) { return Advance(panel, *element.get(), running); });
    return transitions.empty();
  });
}

void SkipTransitions(Element& element) {
  SkipTransitionsIf(element, [](Property) { return true; });
}

}  // namespace Poker::UI
