// A slide show: one of its children at a time, with a button on each side and a bullet for each item. It can also be
// swiped, and can play back and forth by itself.
#pragma once

#include <list>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/ui/Element.h"
#include "toolkit/CarouselSlideDragger.h"

namespace Poker {

// Add the items before the carousel joins a panel: that is when they get their class and their bullets.
class Carousel : public UI::Element {
 public:
  enum class SlideMode { Forward, Backard };

  Carousel();

  Element& contentContainer() override { return *_contentContainer; }
  const Children& itemList() const { return children(); }

  int currentItemIndex() const { return _currentItemIndex; }
  // Ignores an index that names no item. The view follows with the next slide.
  void setCurrentItemIndex(int index);

  // Slide to the next and to the previous item, unless there is none or a slide is running.
  void OnRightClicked();
  void OnLeftClicked();

  void InitAutoPlay();
  void StopAutoPlay() { _isAutoPlay = false; }
  // One automatic slide, turning round at the ends.
  void AutoPlay();
  // Starts the wait for an automatic slide.
  void ResetAutoPlay();

  // Lets the present items be swiped.
  void InitSlideDragging();

  // Sets up the items that are new.
  void OnItemAdded();
  // Takes away the last bullet.
  void OnItemRemoved();

  void UpdateBullets(int index);
  void UpdateButtons(int index);
  void UpdateControllers(int index);

  // Each gives the index of the item that the slide goes to.
  Event<int> onStartSlideShow;
  Event<int> onEndSlideShow;

 private:
  void Build();
  int itemCount() const { return static_cast<int>(childCount()); }
  void SlideByHand(SlideMode mode);
  Tween Slide();
  void FinishSlide();

  Element* _contentContainer = this;
  Element* _leftButton = nullptr;
  Element* _rightButton = nullptr;
  Element* _bulletContainer = nullptr;
  std::vector<Handle<Element>> _bulletList;
  std::list<CarouselSlideDragger> _draggers;
  SlideMode _slideMode = SlideMode::Forward;
  Tween _autoPlayObj;  // The wait for the next automatic slide, or that slide.
  bool _isPlaying = false;
  bool _isAutoPlay = false;
  int _currentItemIndex = 0;
};

}  // namespace Poker
