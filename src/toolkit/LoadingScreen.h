// The overlay shown during a wait: a caption, a turning icon and perhaps a Cancel button. The game reaches it through
// `DialogBox`.
#pragma once

#include <functional>
#include <string>

#include "toolkit/DialogParts.h"

namespace Poker {

class LoadingScreen : public UI::Element {
 public:
  LoadingScreen();

  // While it shows, this replaces the caption, the callback and the offer to cancel.
  void Show(std::string message, bool canCancel = false, std::function<void()> cancelCallback = {});
  void HideWithoutCancelCallback();
  // What the Cancel button does. False, with nothing changed, when Cancel is not on offer.
  bool HideWithCancelCallback();

  // An empty sprite keeps the style sheet's.
  void UpdateLoadingIconImage(const std::string& sprite);
  void UpdateFontProperties(FontChoice font, float size);

  UIButton& cancelButton() const { return *_cancelButton; }
  UI::Label& label() const { return *_loadingScreenlabel; }
  bool isShowingLoadingScreen() const { return _isShowingLoadingScreen; }
  bool enableCancelButton() const { return _enableCancelButton; }
  void setEnableCancelButton(bool enable);

 private:
  void TurnIcon();

  UI::Label* _loadingScreenlabel;
  Element* _loadingIcon;
  UIButton* _cancelButton;
  bool _isShowingLoadingScreen = false;
  bool _enableCancelButton = false;
  std::function<void()> _onCancelCallback;
};

}  // namespace Poker
