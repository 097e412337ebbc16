// Calls `DialogBox` from the buttons of a page.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Element.h"

namespace Poker::Examples {

class DialogBoxUsageExample final : public Component {
 public:
  explicit DialogBoxUsageExample(UI::Element& page) : _page(page) {}

  static void ForceHideDialogBox();
  static void ShowToast();
  static void HideToast();
  static void ShowLoadingScreen();
  static void _HideLoadingScreen();

 private:
  void OnCreate() override;
  void Start() override;

  UI::Element& _page;
};

}  // namespace Poker::Examples
