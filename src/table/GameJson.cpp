#include "table/GameJson.h"

#include <array>
#include <charconv>
#include <concepts>
#include <limits>
#include <utility>

#include "foundation/JSONHelper.h"

namespace Poker::Core {
namespace {

// Each record's members by name, in the order of its JSON. One list serves both reading and writing.
template <class Record, class Named>
concept Is = std::same_as<std::remove_const_t<Record>, Named>;

void VisitFields(Is<Pot> auto& pot, auto&& field) {
  field("id", pot.id);
  field("eligibilePlayerIds", pot.eligibilePlayerIds);
  field("amount", pot.amount);
}

void VisitFields(Is<PotsHolder> auto& holder, auto&& field) { field("pots", holder.pots); }

void VisitFields(Is<HandData> auto& hand, auto&& field) {
  field("seatId", hand.seatId);
  field("handType", hand.handType);
}

void VisitFields(Is<BestPossibleHands> auto& hands, auto&& field) { field("handTypes", hands.handTypes); }

void VisitFields(Is<FinalStack> auto& stack, auto&& field) {
  field("seatId", stack.seatId);
  field("handAmount", stack.handAmount);
}

void VisitFields(Is<PlayerDetail> auto& seat, auto&& field) {
  field("seatId", seat.seatId);
  field("amount", seat.amount);
  field("isAI", seat.isAI);
  field("pName", seat.pName);
  field("ugsID", seat.ugsID);
  field("guestAvatarId", seat.guestAvatarId);
  field("isActive", seat.isActive);
  field("fakePlayer", seat.fakePlayer);
}

void VisitFields(Is<GameData> auto& data, auto&& field) {
  field("cCards", data.cCards);
  field("currentBid", data.currentBid);
  field("potAmount", data.potAmount);
  field("dealerId", data.dealerId);
  field("smallBlindId", data.smallBlindId);
  field("bigBlindId", data.bigBlindId);
  field("currentPlayerId", data.currentPlayerId);
  field("playerStates", data.playerStates);
  field("canCall", data.canCall);
  field("canRaise", data.canRaise);
  field("canCheck", data.canCheck);
  field("canAllIn", data.canAllIn);
  field("maxHandRaise", data.maxHandRaise);
  field("minHandRaise", data.minHandRaise);
  field("gameplayState", data.gameplayState);
  field("potsHolder", data.potsHolder);
}

template <class T>
concept Record = requires(T& record, void (*field)(...)) {
  VisitFields(record, field);
};

// Writes a whole number as the JSON library does.
void AppendNumber(std::string& text, std::integral auto value) {
  std::array<char, std::numeric_limits<decltype(value)>::digits10 + 3> digits{};
  text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

}  // namespace

// The JSON library finds these two beside the records.
template <Record T>
void to_json(Json& json, const T& record) {
  json = Json::object();
  VisitFields(record, [&json](const char* key, const auto& value) { json[key] = value; });
}

template <Record T>
void from_json(const Json& json, T& record) {
  VisitFields(record, [&json](const char* key, auto& value) { JSONHelper::ReadField(json, key, value); });
}

// Written at the end of every betting round with a pot, so it skips building a JSON tree.
std::string WritePots(const PotsHolder& pots) {
  constexpr std::size_t kPotSize = 56;
  constexpr std::size_t kSeatSize = 12;
  std::size_t size = 12;
  for (const Pot& pot : pots.pots) size += kPotSize + kSeatSize * pot.eligibilePlayerIds.size();
  std::string text = R"({"pots":[)";
  text.reserve(size);
  const char* separator = "";
  for (const auto& [id, seatIds, amount] : pots.pots) {
    AppendNumber((text += std::exchange(separator, ",")) += R"({"id":)", id);
    text += R"(,"eligibilePlayerIds":[)";
    const char* seatSeparator = "";
    for (const int seatId : seatIds) AppendNumber(text += std::exchange(seatSeparator, ","), seatId);
    AppendNumber(text += R"(],"amount":)", amount);
    text += '}';
  }
  return text += "]}";
}

std::optional<PotsHolder> ReadPots(std::string_view text) { return JSONHelper::TryDeSerializeJSON<PotsHolder>(text); }

// Written three times a hand and made only of numbers, so it skips building a JSON tree.
std::string WriteBestHands(const BestPossibleHands& hands) {
  constexpr std::size_t kEntrySize = 48;
  std::string text = R"({"handTypes":[)";
  text.reserve(text.size() + kEntrySize * hands.handTypes.size() + 2);
  const char* separator = "";
  for (const auto& [seatId, handType] : hands.handTypes) {
    AppendNumber((text += std::exchange(separator, ",")) += R"({"seatId":)", seatId);
    AppendNumber(text += R"(,"handType":)", handType);
    text += '}';
  }
  return text += "]}";
}

std::optional<BestPossibleHands> ReadBestHands(std::string_view text) {
  return JSONHelper::TryDeSerializeJSON<BestPossibleHands>(text);
}

// Unlike the other texts, this one has a space after each colon.
std::string WriteFinalStacks(std::span<const FinalStack> stacks) {
  constexpr std::size_t kEntrySize = 48;
  std::string text = R"({"Data": [)";
  text.reserve(text.size() + kEntrySize * stacks.size() + 2);
  const char* separator = "";
  for (const auto& [seatId, handAmount] : stacks) {
    AppendNumber((text += std::exchange(separator, ",")) += R"({"seatId": )", seatId);
    AppendNumber(text += R"(,"handAmount": )", handAmount);
    text += '}';
  }
  return text += "]}";
}

std::optional<std::vector<FinalStack>> ReadFinalStacks(std::string_view text) try {
  std::vector<FinalStack> stacks;
  JSONHelper::ReadField(JSONHelper::Parse(text), "Data", stacks);
  return stacks;
} catch (const std::invalid_argument&) {
  return std::nullopt;
}

std::string WriteSeatList(const std::vector<PlayerDetail>& seats) { return JSONHelper::SerializeJSON(seats); }

std::optional<std::vector<PlayerDetail>> ReadSeatList(std::string_view text) {
  return JSONHelper::TryDeSerializeJSON<std::vector<PlayerDetail>>(text);
}

std::string WriteGameData(const GameData& data) { return JSONHelper::SerializeJSON(data); }

std::optional<GameData> ReadGameData(std::string_view text) { return JSONHelper::TryDeSerializeJSON<GameData>(text); }

}  // namespace Poker::Core
