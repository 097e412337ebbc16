// The modal dialog: a backdrop that darkens, then a box with a title, a message and up to three buttons that pops up
// on it. The style sheet's transitions set the pace. The game reaches it through `DialogBox`.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/runtime/Timer.h"
#include "toolkit/DialogBox.h"
#include "toolkit/DialogParts.h"

namespace Poker {

// Four corner radii.
struct Corner {
  float topLeft = 0;
  float topRight = 0;
  float bottomRight = 0;
  float bottomLeft = 0;
};

// Layout attributes: "message", "width" (700), "height" (400), "header-height" (80), "button-height" (95) and
// "button-width" (30).
class Dialog : public UI::Element {
 public:
  // One value for each of the parts that have a background.
  template <class T>
  struct Backgrounds {
    T bg{};
    T header{};
    T yesBtn{};
    T noBtn{};
    T cancelBtn{};
  };

  struct TextStyle {
    UI::Color color = UI::Color::White();
    FontChoice font{};
    float size = 0;
  };

  Dialog();

  UI::Label& title() const { return _title; }
  const std::string& message() const { return _messageLabel.text(); }
  void setMessage(std::string message) { _messageLabel.setText(std::move(message)); }
  UIButton& yesButton() const { return _yesButton; }
  UIButton& noButton() const { return _noButton; }
  UIButton& cancelButton() const { return _cancelButton; }

  // The getters give the laid-out sizes of the box and its parts.
  float width() const { return _dialogBox.layout().width; }
  void setWidth(float width) { _dialogBox.style().setWidth(width); }
  float height() const { return _dialogBox.layout().height; }
  void setHeight(float height) { _dialogBox.style().setHeight(height); }
  float headerHeight() const { return _header.layout().height; }
  // The body takes the rest of the box.
  void setHeaderHeight(float headerHeight);
  float buttonHeight() const { return _buttonContainer.layout().height; }
  void setButtonHeight(float height) { _buttonContainer.style().setHeight(height); }
  // In percent of the button row; set within 10 and 30.
  float buttonWidth() const;
  void setButtonWidth(float percent);

  // What these set takes precedence over the style sheet.
  // `buttonWidth` is kept within 5 and 30 percent; the box and the buttons share `cornerRadius`.
  void UpdateSizeProperties(float totalWidth, float totalHeight, float headerHeight, float buttonHeight,
                            float buttonWidth, Corner cornerRadius = {});
  void UpdateFontProperties(const TextStyle& title, const TextStyle& message, const TextStyle& button);
  void UpdateBackgroundColorProperties(const Backgrounds<UI::Color>& colors);
  // A part whose sprite is empty keeps its background.
  void UpdateBackgroundImageProperties(const Backgrounds<std::string>& sprites, const Backgrounds<UI::Color>& tints);
  static void SetCornerRadius(Element& element, Corner corner);

  // False from the answer on, while the box is still closing.
  bool isShowingDialogBox() const { return _isShowingDialogBox; }
  // Replaces the callback; the one before is never called.
  void OnShowDialog(DialogCallback callback) { _dialogCallback = std::move(callback); }
  void ToggleShowCancelButton(bool show);
  // A kept dialog answers every press, and stays until another is shown.
  void ShowDialogBox(bool keepDialog = false);
  void HideDialogBox() { PlayPopDown(); }
  // Does nothing while no dialog is showing.
  void ForceHideDialogBox(bool fireCallback);
  void PlayPopup();
  void PlayPopDown();
  void ResetTransition();

  void ApplyAttributes(const UI::Attributes& attributes) override;

  // Runs once, after the first layout.
  std::function<void()> onLoad;

 private:
  std::array<UIButton*, 3> buttons() const { return {&_yesButton, &_noButton, &_cancelButton}; }
  void OnFirstLayout();
  void Answer(bool response, bool cancelled);
  void CallBack(bool response, bool cancelled) const;
  void RaiseBox();
  void FinishClosing();
  void AtTheLatest(Seconds delay, void (Dialog::*step)());

  Element& _dialogBox;
  Element& _header;
  UI::Label& _title;
  Element& _body;
  UI::Label& _messageLabel;
  Element& _buttonContainer;
  UIButton& _yesButton;
  UIButton& _noButton;
  UIButton& _cancelButton;

  bool _isShowingDialogBox = false;
  bool _keepDialog = false;
  DialogCallback _dialogCallback;
  UI::HandlerId _firstLayoutHandler;
  Timer _nextStep;
};

}  // namespace Poker
