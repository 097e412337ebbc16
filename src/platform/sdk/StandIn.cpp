/*
 * Puts off an action to a later frame, and shows a page whose buttons and back key lead to a
 * single answer. A press goes to Close, which schedules the page's removal and then the call to
 * its callback.
 */
#include "platform/sdk/StandIn.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Layout.h"

namespace Poker::Sdk {
namespace {

class Page final : public UI::Element {
 public:
  Page(std::string_view layout, std::function<void(bool)> onClosed)
      : Element("TestPage", "test-page"), _onClosed(std::move(onClosed)) {
    AddStyleSheet("StyleSheets/StandIns");
    Add(UI::Instantiate(layout));
    // A layout may leave out "AcceptButton"; such a page can only be declined.
    if (Element* accept = Find("AcceptButton")) accept->OnClick([this] { Close(true); });
    Get("DeclineButton").OnClick([this] { Close(false); });
    _onBackKey = Application::onBackKey.Subscribe([this] {
      // Each open page hears the back key, so without this test one press would close the whole
      // stack.
      const bool isTopmost = parent() != nullptr && parent()->children().back().get() == this;
      if (isTopmost) Close(false);
    });
  }

 private:
  void Close(bool accepted) {
    // Emptied by the first press, so a second one before the page is removed does nothing.
    const auto onClosed = std::exchange(_onClosed, nullptr);
    if (!onClosed) return;
    // It leaves a frame later, so that whoever else hears this press of the back key sees that it was taken.
    Schedule(0s, [this, onClosed, accepted] {
      Remove();
      onClosed(accepted);
    });
  }

  std::function<void(bool)> _onClosed;
  Subscription _onBackKey;
};

}  // namespace

void StandIn::Later(std::function<void()> action) const {
  CallAfter(0s, _lifetime, std::move(action), TimeBase::Unscaled);
}

UI::Element* StandIn::OpenPage(std::string_view layout, std::function<void(bool)> onClosed) const {
  if (!_overlay) return nullptr;
  return &_overlay->Emplace<Page>(layout, _lifetime.Guard(std::move(onClosed)));
}

}  // namespace Poker::Sdk
