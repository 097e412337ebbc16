// A node of the UI tree: a styled box that holds other elements, takes events and may draw content of its own.
//
// A parent owns its children. Keep a plain pointer to an element only while you know it stays in the tree; otherwise
// keep a `Handle`. Removing an element is safe at any time, also inside its own handlers and under a transition.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Tween.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Events.h"
#include "platform/ui/InlineStyle.h"

namespace Poker::UI {

class Painter;
class Panel;
struct ElementState;

class Element {
 public:
  using Children = std::vector<std::unique_ptr<Element>>;

  // `classes` is a list separated by spaces.
  explicit Element(std::string name = {}, std::string_view classes = {});
  virtual ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& name() const;
  void setName(std::string name);

  template <std::derived_from<Element> T>
  bool Is() const {
    if constexpr (std::same_as<T, Element>) {
      return true;
    } else {
      return dynamic_cast<const T*>(this) != nullptr;
    }
  }

  // Ends when the element is removed for good. Tie tweens, delays and callbacks that touch the element to it.
  const Lifetime& lifetime() const;

  // The tree.

  // The panel whose tree this element is in, if any.
  Panel* panel() const;
  Element* parent() const;
  // Where `Add` puts children: the element itself, unless a subclass names one of its parts.
  virtual Element& contentContainer() { return *this; }
  // The children of the content container, back to front.
  const Children& children() const;
  std::size_t childCount() const { return children().size(); }
  Element& child(std::size_t index) const { return *children().at(index); }
  // Whether `other` is this element or lies below it.
  bool Contains(const Element& other) const;

  template <std::derived_from<Element> T>
  T& Add(std::unique_ptr<T> child) {
    return static_cast<T&>(Insert(childCount(), std::move(child)));
  }
  // `parent.Emplace<Label>("Hello")`, `parent.Emplace("name", "class-a class-b")`.
  template <std::derived_from<Element> T = Element, class... Args>
  T& Emplace(Args&&... args) {
    return Add(std::make_unique<T>(std::forward<Args>(args)...));
  }
  Element& Insert(std::size_t index, std::unique_ptr<Element> child);

  // Takes the element out of its parent and hands it over; null when it has no parent.
  [[nodiscard]] std::unique_ptr<Element> Detach();
  // Takes the element out of its parent for good. Its lifetime ends at once; its memory stays until the frame ends,
  // so the code that is running may finish.
  void Remove();
  // Removes every child.
  void Clear();
  // Makes the element the last child of `parent`.
  void MoveTo(Element& parent);
  // Makes the element the last (topmost) or the first of its siblings.
  void BringToFront();
  void SendToBack();

  // Queries look at the descendants, depth first, for a `T` with that name; an empty name matches every `T`.

  template <std::derived_from<Element> T = Element>
  T* Find(std::string_view name = {}) const {
    return static_cast<T*>(FindIf([name](Element& element) { return Matches<T>(element, name); }));
  }
  // For an element that the layout must have: throws `std::runtime_error` when it is missing.
  template <std::derived_from<Element> T = Element>
  T& Get(std::string_view name = {}) const {
    T* found = Find<T>(name);
    if (!found) ThrowMissing(name);
    return *found;
  }
  template <std::derived_from<Element> T = Element>
  std::vector<T*> FindAll(std::string_view name = {}) const {
    std::vector<T*> found;
    FindIf([&](Element& element) {
      if (Matches<T>(element, name)) found.push_back(static_cast<T*>(&element));
      return false;
    });
    return found;
  }
  Element* FindByClass(std::string_view className) const;
  Element* FindIf(const std::function<bool(Element&)>& matches) const;

  // Style.

  const std::vector<std::string>& classes() const;
  bool HasClass(std::string_view className) const;
  // Takes one class or several separated by spaces.
  Element& AddClass(std::string_view classNames);
  Element& RemoveClass(std::string_view className);
  Element& EnableClass(std::string_view className, bool enable);

  // Applies the sheet `name` ("StyleSheets/Table") to this element and its descendants. Throws `AssetError`.
  void AddStyleSheet(std::string_view name);
  // The same for a sheet given as text; `file` names it in errors.
  void AddStyleSheetText(std::string_view css, const std::string& file = "<sheet>");

  InlineStyle& style();
  // The values in force now: sheets, inline values, inheritance and running transitions together. Sheets and
  // inheritance apply only inside a panel.
  const Style& resolvedStyle() const;
  // The text of the custom property `name` ("--track-color") as it reaches this element, or its colour.
  std::optional<std::string> CustomProperty(std::string_view name) const;
  std::optional<Color> CustomColor(std::string_view name) const;

