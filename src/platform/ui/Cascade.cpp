/*
 * Keeps styles current in two steps. The Invalidate functions only set flags on an element and
 * mark the path up to the root; Resolve later walks down the marked paths, matches rules again
 * where needed, and restyles. Restyle compares a freshly computed style with the one in force and
 * hands the differences to ChangeStyle, while Commit writes a value into the style and flags what
 * depends on it. Parents come before children, because a child reads its parent's variables and
 * style.
 */
#include "platform/ui/Cascade.h"

#include <algorithm>
#include <array>

#include "platform/ui/ElementState.h"
#include "platform/ui/PanelState.h"
#include "platform/ui/StyleSheet.h"

namespace Poker::UI::Cascade {
namespace {

// What a change of a property brings about, besides a new picture.
constexpr unsigned kPaints = 0;
constexpr unsigned kMoves = 1U << 0;
constexpr unsigned kShapesText = 1U << 1;
constexpr unsigned kInherited = 1U << 2;

#define POKER_UI_EFFECTS(Name, field, css, Type, initial, effects) effects,
// One entry for each property, in list order. Commit uses the enumerator as the index, so the
// enumerators must follow the same order.
constexpr std::array kEffects{POKER_UI_PROPERTIES(POKER_UI_EFFECTS)};
#undef POKER_UI_EFFECTS

void MarkAncestors(const Element& element) {
  // Stops at the first marked ancestor, relying on those above it having been marked along with
  // it.
  for (Element* above = element.parent(); above && !above->state().descendantNeedsStyle; above = above->parent()) {
    above->state().descendantNeedsStyle = true;
  }
}

// The outermost sheets come first, so that nearer ones win a tie.
void CollectMatches(const Element& scope, const Element& element, std::vector<const Rule*>& matches) {
  if (scope.parent()) CollectMatches(*scope.parent(), element, matches);
  for (const auto& sheet : scope.state().sheets) sheet->CollectMatches(element, matches);
}

// Answers whether other rules match than before.
bool Match(const PanelState& panel, Element& element) {
  std::vector<const Rule*> rules;
  panel.defaultSheet->CollectMatches(element, rules);
  const auto defaults = std::ssize(rules);
  CollectMatches(element, element, rules);
  const auto specificity = [](const Rule* rule) { return rule->selector.specificity(); };
  // The default sheet's rules are sorted apart and stay in front, so a rule from another sheet
  // overrides them whatever its specificity. The sorts are stable, which keeps the collected order
  // among equals.
  std::ranges::stable_sort(rules.begin(), rules.begin() + defaults, {}, specificity);
  std::ranges::stable_sort(rules.begin() + defaults, rules.end(), {}, specificity);

  std::vector<const DeclarationBlock*> blocks;
  blocks.reserve(rules.size());
  for (const Rule* rule : rules) blocks.push_back(rule->block.get());
  return std::exchange(element.state().matchedBlocks, blocks) != blocks;
}

void UpdateVariables(PanelState& panel, Element& element) {
  ElementState& state = element.state();
  auto variables = state.parent ? state.parent->state().variables : nullptr;
  for (const DeclarationBlock* block : state.matchedBlocks) {
    if (block->variables.empty()) continue;
    auto merged = std::make_shared<Variables>(block->variables);
    // insert leaves existing keys alone, so the block's own variables win over those from earlier
    // blocks and the parent.
    if (variables) merged->insert(variables->begin(), variables->end());
    variables = std::move(merged);
  }
  // Equal contents count as unchanged too; otherwise the children would be restyled for nothing.
  if (variables == state.variables || (variables && state.variables && *variables == *state.variables)) return;
  state.variables = std::move(variables);
  for (const auto& child : state.children) InvalidateStyle(*child);
  panel.Post(element, CustomStyleResolvedEvent{});
}

// Later writes win: initial values first, then inherited fields, then the matched blocks in sorted
// order, and inline values last.
Style Compute(const ElementState& state) {
  Style style;
  if (state.parent) {
    const Style& inherited = state.parent->state().style;
#define POKER_UI_INHERIT(Name, field, css, Type, initial, effects) \
  if constexpr (((effects)&kInherited) != 0) style.field = inherited.field;
    POKER_UI_PROPERTIES(POKER_UI_INHERIT)
#undef POKER_UI_INHERIT
  }
  for (const DeclarationBlock* block : state.matchedBlocks) {
    for (const Declaration& declaration : block->declarations) {
      for (const auto& [property, value] : declaration.Values(state.variables.get())) style.Set(property, value);
    }
  }
  for (const auto& [property, value] : state.inlineStyle.values()) style.Set(property, value);
  return style;
}

void Restyle(PanelState& panel, Element& element) {
  ElementState& state = element.state();
  // Must precede Compute, which resolves the declarations with the element's variables.
  UpdateVariables(panel, element);
  const Style target = Compute(state);
  // First, because the other changes take the timing of the state being entered.
  if (target.transition != state.style.transition) ChangeStyle(element, Property::Transition, target.transition);

  // A property in transition may stand at its new target just now and yet be heading elsewhere.
  const bool inTransition = !state.transitions.empty();
#define POKER_UI_CHANGE(Name, field, ...) \
  if (inTransition || !(target.field == state.style.field)) ChangeStyle(element, Property::Name, target.field);
  POKER_UI_PROPERTIES(POKER_UI_CHANGE)
#undef POKER_UI_CHANGE
}

void ResolveTree(PanelState& panel, Element& element, bool rematch) {
  ElementState& state = element.state();
  rematch = rematch || state.needsMatch;
  // needsStyle calls for a restyle even when the same blocks match, as after a change of an
  // inherited value in the parent.
  if ((rematch && Match(panel, element)) || state.needsStyle) Restyle(panel, element);
  // Tested after Restyle, which may just have flagged the children because of a variable or an
  // inherited value; they are then reached in the same walk.
  if (rematch || state.descendantNeedsStyle) {
    for (const auto& child : state.children) ResolveTree(panel, *child, rematch);
  }
  // Cleared last, because restyling a child can mark this element again during the loop.
  state.needsMatch = state.needsStyle = state.descendantNeedsStyle = false;
}

}  // namespace

void Resolve(PanelState& panel) {
  // A call made from inside the walk returns at once, so the tree is not entered twice.
  if (std::exchange(panel.walking, true)) return;
  ResolveTree(panel, panel.root, false);
  panel.walking = false;
}

void InvalidateMatches(Element& element) {
  element.state().needsMatch = true;
  MarkAncestors(element);
}

void InvalidateState(Element& element) {
  if (!element.panel()) return;
  // A press reaches every ancestor up to the root; few of them have a rule that cares.
  const auto watches = [&](const auto& sheet) { return sheet->WatchesStateOf(element); };
  bool watched = watches(element.panel()->state().defaultSheet);
  for (const Element* scope = &element; scope && !watched; scope = scope->parent()) {
    watched = std::ranges::any_of(scope->state().sheets, watches);
  }
  if (watched) InvalidateMatches(element);
}

void InvalidateStyle(Element& element) {
  element.state().needsStyle = true;
  MarkAncestors(element);
}

void Commit(Element& element, Property property, const StyleValue& value) {
  ElementState& state = element.state();
  const unsigned effects = kEffects[static_cast<std::size_t>(property)];
  if (property == Property::Display) element.Repaint();  // Afterwards it may be out of sight, and ask in vain.
  state.style.Set(property, value);
  element.Repaint();

  if (property == Property::BackgroundImage) state.image.reset();
  if (property == Property::Display) FlexLayout::Forget(element);
  if (effects & kMoves) FlexLayout::Invalidate(element);
  if (effects & kShapesText) element.OnTextStyleChanged();
  // Compute copies these fields from the parent, so each child has to be computed again.
  if (effects & kInherited) {
    for (const auto& child : state.children) InvalidateStyle(*child);
  }
}

}  // namespace Poker::UI::Cascade
