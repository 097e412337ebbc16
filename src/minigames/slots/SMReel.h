// One reel of the slot machine: an endless band of nine items that rolls downward past the pay line.
//
// The band's place is a number, counted in items, and the items' translations follow from it. So a reel rolls and stops
// alike whether or not it is laid out, and cannot miss its symbol however far it moves in one step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Element.h"

namespace Poker {

struct SMItem {
  UI::Element* ui = nullptr;
  int id = 0;  // Its symbol.
  UI::Element* snapPoint = nullptr;
};

// What the style sheet decides about a reel's motion. These values serve until the machine has been laid out.
struct ReelMetrics {
  float itemHeight = 120;
  // How many item heights below the pay line an item is when its snap point meets that line, and the sound line.
  double snapDepth = 0;
  double soundDepth = 0;
};

class SMReel {
 public:
  // `firstSymbol` starts on the pay line.
  SMReel(UI::Element& container, UI::Element& bgPanel, int firstSymbol);

  // The item's symbol is the number of items added before it.
  void AddItem(const std::string& symbolName, const std::string& image);

  // Moves the band on at `velocity`. If `stopSymbol` reaches the snapping line on the way, the reel stops with that
  // symbol on the pay line and the answer is true.
  bool Roll(Seconds time, const ReelMetrics& metrics, std::optional<int> stopSymbol);
  void StopOn(int symbol);
  // The symbol that the latest `Roll` carried over the sound line, if any.
  std::optional<int> tickingSymbol() const { return _tickingSymbol; }

  // Puts every item where the band is now.
  void PlaceItems() const;
  // Puts one item that many item heights below the pay line.
  void PlaceItem(int symbol, double depth) const;

  const std::vector<SMItem>& items() const { return _items; }
  UI::Element& container() const { return *_ui; }
  UI::Element& bgPanel() const { return *_bg; }

  // In layout units a second.
  float velocity = 0;
  float minVelocity = 0;
  float maxVelocity = 0;
  bool isSnapped = false;

 private:
  std::vector<SMItem> _items;
  UI::Element* _ui;
  UI::Element* _bg;
  double _travel;  // Symbol n lies `n + _travel` item heights below the pay line, give or take whole turns.
  std::optional<int> _tickingSymbol;
};

}  // namespace Poker
