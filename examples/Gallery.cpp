#include "examples/Gallery.h"

#include "minigames/MiniGames.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "toolkit/DialogBoxUIController.h"
#include "toolkit/ToolkitElements.h"

namespace Poker::Examples {
namespace {

void GoBack() {
  if (DialogBox::isShowingDialog()) {
    DialogBox::ForceHideDialogBox();
  } else if (DialogBox::isShowingLoadingScreen()) {
    DialogBox::HideCancellableLoadingScreenWithCallback();
  } else {
    Application::Quit();
  }
}

}  // namespace

void Gallery::OnCreate() {
  RegisterToolkitElements();
  RegisterMiniGameElements();
  _root.Add(UI::Instantiate("layouts/gallery/Gallery"));
  sceneObject().Add<DialogBoxUIController>(_root.Get("DialogLayer"));
  _backKey = Application::onBackKey.Subscribe(GoBack);

  const std::vector<GalleryPage> pages = GalleryPages();
  for (const GalleryPage& page : pages) {
    auto& tab = _root.Get("Tabs").Emplace<UI::Button>(page.title);
    tab.AddClass("tab").setName(page.title);
    tab.OnClick(lifetime().Guard([this, page](UI::ClickEvent&) { ShowPage(page); }));
  }
  ShowPage(pages.front());
}

void Gallery::ShowPage(const GalleryPage& page) {
  if (_pageObject != nullptr) _pageObject->Destroy();
  UI::Element& holder = _root.Get("Page");
  holder.Clear();
  for (const auto& tab : _root.Get("Tabs").children()) tab->EnableClass("tab--current", tab->name() == page.title);
  _pageObject = &sceneObject().AddChild();
  page.addComponents(*_pageObject, holder.Add(UI::Instantiate("layouts/gallery/" + page.title)));
}

}  // namespace Poker::Examples
