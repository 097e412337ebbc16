#include "table/GameJson.h"

#include <fmt/compile.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iterator>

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

// Written at the end of every betting round that has a pot, so it skips building a JSON tree.
std::string WritePots(const PotsHolder& pots) {
  constexpr std::size_t kPotSize = 56;
  constexpr std::size_t kSeatSize = 12;
  std::size_t size = 12;
  for (const Pot& pot : pots.pots) size += kPotSize + kSeatSize * pot.eligibilePlayerIds.size();
  std::string text = R"({"pots":[)";
  text.reserve(size);
  auto out = std::back_inserter(text);
  const char* separator = "";
  for (const auto& [id, seatIds, amount] : pots.pots) {
    fmt::format_to(out, FMT_COMPILE(R"({}{{"id":{},"eligibilePlayerIds":[{}],"amount":{}}})"), separator, id,
                   fmt::join(seatIds, ","), amount);
    separator = ",";
  }
  return text += "]}";
}

std::optional<PotsHolder> ReadPots(std::string_view text) { return JSONHelper::TryDeSerializeJSON<PotsHolder>(text); }

// Written three times a hand and made only of numbers, so it skips building a JSON tree.
std::string WriteBestHands(const BestPossibleHands& hands) {
  constexpr std::size_t kEntrySize = 32;
  std::string text = R"({"handTypes":[)";
  text.reserve(text.size() + kEntrySize * hands.handTypes.size() + 2);
  const char* separator = "";
  for (const auto& [seatId, handType] : hands.handTypes) {
    fmt::format_to(std::back_inserter(text), FMT_COMPILE(R"({}{{"seatId":{},"handType":{}}})"), separator, seatId,
                   handType);
    separator = ",";
  }
  return text += "]}";
}

std::optional<BestPossibleHands> ReadBestHands(std::string_view text) {
  return JSONHelper::TryDeSerializeJSON<BestPossibleHands>(text);
}

// Unlike the other texts, this one has a space after each colon.
std::string WriteFinalStacks(std::span<const FinalStack> stacks) {
  std::string text = R"({"Data": [)";
  const char* separator = "";
  for (const auto& [seatId, handAmount] : stacks) {
    text += fmt::format(FMT_COMPILE(R"({}{{"seatId": {},"handAmount": {}}})"), separator, seatId, handAmount);
    separator = ",";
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
