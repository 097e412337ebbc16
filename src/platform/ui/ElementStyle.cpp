// The element's classes, style and geometry.
#include <algorithm>

#include "platform/ui/Cascade.h"
#include "platform/ui/CssValues.h"
#include "platform/ui/ElementState.h"
#include "platform/ui/PanelState.h"
#include "platform/ui/StyleSheet.h"

namespace Poker::UI {

// Reads the stored styles without resolving them, so callers that need current values must bring
// the panel up to date first.
bool IsDisplayedInPanel(const Element& element) {
  for (const Element* above = &element; above; above = above->parent()) {
    if (above->state().style.display == Display::None) return false;
  }
  return element.panel() != nullptr;
}

namespace {

// Outside a panel nothing is updated, and the values stored last are returned.
const LayoutState& CurrentLayout(const Element& element) {
  if (element.panel()) element.panel()->UpdateLayout();
  return element.state().layout;
}

}  // namespace

Transform LocalTransform(const ElementState& state) {
  const Style& style = state.style;
  const Rect& rect = state.layout.rect;
  // Percentages in `translate` and `transformOrigin` refer to the element's own size, not its
  // parent's.
  const Vec2 position = rect.position() + style.translate.Resolve(rect.size());
  if (style.rotate == 0 && style.scale == Vec2{1, 1}) return Transform::Translation(position);
  const Vec2 origin = style.transformOrigin.Resolve(rect.size());
  // The rightmost step applies first: move the origin to zero, scale, rotate, move back into
  // place. For a 100 by 50 box at (20, 10) with its origin at the centre and scale 2, the corner
  // (0, 0) goes to (-50, -25), (-100, -50) and at last (-30, -15).
  return Transform::Translation(position + origin) * Transform::Rotation(style.rotate) *
         Transform::Scaling(style.scale) * Transform::Translation(-origin);
}

const std::string& Element::name() const { return _state->name; }

void Element::setName(std::string name) {
  _state->name = std::move(name);
  Cascade::InvalidateMatches(*this);
}

void Element::AddTypeName(std::string_view typeName) {
  if (std::ranges::count(_state->typeNames, typeName) > 0) return;
  _state->typeNames.emplace_back(typeName);
  Cascade::InvalidateMatches(*this);
}

const std::vector<std::string>& Element::classes() const { return _state->classes; }

bool Element::HasClass(std::string_view className) const {
  return std::ranges::find(_state->classes, className) != _state->classes.end();
}

Element& Element::AddClass(std::string_view classNames) {
  for (const std::string_view className : SplitCss(classNames, ' ')) {
    // Checked against the list as it grows, so a class repeated within `classNames` is added once.
    if (HasClass(className)) continue;
    _state->classes.emplace_back(className);
    Cascade::InvalidateMatches(*this);
  }
  return *this;
}

Element& Element::RemoveClass(std::string_view className) {
  // A copy, because the name may be a view of the very entry that goes.
  if (std::erase(_state->classes, std::string(className)) > 0) Cascade::InvalidateMatches(*this);
  return *this;
}

Element& Element::EnableClass(std::string_view className, bool enable) {
  return enable ? AddClass(className) : RemoveClass(className);
}

void Element::AddStyleSheet(std::string_view name) {
  auto sheet = StyleSheet::Load(name, RequestedByCode());
  // Compares pointers, not contents: only the very same sheet object counts as already added.
  if (std::ranges::count(_state->sheets, sheet) > 0) return;
  _state->sheets.push_back(std::move(sheet));
  Cascade::InvalidateMatches(*this);
}

void Element::AddStyleSheetText(std::string_view css, const std::string& file) {
  // Each call makes a new sheet, so adding the same text twice keeps both.
  _state->sheets.push_back(std::make_shared<const StyleSheet>(AssetText(std::string(css), file)));
  Cascade::InvalidateMatches(*this);
}

InlineStyle& Element::style() { return _state->inlineStyle; }

// The reference is to the live state, so its values may change with a later update; copy what must
// stay.
const Style& Element::resolvedStyle() const {
  if (panel()) Cascade::Resolve(panel()->state());
  return _state->style;
}

std::optional<std::string> Element::CustomProperty(std::string_view name) const {
  // Called for its effect: it brings `variables` up to date before they are read.
  resolvedStyle();
  if (!_state->variables) return std::nullopt;
  const auto found = _state->variables->find(name);
  return found == _state->variables->end() ? std::nullopt : std::optional(found->second);
}

std::optional<Color> Element::CustomColor(std::string_view name) const {
  return TryParseColor(CustomProperty(name).value_or(""));
}

// The order matters: `visible()` resolves the styles that `IsDisplayedInPanel` then reads as
// stored.
bool Element::shown() const { return visible() && IsDisplayedInPanel(*this); }

bool Element::enabled() const { return _state->enabled; }

void Element::setEnabled(bool enabled) {
  // Setting the value it already has costs no new matching.
  if (std::exchange(_state->enabled, enabled) != enabled) Cascade::InvalidateMatches(*this);
}

bool Element::enabledInHierarchy() const { return enabled() && (!parent() || parent()->enabledInHierarchy()); }

Rect Element::layout() const {
  const LayoutState& layout = CurrentLayout(*this);
  return IsDisplayedInPanel(*this) ? layout.rect : Rect{};
}

Rect Element::contentRect() const {
  const Rect rect = layout();
  // `layout()` has just brought the insets up to date, so they must be read after it. A 100 by 40
  // box with insets of 5 on each side gives 90 by 30 at (5, 5).
  return Rect{0, 0, rect.width, rect.height}.Inset(_state->layout.insets);
}

Edges Element::resolvedMargins() const { return CurrentLayout(*this).margins; }

Transform Element::worldTransform() const {
  // One update covers the whole panel, so the ancestors' rectangles are current in the loop too.
  CurrentLayout(*this);
  Transform transform;
  for (const Element* above = this; above; above = above->parent()) {
    // The parent goes on the left, so a point passes through the element's own transform first and
    // the root's last.
    transform = LocalTransform(above->state()) * transform;
  }
  return transform;
}

Rect Element::worldBounds() const {
  const Rect rect = layout();
  return worldTransform().Bounds({0, 0, rect.width, rect.height});
}

Vec2 Element::WorldToLocal(Vec2 point) const {
  const auto inverse = worldTransform().Inverse();
  // Without an inverse, as with a scale of 0, the answer is the origin, which a caller cannot tell
  // from a real hit there.
  return inverse ? inverse->Apply(point) : Vec2{};
}

Vec2 Element::translation() const {
  const Offset offset = resolvedStyle().translate;
  // Only percentages need the size, and asking for it may lay out the panel, so other units avoid
  // that. 50% of a width of 200 gives 100; an element that is not displayed has an empty size.
  const bool needsSize = offset.x.unit == Length::Unit::Percent || offset.y.unit == Length::Unit::Percent;
  return offset.Resolve(needsSize ? layout().size() : Vec2{});
}

void Element::DrawContent(Painter& /*painter*/) {}

void Element::Repaint() {
  if (!panel()) return;
  PanelState& owner = panel()->state();
  // Painting the tree again in place of a few of its elements gives the same list only if it knows all of them.
  constexpr std::size_t kMostRepainted = 16;
  // `repaintAsked` keeps an element from being listed twice. The seventeenth different element
  // switches to painting everything, after which no more are listed.
  if (!owner.repaintAll && !_state->repaintAsked) {
    if (owner.repainted.size() < kMostRepainted) {
      _state->repaintAsked = true;
      owner.repainted.emplace_back(this);
    } else {
      owner.repaintAll = true;
    }
  }
  // An element out of the layout is still listed above but asks for no redraw. The flag is tested
  // first to save the climb through the ancestors.
  if (!owner.needsRedraw && IsDisplayedInPanel(*this)) owner.needsRedraw = true;
}

Vec2 Element::MeasureContent(float /*maxWidth*/) { return {}; }

void Element::InvalidateLayout() {
  FlexLayout::Invalidate(*this);
  Repaint();
}

}  // namespace Poker::UI