  // `display`: an element that is not displayed leaves the layout, with all that is in it.
  bool displayed() const { return resolvedStyle().display != Display::None; }
  void setDisplayed(bool displayed) { style().setDisplay(displayed ? Display::Flex : Display::None); }
  // `visibility`: a hidden element keeps its place. Descendants inherit it unless they set their own, so one that was
  // made visible shows inside a hidden parent.
  bool visible() const { return resolvedStyle().visibility == Visibility::Visible; }
  void setVisible(bool visible) { style().setVisibility(visible ? Visibility::Visible : Visibility::Hidden); }
  // Whether the element is visible, and it and all its ancestors are displayed in a panel.
  bool shown() const;

  // A disabled element and its descendants match `:disabled` and swallow taps.
  bool enabled() const;
  void setEnabled(bool enabled);
  bool enabledInHierarchy() const;

  // Geometry is always current: asking for it lays the panel out first if something has changed.

  // The border box in the parent's coordinates, before the element's own transform. Empty when it is not displayed.
  Rect layout() const;
  // The box inside border and padding, in local coordinates.
  Rect contentRect() const;
  Edges resolvedMargins() const;
  // From local coordinates, whose origin is the element's top left corner, to the panel's.
  Transform worldTransform() const;
  // The upright rectangle around the element in the panel's coordinates.
  Rect worldBounds() const;
  Vec2 LocalToWorld(Vec2 point) const { return worldTransform().Apply(point); }
  Vec2 WorldToLocal(Vec2 point) const;
  // The `translate` property in layout units.
  Vec2 translation() const;
  void setTranslation(Vec2 offset) { style().setTranslate(offset); }

  // Events.

  // Runs `handler`, which takes an `E&` or nothing, on every `E` that reaches this element, until `Off`.
  template <std::derived_from<ElementEvent> E, class Handler>
  HandlerId On(Handler handler) {
    return AddHandler(TypeOf<E>(), [handler = std::move(handler)]([[maybe_unused]] ElementEvent& event) mutable {
      if constexpr (std::invocable<Handler&, E&>) {
        handler(static_cast<E&>(event));
      } else {
        handler();
      }
    });
  }
  template <class Handler>
  HandlerId OnClick(Handler handler) {
    return On<ClickEvent>(std::move(handler));
  }
  // Does nothing for a handler that is already gone, or for `HandlerId::None`.
  void Off(HandlerId handler);

  // Delivers `event` now, with this element as its target.
  template <std::derived_from<ElementEvent> E>
  void Send(E event) {
    Dispatch(TypeOf<E>(), event, E::kBubbles);
  }

  // Makes this element the target of the pointer's events until the press ends.
  void CapturePointer();
  void ReleasePointer();
  bool hasPointerCapture() const;

  // Time. These ignore the time scale, as transitions do, and end with the element.

  // Runs `action` once after `delay`, in a later frame. For a call that may be moved or dropped, keep a `Timer`.
  void Schedule(Seconds delay, std::function<void()> action);
  // `Animate({.from = 0, .to = 1, .duration = 100ms, .onUpdate = [this](double v) { style().setOpacity(v); }})`.
  Tween Animate(TweenOptions options);
  // Moves `translation` from where it is to `target`.
  Tween AnimateTranslation(Vec2 target, Seconds duration, Ease ease, std::function<void()> onComplete = {});

  // For subclasses.

  // Reads the attributes of a layout document, before the document's children are added. An override calls its base
  // class first; name, classes and style are already set.
  virtual void ApplyAttributes(const Attributes& attributes);
  // Called when a layout document has added all the element's children.
  virtual void OnChildrenLoaded() {}
  // Draws above the background and below the children. Call `Repaint` when the picture changes.
  virtual void DrawContent(Painter& painter);
  void Repaint();
  // The size that the element's own content asks for, if it has no children; `maxWidth` may be infinite.
  virtual Vec2 MeasureContent(float maxWidth);
  // Called when a property that changes the shape of text has a new value.
  virtual void OnTextStyleChanged() {}
  // Lets type selectors match the element by `typeName`.
  void AddTypeName(std::string_view typeName);

  // For the UI layer's own use.
  ElementState& state() const { return *_state; }

 protected:
  // Adds a child to the element itself, whatever its content container is.
  template <std::derived_from<Element> T = Element, class... Args>
  T& EmplacePart(Args&&... args) {
    return static_cast<T&>(AddPart(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Element& AddPart(std::unique_ptr<Element> part);
  // Says that `MeasureContent` would now answer differently.
  void InvalidateLayout();

 private:
  using EventType = const void*;

  template <class E>
  static EventType TypeOf() {
    static char tag;
    return &tag;
  }
  template <class T>
  static bool Matches(const Element& element, std::string_view name) {
    return (name.empty() || element.name() == name) && element.Is<T>();
  }

  [[noreturn]] void ThrowMissing(std::string_view name) const;
  HandlerId AddHandler(EventType type, std::function<void(ElementEvent&)> handler);
  void Dispatch(EventType type, ElementEvent& event, bool bubbles);

  std::unique_ptr<ElementState> _state;
};

}  // namespace Poker::UI
