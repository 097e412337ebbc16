/*
 * Parses card codes into identifiers and keeps the deck in dealing order. Arranging the deck
 * parses the whole sequence before it moves a card, so a bad code throws and leaves the deck
 * untouched. It also sets the flag that makes later shuffles do nothing.
 */
#include "table/Deck.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "foundation/RandomDraws.h"

namespace Poker::Core {
namespace {

constexpr std::array<std::string_view, kRankCount> kRankCodes{"2", "3",  "4", "5", "6", "7", "8",
                                                              "9", "10", "J", "Q", "K", "A"};
constexpr std::string_view kSuitLetters = "SDCH";

}  // namespace

int GetCardDetail(std::string_view cardSyntax) {
  std::string code(cardSyntax);
  for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));

  // For an empty code the length wraps to the maximum, so no rank is found and it throws before
  // back() is reached.
  const auto rank = std::ranges::find(kRankCodes, std::string_view(code).substr(0, code.size() - 1));
  if (rank == kRankCodes.end()) throw std::invalid_argument("Not a card code: " + std::string(cardSyntax));

  const std::size_t letter = kSuitLetters.find(code.back());
  const int suit = letter == std::string_view::npos ? Card::kSpade : static_cast<int>(letter);
  return suit * kRankCount + static_cast<int>(rank - kRankCodes.begin());
}

std::vector<int> GetSequence(std::string_view sequences) {
  std::vector<int> ids;
  if (sequences.empty()) return ids;
  // The bound is inclusive, so a trailing comma yields one more, empty code, which throws.
  for (std::size_t start = 0; start <= sequences.size();) {
    const std::size_t end = std::min(sequences.find(',', start), sequences.size());
    ids.push_back(GetCardDetail(sequences.substr(start, end - start)));
    start = end + 1;
  }
  return ids;
}

void Deck::CreateDeck() {
  for (int id = 0; id < kDeckSize; ++id) _cards[id] = Card::FromId(id);
}

void Deck::ResetDeck() { std::ranges::sort(_cards, {}, &Card::id); }

void Deck::ShuffleDeck() {
  if (!_isCheated) ExtensionUtils::Shuffle(_cards);
}

void Deck::RearrangeDeck(std::string_view sequences) {
  const std::vector<int> ids = GetSequence(sequences);
  if (ids.size() > _cards.size()) throw std::invalid_argument("More card codes than the deck has cards");
  for (std::size_t position = 0; position < ids.size(); ++position) {
    // The search always succeeds, since swaps keep all 52 cards. A repeated code moves its card on
    // to the later position.
    std::swap(_cards[position], *std::ranges::find(_cards, ids[position], &Card::id));
  }
  _isCheated = true;
}

}  // namespace Poker::Core
