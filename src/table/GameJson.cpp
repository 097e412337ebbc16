#include "table/GameJson.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <limits>
#include <string_view>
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

// Writes a text into room made for it beforehand, so that no piece checks for room or grows the string: the pots, best
// hands and final stacks are written several times a hand.
class TextWriter {
 public:
  // The room that a whole number of the records takes at most.
  static constexpr std::size_t kNumberRoom = std::numeric_limits<int>::digits10 + 2;

  explicit TextWriter(std::size_t room) : _text(room, '\0'), _end(_text.data()) {}

  TextWriter& operator<<(std::string_view piece) {
    _end = std::copy(piece.begin(), piece.end(), _end);
    return *this;
  }
  TextWriter& operator<<(char character) {
    *_end++ = character;
    return *this;
  }
  // As the JSON library writes it.
  TextWriter& operator<<(int number) {
    _end = std::to_chars(_end, _end + kNumberRoom, number).ptr;
    return *this;
  }

  std::string Take() && {
    _text.resize(static_cast<std::size_t>(_end - _text.data()));
    return std::move(_text);
  }

 private:
  std::string _text;
  char* _end;
};

// The room of `pieces`: each string as it is, and each number at its longest.
constexpr std::size_t RoomOf(std::same_as<std::string_view> auto... pieces) {
  return (pieces.size() + ...) + TextWriter::kNumberRoom * sizeof...(pieces);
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

namespace {

// Written at the end of every betting round with a pot, so it skips building a JSON tree. The pots that `keep` turns
// down are left out.
std::string WritePotsWhere(std::span<const Pot> pots, bool (*keep)(const Pot&)) {
  constexpr std::string_view kHead = R"({"pots":[)";
  constexpr std::string_view kId = R"({"id":)";
  constexpr std::string_view kSeats = R"(,"eligibilePlayerIds":[)";
  constexpr std::string_view kAmount = R"(],"amount":)";
  std::size_t room = RoomOf(kHead) + 2;
  for (const Pot& pot : pots) {
    room += RoomOf(kId, kSeats, kAmount) + 2 + (1 + TextWriter::kNumberRoom) * pot.eligibilePlayerIds.size();
  }
  TextWriter text(room);
  text << kHead;
  std::string_view separator;
  for (const Pot& pot : pots) {
    if (!keep(pot)) continue;
    const auto& [id, seatIds, amount] = pot;
    text << std::exchange(separator, ",") << kId << id << kSeats;
    std::string_view seatSeparator;
    for (const int seatId : seatIds) text << std::exchange(seatSeparator, ",") << seatId;
    text << kAmount << amount << '}';
  }
  text << "]}";
  return std::move(text).Take();
}

}  // namespace

std::string WritePots(const PotsHolder& pots) {
  return WritePotsWhere(pots.pots, [](const Pot&) { return true; });
}

std::string WritePotsInPlay(std::span<const Pot> pots) {
  return WritePotsWhere(pots, [](const Pot& pot) { return pot.amount != 0; });
}

std::optional<PotsHolder> ReadPots(std::string_view text) { return JSONHelper::TryDeSerializeJSON<PotsHolder>(text); }

// Written three times a hand and made only of numbers, so it skips building a JSON tree.
std::string WriteBestHands(const BestPossibleHands& hands) {
  constexpr std::string_view kHead = R"({"handTypes":[)";
  constexpr std::string_view kSeat = R"({"seatId":)";
  constexpr std::string_view kHandType = R"(,"handType":)";
  TextWriter text(RoomOf(kHead) + 2 + (RoomOf(kSeat, kHandType) + 2) * hands.handTypes.size());
  text << kHead;
  std::string_view separator;
  for (const auto& [seatId, handType] : hands.handTypes) {
    text << std::exchange(separator, ",") << kSeat << seatId << kHandType << handType << '}';
  }
  text << "]}";
  return std::move(text).Take();
}

std::optional<BestPossibleHands> ReadBestHands(std::string_view text) {
  return JSONHelper::TryDeSerializeJSON<BestPossibleHands>(text);
}

// Unlike the other texts, this one has a space after each colon.
std::string WriteFinalStacks(std::span<const FinalStack> stacks) {
  constexpr std::string_view kHead = R"({"Data": [)";
  constexpr std::string_view kSeat = R"({"seatId": )";
  constexpr std::string_view kHandAmount = R"(,"handAmount": )";
  TextWriter text(RoomOf(kHead) + 2 + (RoomOf(kSeat, kHandAmount) + 2) * stacks.size());
  text << kHead;
  std::string_view separator;
  for (const auto& [seatId, handAmount] : stacks) {
    text << std::exchange(separator, ",") << kSeat << seatId << kHandAmount << handAmount << '}';
  }
  text << "]}";
  return std::move(text).Take();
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
