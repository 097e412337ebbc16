#include "table/HandRanking.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <random>
#include <string>

#include "table/Deck.h"
#include "table/odds/PokerHandEvaluator.h"

namespace Poker::Core {
namespace {

using testing::ElementsAre;

std::vector<Card> Cards(std::string_view codes) { return GetCards(GetSequence(codes)); }

int OddsCodeOf(std::span<const Card> cards) {
  std::array<Odds::Card, 7> converted;
  std::ranges::transform(cards, converted.begin(), [](const Card& card) {
    return Odds::Card(static_cast<Odds::Rank>((card.rank + 1) % kRankCount + 1), static_cast<Odds::Suit>(card.suit));
  });
  return kHighCard - static_cast<int>(Odds::PokerHandEvaluator().Evaluate(std::span(converted).first(cards.size())));
}

// The textbook strength of five cards, greater being better: the class, then the ranks by how often they occur.
std::vector<int> PlainStrength(const std::vector<Card>& five) {
  std::vector<int> ranks;
  for (const Card& card : five) ranks.push_back(card.rank);
  const auto times = [&five](int rank) { return std::ranges::count(five, rank, &Card::rank); };
  std::ranges::sort(ranks, std::greater{}, [&](int rank) { return std::pair(times(rank), rank); });
  if (ranks == std::vector{12, 3, 2, 1, 0}) ranks = {3, 2, 1, 0, -1};

  const auto most = times(ranks[0]);
  const bool secondPair = most > 1 && times(ranks[most]) == 2;
  const bool flush = std::ranges::count(five, five[0].suit, &Card::suit) == 5;
  const bool straight = most == 1 && ranks[0] - ranks[4] == 4;
  int code = kHighCard;
  if (most == 2) code = secondPair ? kTwoPair : kPair;
  if (most == 3) code = secondPair ? kFullHouse : kThreeOfAKind;
  if (most == 4) code = kFourOfAKind;
  if (straight) code = kStraight;
  if (flush) code = !straight ? kFlush : ranks[0] == Card::kAce ? kRoyalFlush : kStraightFlush;
  ranks.insert(ranks.begin(), -code);
  return ranks;
}

std::vector<int> PlainBestOf21(const std::vector<Card>& seven) {
  std::vector<int> best;
  for (unsigned picks = 0; picks < 128; ++picks) {
    if (std::popcount(picks) != 5) continue;
    std::vector<Card> five;
    for (int i = 0; i < 7; ++i) {
      if ((picks >> i & 1) != 0) five.push_back(seven[i]);
    }
    best = std::max(best, PlainStrength(five));
  }
  return best;
}

// The hand as the rules lay it out: the single tests in their order, and the first that holds makes the hand.
Hand PlainHand(std::span<const Card> cards) {
  constexpr std::array kTests{IsARoyalFlush, IsAStraightFlush, IsAFourOfAKind, IsAFullHouse, IsAFlush,
                              IsAStraight,   IsAThreeOfAKind,  IsATwoPair,     IsAPair};
  std::vector<Card> chosen = PrintHighCard(cards);
  const auto test = std::ranges::find_if(kTests, [&](auto isA) { return isA(cards, &chosen); });
  const auto has = [&chosen](int rank) { return std::ranges::count(chosen, rank, &Card::rank) > 0; };
  Hand hand{.setType = static_cast<int>(test - kTests.begin()), .cards = HandCards(chosen)};
  hand.aceIsLow = (hand.setType == kStraightFlush && has(Card::kAce)) ||
                  (hand.setType == kStraight && has(Card::kAce) && has(Card::kTwo));
  return hand;
}

std::string Describe(std::span<const Card> cards) {
  std::string text;
  for (const Card& card : cards) text += card.data() + ", ";
  return text;
}

void ExpectPlainHand(std::span<const Card> cards) {
  const Hand expected = PlainHand(cards);
  const Hand hand = CalculateHand(cards);
  ASSERT_EQ(CalculateSequence(cards), expected.setType) << Describe(cards);
  ASSERT_EQ(hand.setType, expected.setType) << Describe(cards);
  ASSERT_EQ(hand.cards, expected.cards) << Describe(cards);
  ASSERT_EQ(hand.aceIsLow, expected.aceIsLow) << Describe(cards);
  // A seat's cards given by identifier, the hole cards and the board so far, take their own ways to the same hand.
  std::vector<int> ids(cards.size());
  std::ranges::transform(cards, ids.begin(), &Card::id);
  const std::span<const int> hole = std::span(ids).first(std::min<std::size_t>(2, ids.size()));
  const std::span<const int> board = std::span(ids).subspan(hole.size());
  const Hand fromIds = CalculateHand(hole, board);
  ASSERT_EQ(CalculateSequence(hole, board), expected.setType) << Describe(cards);
  ASSERT_EQ(fromIds.setType, expected.setType) << Describe(cards);
  ASSERT_EQ(fromIds.cards, expected.cards) << Describe(cards);
  ASSERT_EQ(fromIds.aceIsLow, expected.aceIsLow) << Describe(cards);
}

// Unoptimised builds check a share of the hands, so that the suite stays quick there.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr int kPlainShare = 1;
#else
constexpr int kPlainShare = 8;
#endif

std::vector<Card> Deal(std::mt19937& rng, std::size_t count, bool lowRanksOnly) {
  std::vector<int> deck(kDeckSize);
  std::iota(deck.begin(), deck.end(), 0);
  // Only the Ace to the Six: the rare hands and the close calls become common.
  if (lowRanksOnly) std::erase_if(deck, [](int id) { return (id + 1) % kRankCount > Card::kSix + 1; });
  std::ranges::shuffle(deck, rng);
  return GetCards(std::span(deck).first(count));
}

// Visits all 2,598,960, each given from its highest card down.
void ForEveryFiveCardHand(auto visit) {
  for (int a = 0; a < kDeckSize; ++a) {
    for (int b = 0; b < a; ++b) {
      for (int c = 0; c < b; ++c) {
        for (int d = 0; d < c; ++d) {
          for (int e = 0; e < d; ++e) visit(a, b, c, d, e);
        }
      }
    }
  }
}

TEST(HandRankingTest, EveryFiveCardHandIsRankedAsTheSingleTestsRankIt) {
  int hand = 0;
  ForEveryFiveCardHand([&hand](int a, int b, int c, int d, int e) {
    if (testing::Test::HasFatalFailure() || ++hand % kPlainShare != 0) return;
    // Shuffled, so that the order of equal ranks matters.
    const Card cards[]{Card::FromId(a), Card::FromId(c), Card::FromId(e), Card::FromId(b), Card::FromId(d)};
    ExpectPlainHand(cards);
  });
}

TEST(HandRankingTest, SevenCardAndSmallerHandsAreRankedAsTheSingleTestsRankThem) {
  std::mt19937 rng(11);
  for (int round = 0; round < 2'000'000 / kPlainShare; ++round) {
    const std::vector<Card> seven = Deal(rng, 7, round % 2 == 1);
    ASSERT_NO_FATAL_FAILURE(ExpectPlainHand(seven));
    // The best hands so far: the hole cards alone, and with the flop and the turn.
    if (round % 16 == 0) {
      for (const std::size_t count : {2, 5, 6}) ASSERT_NO_FATAL_FAILURE(ExpectPlainHand(std::span(seven).first(count)));
    }
  }
}

// A seat's own way knows each multiset of ranks from a table: every one of them, dealt in some order and suits, is laid
// out as the general way lays out its cards. Only a run of one suit is left to the general way.
TEST(HandRankingTest, EverySevenRanksLayOutAsTheirCards) {
  std::mt19937 rng(3);
  std::array<int, kRankCount> counts{};
  int multisets = 0;
  int runsOfASuit = 0;
  const auto visit = [&](auto& self, int rank, int left) {
    if (rank == kRankCount) {
      if (left != 0) return;
      ++multisets;
      std::vector<int> ids;
      for (int each = 0; each < kRankCount; ++each) {
        std::array suits{0, 1, 2, 3};
        std::ranges::shuffle(suits, rng);
        for (int card = 0; card < counts[each]; ++card) ids.push_back(suits[card] * kRankCount + each);
      }
      std::ranges::shuffle(ids, rng);
      const std::span<const int> seven(ids);
      const std::vector<Card> cards = GetCards(seven);
      Hand hand;
      if (!LayOutByRank(seven.first<2>(), seven.subspan<2, kBoardSize>(), hand)) {
        ++runsOfASuit;
        EXPECT_LE(CalculateHand(seven.first(2), seven.last(kBoardSize)).setType, kStraightFlush) << Describe(cards);
        return;
      }
      const Hand expected = CalculateHand(cards);
      ASSERT_EQ(hand.setType, expected.setType) << Describe(cards);
      ASSERT_EQ(hand.cards, expected.cards) << Describe(cards);
      ASSERT_EQ(hand.aceIsLow, expected.aceIsLow) << Describe(cards);
      return;
    }
    for (counts[rank] = 0; counts[rank] <= std::min(left, kSuitCount); ++counts[rank]) {
      self(self, rank + 1, left - counts[rank]);
      if (testing::Test::HasFatalFailure()) return;
    }
    counts[rank] = 0;
  };
  visit(visit, 0, 7);
  EXPECT_EQ(multisets, 49'205);
  EXPECT_LT(runsOfASuit, 100);
}

// Every pair of hole cards with every triple of the board, or the pair alone before the flop; the earliest best.
Hand PlainOmahaHand(std::span<const Card> hole, std::span<const Card> board) {
  std::vector<PlayerHand> hands;
  for (std::size_t i = 0; i < hole.size(); ++i) {
    for (std::size_t j = i + 1; j < hole.size(); ++j) {
      if (board.size() < 3) hands.push_back({0, PlainHand(std::array{hole[i], hole[j]})});
      for (std::size_t k = 0; k < board.size(); ++k) {
        for (std::size_t l = k + 1; l < board.size(); ++l) {
          for (std::size_t m = l + 1; m < board.size(); ++m) {
            hands.push_back({0, PlainHand(std::array{hole[i], hole[j], board[k], board[l], board[m]})});
          }
        }
      }
    }
  }
  return CompareAllHands(hands).hand;
}

TEST(HandRankingTest, OmahaHandsAreTheBestOfThePlainOnes) {
  std::mt19937 rng(5);
  for (int round = 0; round < 60'000 / kPlainShare; ++round) {
    const std::vector<Card> cards = Deal(rng, 9, round % 2 == 1);
    const auto hole = std::span(cards).first(4);
    for (const std::size_t open : {0, 3, 4, 5}) {
      const auto board = std::span(cards).subspan(4, open);
      const Hand expected = PlainOmahaHand(hole, board);
      ASSERT_EQ(GetBestPossibleHandSoFar(hole, board), expected.setType) << Describe(cards);
      const Hand hand = GetBestPossibleHand(hole, board);
      ASSERT_EQ(hand.setType, expected.setType) << Describe(cards);
      ASSERT_EQ(hand.cards, expected.cards) << Describe(cards);
      ASSERT_EQ(hand.aceIsLow, expected.aceIsLow) << Describe(cards);
    }
  }
}

TEST(HandRankingTest, CountsEveryFiveCardHand) {
  std::array<int, 10> counts{};
  int disagreements = 0;
  ForEveryFiveCardHand([&](int a, int b, int c, int d, int e) {
    const Card hand[]{Card::FromId(a), Card::FromId(b), Card::FromId(c), Card::FromId(d), Card::FromId(e)};
    const int code = CalculateSequence(hand);
    ++counts[code];
    if (code != OddsCodeOf(hand)) ++disagreements;
  });
  EXPECT_THAT(counts, ElementsAre(4, 36, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540));
  EXPECT_EQ(disagreements, 0);
}

TEST(HandRankingTest, SevenCardShowdownsAgreeWithAPlainBestOf21) {
  std::mt19937 rng(7);
  for (int round = 0; round < 6000; ++round) {
    // Every other deck holds only the Ace to the Six, which makes the rare hands and the close calls common.
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    if (round % 2 == 1) std::erase_if(deck, [](int id) { return (id + 1) % kRankCount > Card::kSix + 1; });
    std::ranges::shuffle(deck, rng);
    const std::vector<Card> first = GetCards(std::span(deck).subspan(0, 7));
    const std::vector<Card> second = GetCards(std::span(deck).subspan(2, 7));

    const std::vector<int> firstStrength = PlainBestOf21(first);
    const std::vector<int> secondStrength = PlainBestOf21(second);
    const int expected = firstStrength == secondStrength ? 0 : firstStrength > secondStrength ? 1 : -1;
    ASSERT_EQ(CalculateSequence(first), -firstStrength[0]) << round;
    ASSERT_EQ(OddsCodeOf(first), -firstStrength[0]) << round;
    ASSERT_EQ(CompareHands(CalculateHand(first), CalculateHand(second)), expected) << round;
  }
}

TEST(HandRankingTest, ChoosesTheCardsInTieBreakOrder) {
  const struct {
    const char* cards;
    int code;
    const char* chosen;
    bool aceIsLow = false;
  } cases[] = {
      {"AH,KH,2S,QH,JH,10H,9H", kRoyalFlush, "10H,JH,QH,KH,AH"},
      {"AS,9H,10H,JH,QH,KH,2C", kStraightFlush, "KH,QH,JH,10H,9H"},
      {"5D,4D,3D,2D,AD,6S,KD", kStraightFlush, "AD,2D,3D,4D,5D", true},
      {"7H,2S,7S,KD,7C,7D,2C", kFourOfAKind, "7H,7S,7C,7D,KD"},
      {"5S,KS,5D,KD,5C,KC,AH", kFullHouse, "KS,KD,KC,5S,5D"},
      {"2C,4C,5C,6C,7D,8C,KC", kFlush, "KC,8C,6C,5C,4C"},
      {"KS,QD,QC,JH,10S,9D,2C", kStraight, "KS,QD,JH,10S,9D"},
      {"AS,KD,QC,JH,10S,3D,2C", kStraight, "AS,KD,QC,JH,10S"},
      {"5S,4D,3C,2H,AS,KD,9C", kStraight, "AS,2H,3C,4D,5S", true},
      {"8S,8D,8C,2H,AS,JD,4C", kThreeOfAKind, "8S,8D,8C,AS,JD"},
      {"KS,KD,7C,7H,3S,3D,2C", kTwoPair, "KS,KD,7C,7H,3S"},
      {"4S,4D,AC,9H,7S,3D,2C", kPair, "4S,4D,AC,9H,7S"},
      {"4S,4D", kPair, "4S,4D"},
      {"2C,4S,JD,AC,9H,7S,3D", kHighCard, "AC,JD,9H,7S,4S,3D,2C"},
  };
  for (const auto& [cards, code, chosen, aceIsLow] : cases) {
    const Hand hand = CalculateHand(Cards(cards));
    EXPECT_EQ(hand.setType, code) << cards;
    EXPECT_EQ(hand.cards, Cards(chosen)) << cards;
    EXPECT_EQ(hand.aceIsLow, aceIsLow) << cards;
  }
}

TEST(HandRankingTest, TheSingleTestsFindAHandInsideABetterOne) {
  const std::vector<Card> fullHouse = Cards("5S,KS,5D,KD,5C,9H,2H");
  std::vector<Card> chosen;
  EXPECT_TRUE(IsATwoPair(fullHouse, &chosen));
  EXPECT_EQ(chosen, Cards("KS,KD,5S,5D,9H"));
  EXPECT_TRUE(IsAFullHouse(fullHouse) && IsAThreeOfAKind(fullHouse) && IsAPair(fullHouse));
  EXPECT_FALSE(IsAFourOfAKind(fullHouse) || IsAFlush(fullHouse) || IsAStraight(fullHouse));

  const std::vector<Card> royal = Cards("10H,JH,QH,KH,AH");
  EXPECT_TRUE(IsARoyalFlush(royal) && IsAStraightFlush(royal) && IsAFlush(royal) && IsAStraight(royal));
}

TEST(HandRankingTest, OmahaUsesExactlyTwoHoleCards) {
  const std::vector<Card> fourHearts = Cards("2H,7H,9H,KH,4S");
  EXPECT_EQ(GetBestPossibleHand(Cards("AH,QS,JD,6C"), fourHearts).setType, kHighCard);
  EXPECT_EQ(GetBestPossibleHand(Cards("3H,QS,AH,JH"), fourHearts).cards, Cards("AH,KH,JH,9H,7H"));
  EXPECT_EQ(GetBestPossibleHandSoFar(Cards("AS,AD,AC,AH"), {}), kPair);
}

// Other counts of cards leave a seat's own way for the plain one, and so do identifiers past the deck, which the plain
// way does not rank.
TEST(HandRankingTest, OtherCountsOfIdentifiersAreRankedAsTheirCards) {
  const struct {
    std::vector<int> hole, board;
  } kCases[] = {{{0, 1, 2}, {3, 17, 30, 43}}, {{7}, {8, 9, 10, 11, 12, 25}}, {{51, 50}, {49, 48}}, {{12, 25}, {38}}};
  for (const auto& [hole, board] : kCases) {
    const Hand expected = CalculateHand(CardsOf(hole, board));
    const Hand hand = CalculateHand(hole, board);
    EXPECT_EQ(hand.setType, expected.setType) << hole[0];
    EXPECT_EQ(hand.cards, expected.cards) << hole[0];
    EXPECT_EQ(CalculateSequence(hole, board), expected.setType) << hole[0];
  }
  for (const int pastTheDeck : {52, 63, 64, -1, 1000}) {
    const std::array hole{0, pastTheDeck};
    const std::array board{13, 26, 39, 5, 6};
    Hand hand{.setType = kPair};
    EXPECT_FALSE(LayOutByRank(hole, board, hand)) << pastTheDeck;
    EXPECT_EQ(hand.setType, kPair);
    EXPECT_TRUE(hand.cards.empty());
  }
}

TEST(HandRankingTest, TiesKeepTheirOrderAndUnevaluatedHandsLose) {
  const std::vector<PlayerHand> hands{{0, CalculateHand(Cards("2S,3S,4S,5S,7D"))},
                                      {1, CalculateHand(Cards("AS,AD,4C,5C,7C"))},
                                      {2, CalculateHand(Cards("AC,AH,4D,5D,7H"))}};
  EXPECT_EQ(CompareAllHands(hands).id, 1);
  EXPECT_EQ(FindWinners(hands).size(), 2);
  EXPECT_EQ(CompareAllHands(BestPossibleHands{{{0, kPair}, {1, kFlush}, {2, kHighCard}}}), kFlush);

  const std::vector<PlayerHand> withUnevaluated{{5, {}}, hands[0]};
  EXPECT_THAT(FindWinners(withUnevaluated), ElementsAre(testing::Field(&PlayerHand::id, 0)));
}

}  // namespace
}  // namespace Poker::Core
