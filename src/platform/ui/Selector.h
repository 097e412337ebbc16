// A CSS selector, such as "#menu .tile:active > Label".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Poker::UI {

class Element;

// What one element must be: the part of a selector between two combinators.
struct Compound {
  std::string type{};
  std::string name{};
  std::vector<std::string> classes{};
  bool active = false;
  bool disabled = false;
  bool focused = false;
  bool directChild = false;  // Of the element that the compound to the left matches.

  // Whether it asks for a state that the pointer changes.
  bool hasState() const { return active || focused; }
  bool MatchesIgnoringState(const Element& element) const;
  bool Matches(const Element& element) const;
};

class Selector {
 public:
  // Throws `CssError`.
  explicit Selector(std::string_view text);

  bool Matches(const Element& element) const { return MatchesUpTo(_compounds.size() - 1, element); }

  // From left to right; the last one describes the element that is styled.
  const std::vector<Compound>& compounds() const { return _compounds; }
  std::uint32_t specificity() const { return _specificity; }

 private:
  bool MatchesUpTo(std::size_t last, const Element& element) const;

  std::vector<Compound> _compounds;
  std::uint32_t _specificity = 0;
};

}  // namespace Poker::UI
