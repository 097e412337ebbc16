// One row of the stakes list. A tap joins a random Texas Hold'em table at its stakes.
#pragma once

#include "platform/ui/Label.h"

namespace Poker {

class TableSelectionItem {
 public:
  explicit TableSelectionItem(UI::Element& root);

  // `blinds` is the small blind.
  void SetProperties(int index, int blinds, int buyIn);
  int index() const { return _index; }

 private:
  void OnClick() const;

  UI::Label& _blindsLabel;
  UI::Label& _buyInLabel;
  int _index = 0;
  int _blinds = 0;
  int _buyIn = 0;
  Lifetime _lifetime;
};

}  // namespace Poker
