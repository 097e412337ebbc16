/*
 * Rolls a band of symbols by advancing one number, `_travel`, from which the items' translations
 * are computed. `Roll` checks whether the stop symbol or a sound falls within the step before it
 * moves the band. It places the items only when it stops, so otherwise `PlaceItems` must be called
 * to show the movement.
 */
#include "minigames/slots/SMReel.h"

#include <fmt/core.h>

#include <cmath>

#include "minigames/slots/Paytable.h"
#include "toolkit/ToolkitElements.h"

namespace Poker {
namespace {

constexpr auto item_snap_point_id = "snap_point";

// From 0 up to one turn of the band.
double WithinTurn(double items) { return items - std::floor(items / kSymbolCount) * kSymbolCount; }

}  // namespace

SMReel::SMReel(UI::Element& container, UI::Element& bgPanel, int firstSymbol)
    : _ui(&container), _bg(&bgPanel), _travel(-firstSymbol) {}

void SMReel::AddItem(const std::string& symbolName, const std::string& image) {
  const auto id = static_cast<int>(_items.size());
  UI::Element& item = _ui->Emplace(ElementNameOf(fmt::format("sm-item_{}_{}", symbolName, id)), "sm-item");
  item.style().setBackgroundImage(image);
  _items.push_back({.ui = &item, .id = id, .snapPoint = &item.Emplace(item_snap_point_id, "sm-item-snap")});
}

bool SMReel::Roll(Seconds time, const ReelMetrics& metrics, std::optional<int> stopSymbol) {
  const double distance = velocity * time.count() / metrics.itemHeight;
  // The way still to go, always downward, is compared with this step. With `_travel` at 2, symbol
  // 3 is 4 items short of depth 0, since -5 wraps to 4. A step of no distance reaches nothing.
  const auto reaches = [&](int symbol, double depth) { return WithinTurn(depth - symbol - _travel) < distance; };

  _tickingSymbol.reset();
  if (stopSymbol && reaches(*stopSymbol, metrics.snapDepth)) {
    StopOn(*stopSymbol);
    return true;
  }
  for (const SMItem& item : _items) {
    // If several symbols cross in one step, the last in the list is kept.
    if (reaches(item.id, metrics.soundDepth)) _tickingSymbol = item.id;
  }
  _travel = WithinTurn(_travel + distance);
  return false;
}

void SMReel::StopOn(int symbol) {
  velocity = 0;
  isSnapped = true;
  _travel = -symbol;
  PlaceItems();
}

void SMReel::PlaceItems() const {
  // The remainder picks the turn nearest the pay line: 7 items below becomes 2 above.
  for (const SMItem& item : _items) PlaceItem(item.id, std::remainder(item.id + _travel, kSymbolCount));
}

// The style sheet lays every item out on the pay line.
void SMReel::PlaceItem(int symbol, double depth) const {
  _items.at(symbol).ui->style().setTranslate({0, UI::Percent(static_cast<float>(depth * 100))});
}

}  // namespace Poker
