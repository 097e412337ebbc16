/*
 * Builds the carousel's element tree and moves its content container sideways to bring one item
 * into view. Clicks and the automatic timer both end in Slide, which picks the new index and
 * starts a tween, and FinishSlide then hides the other items, updates bullets and buttons and
 * restarts the timer. _isPlaying keeps a second slide from starting meanwhile, and _slideMode
 * carries the direction from the caller to Slide and UpdateButtons.
 */
#include "toolkit/Carousel.h"

#include <algorithm>
#include <string>

#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "toolkit/ResourceUrls.h"
#include "toolkit/ToolkitElements.h"

namespace Poker {
namespace {

constexpr auto _cls_root = "c-root";
constexpr auto _cls_mainContainer = "c-main-container";
constexpr auto _cls_slideview = "c-slideview";
constexpr auto _cls_carouselContainer = "c-container";
constexpr auto _cls_button = "c-button";
constexpr auto _cls_buttonInactive = "c-button-inactive";
constexpr auto _cls_buttonLeft = "c-button-left";
constexpr auto _cls_buttonRight = "c-button-right";
constexpr auto _cls_buttonIconLeft = "c-button-icon-left";
constexpr auto _cls_buttonIconRight = "c-button-icon-right";
constexpr auto _cls_bulletContainer = "c-bullet-container";
constexpr auto _cls_bullet = "c-bullet";
constexpr auto _cls_bulletActive = "c-bullet-active";
constexpr auto _cls_contentContainer = "c-content-container";
constexpr auto _cls_item = "c-item";

constexpr Seconds _slideShowDuration = 0.25s;
constexpr Seconds _slideAutoPlayInterval = 5s;

UI::Element& AddBox(UI::Element& parent, std::string_view styleClass) {
  return parent.Emplace(ElementNameOf(styleClass), styleClass);
}

// The class in `side` goes on the icon; the button itself only takes its name from it.
UI::Element& AddButton(UI::Element& parent, std::string_view side, std::string_view icon) {
  auto& button = parent.Emplace<UI::Button>();
  button.setName(ElementNameOf(side));
  button.AddClass(_cls_button);
  button.Emplace(ElementNameOf(icon), side).AddClass(icon);
  return button;
}

}  // namespace

Carousel::Carousel() : Element({}, _cls_root) { Build(); }

void Carousel::Build() {
  AddStyleSheet(ResourceUrls::kCarouselStyle);
  Element& mainContainer = EmplacePart(ElementNameOf(_cls_mainContainer), _cls_mainContainer);
  Element& container = AddBox(mainContainer, _cls_carouselContainer);
  // The show starts at item 0, with nothing to its left, so this button begins inactive.
  _leftButton = &AddButton(container, _cls_buttonLeft, _cls_buttonIconLeft).AddClass(_cls_buttonInactive);
  _contentContainer = &AddBox(AddBox(container, _cls_slideview), _cls_contentContainer);
  _rightButton = &AddButton(container, _cls_buttonRight, _cls_buttonIconRight);
  _bulletContainer = &AddBox(mainContainer, _cls_bulletContainer);

  _leftButton->OnClick([this] { OnLeftClicked(); });
  _rightButton->OnClick([this] { OnRightClicked(); });
  _contentContainer->On<UI::AttachToPanelEvent>([this] { OnItemAdded(); });
}

void Carousel::setCurrentItemIndex(int index) {
  if (index >= 0 && index < itemCount()) _currentItemIndex = index;
}

void Carousel::OnRightClicked() {
  // The index test is what stops a slide past the end; the inactive class set elsewhere is not
  // consulted here.
  if (_currentItemIndex < itemCount() - 1) SlideByHand(SlideMode::Forward);
}

void Carousel::OnLeftClicked() {
  if (_currentItemIndex > 0 && itemCount() > 0) SlideByHand(SlideMode::Backard);
}

void Carousel::InitAutoPlay() {
  _isAutoPlay = true;
  ResetAutoPlay();
}

void Carousel::AutoPlay() {
  // StopAutoPlay only clears the flag, so a wait already running still ends here and then does
  // nothing.
  if (_isPlaying || !_isAutoPlay || itemCount() == 0) return;
  // Between the ends the last direction is kept, even one set by hand. Three items run 0, 1, 2, 1,
  // 0.
  if (_currentItemIndex == 0) _slideMode = SlideMode::Forward;
  if (_currentItemIndex >= itemCount() - 1) _slideMode = SlideMode::Backard;
  _autoPlayObj = Slide();
}

void Carousel::ResetAutoPlay() {
  if (!_isAutoPlay) return;
  // The wait is started anew after each slide, so automatic slides begin about 5.25 s apart: 5 s
  // of waiting and 0.25 s of sliding.
  _autoPlayObj = Tween::Start(lifetime(), {.duration = _slideAutoPlayInterval, .onComplete = [this] { AutoPlay(); }});
}

void Carousel::InitSlideDragging() {
  // Clearing first lets a repeated call rebuild the draggers instead of doubling them. Items added
  // afterwards have none until the next call.
  _draggers.clear();
  for (const auto& item : itemList()) _draggers.emplace_back(*this, *item);
}

void Carousel::OnItemAdded() {
  for (const auto& item : itemList()) {
    // The item class doubles as the mark of an item already set up, so running this again adds no
    // second bullet for it.
    if (item->HasClass(_cls_item)) continue;
    item->AddClass(_cls_item);
    _bulletList.emplace_back(&_bulletContainer->Emplace("bullet_" + std::to_string(_bulletList.size()), _cls_bullet));
  }
  UpdateBullets(_currentItemIndex);
}

void Carousel::OnItemRemoved() {
  if (!_bulletList.empty() && _bulletList.back()) _bulletList.back()->Remove();
  std::string names;
  for (const auto& item : itemList()) names += item->name() + ", ";
  Log::Info("OnItemRemoved: {}", names);
}

void Carousel::UpdateBullets(int index) {
  if (itemCount() == 0) return;
  for (int i = 0; i < std::ssize(_bulletList); ++i) {
    if (_bulletList[i]) _bulletList[i]->EnableClass(_cls_bulletActive, i == index);
  }
}

// Assumes that `index` was reached by one step in the direction of _slideMode, so only the buttons
// that such a step can affect are touched. With four items, going forward to 1 wakes the left
// button and to 3 dims the right one; going back to 2 wakes the right and to 0 dims the left.
void Carousel::UpdateButtons(int index) {
  if (_slideMode == SlideMode::Forward) {
    if (index == 1) _leftButton->RemoveClass(_cls_buttonInactive);
    if (index == itemCount() - 1) _rightButton->AddClass(_cls_buttonInactive);
  } else {
    if (index == 0) _leftButton->AddClass(_cls_buttonInactive);
    if (index == itemCount() - 2) _rightButton->RemoveClass(_cls_buttonInactive);
  }
}

void Carousel::UpdateControllers(int index) {
  UpdateBullets(index);
  UpdateButtons(index);
}

void Carousel::SlideByHand(SlideMode mode) {
  if (_isPlaying) return;
  _slideMode = mode;
  // Ends the pending wait, so that no automatic slide follows close behind this one. FinishSlide
  // starts a fresh wait.
  _autoPlayObj.Kill();
  Slide();
}

// One step in the direction of `_slideMode`. The slide ends where the new item stands, so no error can add up.
Tween Carousel::Slide() {
  _isPlaying = true;
  const int step = _slideMode == SlideMode::Forward ? 1 : -1;
  // The index moves on before the animation does, so currentItemIndex() already names the target
  // during the slide. There must be at least one item, or the upper bound falls below the lower.
  _currentItemIndex = std::clamp(_currentItemIndex + step, 0, itemCount() - 1);
  // The slide sets out from wherever the container stands now, which need not be an item's resting
  // place.
  const UI::Vec2 start = _contentContainer->translation();
  const auto begin = [this] {
    onStartSlideShow.Raise(_currentItemIndex);
    // FinishSlide hid all but the current item, so the items must be shown again before the
    // container moves.
    for (const auto& item : itemList()) item->style().Unset(UI::Property::Visibility);
  };
  const auto move = [this, start](double x) { _contentContainer->setTranslation({static_cast<float>(x), start.y}); };
  // If the first item lies at x 0 and the target at x 600, the container ends at -600.
  return Tween::Start(lifetime(), {.from = start.x,
                                   .to = child(0).layout().x - child(_currentItemIndex).layout().x,
                                   .duration = _slideShowDuration,
                                   .ease = Ease::OutCubic,
                                   .onStart = begin,
                                   .onUpdate = move,
                                   .onComplete = [this] { FinishSlide(); }});
}

// The current item is left to inherit its visibility, so that hiding the carousel hides it too.
void Carousel::FinishSlide() {
  // Raised while _isPlaying is still set, so a handler that asks for another slide by
  // OnRightClicked or OnLeftClicked is ignored.
  onEndSlideShow.Raise(_currentItemIndex);
  for (int i = 0; i < itemCount(); ++i) {
    if (i != _currentItemIndex) child(i).setVisible(false);
  }
  UpdateControllers(_currentItemIndex);
  _isPlaying = false;
  ResetAutoPlay();
}

}  // namespace Poker
