// Shows the toolkit one page at a time, under a row of tabs, with a dialog host on top.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Element.h"

namespace Poker::Examples {

struct GalleryPage {
  // The text and the name of the page's tab. The page is the layout "layouts/gallery/<title>".
  std::string title;
  // Adds the components that bring the page to life; they go when the page does.
  std::function<void(SceneObject& object, UI::Element& page)> addComponents;
};

// In the order of the tabs.
std::vector<GalleryPage> GalleryPages();

class Gallery final : public Component {
 public:
  explicit Gallery(UI::Element& root) : _root(root) {}

 private:
  void OnCreate() override;
  void ShowPage(const GalleryPage& page);

  UI::Element& _root;
  SceneObject* _pageObject = nullptr;
  Subscription _backKey;
};

}  // namespace Poker::Examples
