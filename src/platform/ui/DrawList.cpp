#include "platform/ui/DrawList.h"

#include <algorithm>
#include <atomic>
#include <ranges>
#include <stdexcept>

namespace Poker::UI {

std::uint64_t DrawList::NewId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

DrawList& DrawList::operator=(const DrawList& other) {
  if (this != &other) *this = DrawList(other);
  return *this;
}

// Another list's contents are a fresh painting of this one, with nothing before it.
DrawList& DrawList::operator=(DrawList&& other) noexcept {
  if (this == &other) return *this;
  _commands = std::move(other._commands);
  ++other._version;
  _before.clear();
  _edits.clear();
  _fresh = true;
  ++_version;
  return *this;
}

void DrawList::Clear() {
  if (!_fresh) {
    // What the list held when it was settled is what it holds without its edits.
    for (Edit& edit : std::views::reverse(_edits)) {
      std::ranges::swap_ranges(edit.replaced, _commands | std::views::drop(edit.first));
    }
    _edits.clear();
    _before.swap(_commands);
    _fresh = true;
  }
  _commands.clear();
  ++_version;
}

void DrawList::Replace(std::size_t first, std::vector<DrawCommand>& commands) {
  if (first > _commands.size() || commands.size() > _commands.size() - first) {
    throw std::out_of_range("Cannot replace commands past the end of a draw list");
  }
  std::ranges::swap_ranges(commands, _commands | std::views::drop(first));
  ++_version;
  if (_fresh) {
    commands.clear();
    return;
  }
  _edits.push_back({first, std::move(commands)});
  commands.clear();
}

void DrawList::Settle() {
  _fresh = false;
  _edits.clear();
}

}  // namespace Poker::UI
