// The screen of a player who is not signed in. Its one button starts the sign-in.
#pragma once

#include "screens/shell/UIScreenElement.h"

namespace Poker {

class SignUpScreenUIElement : public UIScreenElement {
 public:
  SignUpScreenUIElement() : UIScreenElement(Views::SignUpScreen) {}

 private:
  void OnChildrenLoaded() override;
};

}  // namespace Poker
