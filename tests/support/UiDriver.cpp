/*
 * Turns paths into elements and gestures into pointer events on the panel, stepping the clock so
 * that the panel's owner can update it between them. Lookups collect the elements on a path,
 * filter them by type and prefer one that is seen. Taps first look for a point where the panel's
 * own hit test lands on the element, so a covered or clipped element fails as it would for a
 * player. The gestures end in Lift, which runs one more frame for the release to take effect.
 */
#include "support/UiDriver.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollView.h"

namespace Poker::Testing {
namespace {

using UI::Element;
using UI::Vec2;

constexpr Duration kFrame = 10ms;
constexpr Duration kRestBeforeLifting = 150ms;

// Resolves one name and recurses for the rest: "Player0/name" finds each Player0, then each "name"
// below it. With no slash left, substr takes the whole path and the matches are results. Where
// matching scopes are nested, an element can be collected twice.
void CollectAlong(Element& scope, std::string_view path, std::vector<Element*>& found) {
  const std::size_t slash = path.find('/');
  for (Element* element : scope.FindAll(path.substr(0, slash))) {
    if (slash == std::string_view::npos) {
      found.push_back(element);
    } else {
      CollectAlong(*element, path.substr(slash + 1), found);
    }
  }
}

// Opacity and scale are checked up to the root, since a transparent or flattened ancestor hides
// the element too. Null gives false, so the result of a failed search can be passed straight in.
bool IsSeen(const Element* element) {
  for (const Element* above = element; above; above = above->parent()) {
    const UI::Style& style = above->resolvedStyle();
    if (style.opacity <= 0 || style.scale.x == 0 || style.scale.y == 0) return false;
  }
  return element && element->shown();
}

// The part of the element's bounds that no ancestor clips away.
UI::Rect BoundsInView(const Element& element) {
  UI::Rect bounds = element.worldBounds();
  for (const Element* above = element.parent(); above; above = above->parent()) {
    // The root has no parent and counts as clipping whatever its style, so that parts outside the
    // panel are cut off.
    const bool clips = !above->parent() || above->resolvedStyle().overflow == UI::Overflow::Hidden;
    if (clips) bounds = bounds.Intersection(above->worldBounds());
  }
  return bounds;
}

}  // namespace

// The panel is built on _resources, and _panel refers to the owned panel, so the header has to
// declare the members in that order. The subscription comes last, once there is a panel to update.
UiDriver::UiDriver(Vec2 size)
    : _ownPanel(std::make_unique<UI::Panel>(_resources, size)),
      _panel(*_ownPanel),
      _eachFrame(FrameLoop::onFrameEnd.Subscribe([this] { _panel.Update(); })) {}

UiDriver::~UiDriver() { EXPECT_EQ(_resources.missingImages(), std::vector<std::string>{}) << "Missing images"; }

bool UiDriver::IsShown(std::string_view path) {
  return IsSeen(Find(path, [](Element&) { return true; }));
}

std::string UiDriver::TextOf(std::string_view path) {
  const auto& label = Get<UI::Label>(path);
  return label.richText() ? UI::StripRichText(label.text()) : label.text();
}

std::vector<std::string> UiDriver::DrawnTexts() {
  UI::DrawList list;
  _panel.Paint(list);
  std::vector<std::string> texts;
  for (const UI::DrawCommand& command : list.commands()) {
    if (const auto* text = std::get_if<UI::TextShape>(&command.shape)) texts.push_back(text->text);
  }
  return texts;
}

::testing::AssertionResult UiDriver::CanTap(Element& element) {
  auto failure = ::testing::AssertionFailure() << Describe(element);
  if (!IsSeen(&element)) return failure << " is hidden";
  if (!element.enabledInHierarchy()) return failure << " is disabled";
  const UI::Rect bounds = BoundsInView(element);
  if (bounds.empty()) return failure << " is out of view, or has no size";
  if (FindTapPoint(element)) return ::testing::AssertionSuccess();
  // Reached when all the points tried belong to other elements; the one at the centre is named as
  // the cover.
  const Element* cover = _panel.Pick(bounds.center());
  return failure << " is covered: the tap would go to " << (cover ? Describe(*cover) : "nothing");
}

std::string UiDriver::Describe(const Element& element) {
  std::string path = element.name();
  if (path.empty() && !element.classes().empty()) path = "." + element.classes().front();
  for (const Element* above = element.parent(); above; above = above->parent()) {
    if (!above->name().empty()) path = above->name() + "/" + path;
  }
  return '"' + path + '"';
}

void UiDriver::Tap(Element& element) {
  ASSERT_TRUE(CanTap(element));
  // CanTap succeeds just when a tap point exists, and no frame runs in between, so the optional
  // holds a value.
  TapAt(*FindTapPoint(element));
}

void UiDriver::TapAt(Vec2 position) {
  _panel.PointerDown(position);
  RuntimeTest::Step(kFrame);
  Lift(position);
}

void UiDriver::Drag(Vec2 from, Vec2 to, Seconds duration) {
  PressAndMove(from, to, duration);
  RuntimeTest::Step(kRestBeforeLifting);
  Lift(to);
}

void UiDriver::Fling(Vec2 from, Vec2 to, Seconds duration) {
  PressAndMove(from, to, duration);
  Lift(to);
}

void UiDriver::Slide(UI::Slider& slider, int value) {
  ASSERT_TRUE(CanTap(slider));
  // By way of both ends, so that even the smallest change is a drag and not a tap.
  const Vec2 target = slider.PositionOf(value);
  // No frame is stepped until the lift, so the detour by both ends happens within a single frame.
  _panel.PointerDown(slider.PositionOf(slider.value()));
  for (const Vec2 position : {slider.PositionOf(slider.lowValue()), slider.PositionOf(slider.highValue()), target}) {
    _panel.PointerMove(position);
  }
  Lift(target);
}

void UiDriver::Type(std::string_view path, std::string_view text) {
  auto& field = Get<UI::TextField>(path);
  // Tapping a field that already has the focus is avoided; the End key then puts the text after
  // what is there, wherever the caret was.
  if (!field.hasFocus()) Tap(field);
  _panel.Press(UI::Key::End);
  _panel.Type(text);
  RuntimeTest::Step(kFrame);
}

void UiDriver::Press(UI::Key key) {
  _panel.Press(key);
  RuntimeTest::Step(kFrame);
}

void UiDriver::ScrollIntoView(Element& element) {
  // Goes from the innermost scroll view outwards, because an inner view may itself be scrolled out
  // of an outer one.
  for (Element* above = element.parent(); above; above = above->parent()) {
    if (auto* view = dynamic_cast<UI::ScrollView*>(above)) view->ScrollTo(element);
  }
}

Element* UiDriver::Find(std::string_view path, Filter accepts) {
  std::vector<Element*> found;
  CollectAlong(root(), path, found);
  std::erase_if(found, [accepts](Element* element) { return !accepts(*element); });
  // Falls back to the first match when none is seen, so hidden elements can still be read, and
  // CanTap can say why they cannot be tapped.
  if (const auto seen = std::ranges::find_if(found, IsSeen); seen != found.end()) return *seen;
  return found.empty() ? nullptr : found.front();
}

Element& UiDriver::Require(std::string_view path, Filter accepts) {
  Element* element = Find(path, accepts);
  if (!element) throw std::runtime_error("No element \"" + std::string(path) + "\" of the wanted type");
  return *element;
}

// Tries nine points, the centre first. For visible bounds of 100 by 40 at the origin these are
// (50, 20), (10, 20), (90, 20), then the same three across at heights 4 and 36. A hit on a
// descendant counts, such as the label inside a button.
std::optional<Vec2> UiDriver::FindTapPoint(Element& element) {
  const UI::Rect bounds = BoundsInView(element);
  for (const float down : {0.5F, 0.1F, 0.9F}) {
    for (const float across : {0.5F, 0.1F, 0.9F}) {
      const Vec2 point{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
      if (const Element* hit = _panel.Pick(point); hit && element.Contains(*hit)) return point;
    }
  }
  return std::nullopt;
}

void UiDriver::PressAndMove(Vec2 from, Vec2 to, Seconds duration) {
  _panel.PointerDown(from);
  // 200 ms make 20 frames of 10 ms. At least one frame is kept, so a shorter duration neither
  // divides by zero nor skips the move; the last step has the fraction 1 and lands on the target.
  const int frames = std::max(1, static_cast<int>(ToDuration(duration) / kFrame));
  for (int frame = 1; frame <= frames; ++frame) {
    RuntimeTest::Step(kFrame);
    _panel.PointerMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
  }
}

void UiDriver::Lift(Vec2 position) {
  _panel.PointerUp(position);
  RuntimeTest::Step(kFrame);
}

}  // namespace Poker::Testing
