/*
 * Makes a changed copy of an input, choosing the way by its format. JSON is parsed, edited at a
 * few nodes and written out again. A conversation is decoded into lines that are edited, copied or
 * dropped, and a line's packet is decoded in turn, down to the encoded values inside it; JSON
 * found there goes back through the JSON path. Where a text or a packet can't be decoded, and now
 * and then where it can, the engine's plain byte change takes over. The choices made here draw on
 * the one generator that the seed sets up.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <climits>

#include "flow/SeatList.h"
#include "foundation/JSONHelper.h"
#include "fuzz/Conversation.h"
#include "platform/net/Messages.h"

namespace Poker::Fuzzing {
namespace {

// Encoded byte strings carry their length in this many bytes just before the content.
constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);
constexpr std::size_t kRowNumbers = 8;
// The edit loops count from a draw below the limit down to zero, so a conversation gets 1 to 12
// edits and a text 1 to 3.
constexpr int kMostEditsOfAConversation = 12;
constexpr int kMostEditsOfAText = 3;
// Beyond the highest object id, member index, event code and actor in use.
constexpr int kSmallNumbers = 36;

// INT_MIN has no positive counterpart in an int, so it brings out code that negates or takes the
// absolute value of a number unchecked.
constexpr std::array kEdges{INT_MIN, INT_MIN + 1, -2, -1, 51, 52, 255, 10'000'000, 107'374'182, INT_MAX - 1, INT_MAX};
// Every entry has to be valid JSON, since MutateJson parses it. The raw strings leave the
// backslashes for that parser.
constexpr std::array kOddValues{"null",
                                "true",
                                "false",
                                "[]",
                                "{}",
                                "0.5",
                                "1e300",
                                "4294967296",
                                "18446744073709551615",
                                R"("")",
                                R"("<b><color=#f00>{}\n\u0000\ud83c\udca1")"};

// Collects the node itself and everything below it. The pointers hold only until the document
// changes, which is why MutateJson gathers them anew before each edit.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
  nodes.push_back(&node);
  if (!node.is_structured()) return;
  for (Json& child : node) CollectNodes(child, nodes);
}

bool HasRecord(const Conversation::Line& line) { return !FindJson(line.packet).empty(); }

bool IsCall(const Conversation::Line& line) {
  const auto message = Net::Decode(line.packet);
  return message && std::holds_alternative<Net::Messages::Call>(*message);
}

}  // namespace

// Looks for a brace whose preceding four bytes read as a length that fits the rest. With a length
// of 2 followed by {}, it stops at offset 4 and returns two bytes. The content itself is not
// parsed, and the view points into the argument, so it is void once that changes.
ByteView FindJson(ByteView values) {
  for (std::size_t at = kLengthBytes; at < values.size(); ++at) {
    std::uint32_t length = 0;
    if (values[at] != '{' || !Net::Reader(values.subspan(at - kLengthBytes)).Read(length)) continue;
    if (length > 0 && length <= values.size() - at) return values.subspan(at, length);
  }
  return {};
}

Bytes Mutator::Mutate(FuzzTarget::Format format, Bytes input) {
  return format == FuzzTarget::Format::Json ? MutateJson(std::move(input)) : MutateConversation(input);
}

// Half the draws are edges, a sixth lie from 0 to 35 and a third from 0 to 7.
int Mutator::EdgyNumber() {
  if (OneIn(2)) return kEdges[Below(kEdges.size())];
  return _random.Next(OneIn(3) ? kSmallNumbers : 8);
}

int Mutator::PlausibleNumber() { return OneIn(6) ? INT_MAX : _random.Next(kSeatsAtTable); }

Bytes Mutator::MutateJson(Bytes text) {
  std::optional<Json> root = JSONHelper::TryDeSerializeJSON<Json>(TextOf(text));
  if (!root || OneIn(5)) return _scramble(std::move(text));
  for (int edits = _random.Next(kMostEditsOfAText); edits >= 0; --edits) {
    std::vector<Json*> nodes;
    CollectNodes(*root, nodes);
    Json& node = *nodes[Below(nodes.size())];
    if (OneIn(8)) {
      node = JSONHelper::Parse(kOddValues[Below(kOddValues.size())]);
    } else if (node.is_boolean()) {
      node = !node.get<bool>();
    } else if (node.is_string()) {
      node = TextOf(_scramble(BytesOf(node.get<std::string>())));
    } else if (node.is_array() && !node.empty()) {
      // The explicit copy matters: the array may move its elements while it grows, and a reference
      // to one of them would dangle.
      OneIn(2) ? node.erase(Below(node.size())) : node.push_back(Json(node[Below(node.size())]));
    } else if (node.is_array()) {
      node.push_back(EdgyNumber());
    } else if (!node.is_object()) {
      // Numbers and null end up here. An object is left alone, as its members are nodes that can
      // be drawn themselves.
      node = EdgyNumber();
    }
  }
  return BytesOf(JSONHelper::Write(*root));
}

Bytes Mutator::MutateConversation(const Bytes& input) {
  Conversation talk;
  // Drawing a line needs at least one to draw from, so an undecodable or empty conversation
  // becomes a single blank line.
  if (!Net::Reader(input).ReadAll(talk) || talk.lines.empty()) talk = {.lines = {{}}};
  std::vector<Conversation::Line>& lines = talk.lines;
  const auto anywhere = [&] { return lines.begin() + _random.Next(static_cast<int>(lines.size())); };
  if (OneIn(16)) talk.rule = static_cast<RuleMode>(_random.Next(static_cast<int>(RuleMode::HiLo)));

  for (int edits = _random.Next(kMostEditsOfAConversation); edits >= 0 && !lines.empty(); --edits) {
    // The search below runs forward from here and ends on the last line when nothing matches. Of
    // ten lines with a start at index 6, it tests 6, 7 and 8 and otherwise takes 9, so the
    // iterator can be dereferenced.
    auto line = anywhere();
    // Most packets only set a variable, and most code is behind the others.
    if (!OneIn(4)) line = std::find_if(line, lines.end() - 1, OneIn(3) ? &HasRecord : &IsCall);
    if (OneIn(4)) {
      // Copied by value first, because the insertion may move the lines and leave the old iterator
      // dangling.
      const Conversation::Line copy = *line;
      line = lines.insert(anywhere(), copy);
      // Half of the copies stay as they are, which repeats a packet at another place; the rest are
      // edited further.
      if (OneIn(2)) continue;
    }
    if (OneIn(6)) {
      line->actor = static_cast<std::uint8_t>(OneIn(2) ? _random.Next(4) : _random.Next(UINT8_MAX + 1));
    } else if (OneIn(8)) {
      line->ticksBefore = static_cast<std::uint8_t>(OneIn(2) ? 0 : _random());
    } else if (OneIn(8)) {
      // One time in eight this cuts off the whole tail. It may leave no lines, which the loop's
      // condition catches.
      lines.erase(line, OneIn(8) ? lines.end() : line + 1);
    } else {
      line->packet = MutatePacket(std::move(line->packet));
    }
  }
  return Net::Writer().Write(talk).Take();
}

Bytes Mutator::MutatePacket(Bytes packet) {
  std::optional<Net::Message> message = Net::Decode(packet);
  if (!message || OneIn(10)) return _scramble(std::move(packet));

  // The field's type decides at compile time what happens to it; a field that is neither bytes nor
  // an integer stays as it is.
  const auto mutateField = [this]<class Field>(Field& field) {
    if constexpr (std::same_as<Field, Bytes>) {
      if (!OneIn(4)) MutateValues(field);
    } else if constexpr (std::integral<Field>) {
      if (OneIn(6)) field = static_cast<Field>(_random.Next(OneIn(2) ? kSmallNumbers : 8));
    }
  };
  if (auto* hello = std::get_if<Net::Messages::Hello>(&*message)) {
    hello->payload = MutateJson(std::move(hello->payload));
  } else {
    // WireFields ties references to the members, so changing the tuple's fields changes the
    // message itself.
    std::visit([&](auto& body) { std::apply([&](auto&... fields) { (mutateField(fields), ...); }, WireFields(body)); },
               *message);
  }
  return Net::Encode(*message);
}

void Mutator::MutateValues(Bytes& values) {
  // Encodes the value and puts it in place of count bytes. The sizes may differ, and a count of
  // zero inserts.
  const auto replace = [&](std::size_t at, std::size_t count, const auto& value) {
    const Bytes encoded = Net::Writer().Write(value).Take();
    const auto first = values.begin() + static_cast<std::ptrdiff_t>(at);
    values.insert(values.erase(first, first + static_cast<std::ptrdiff_t>(count)), encoded.begin(), encoded.end());
  };
  if (const ByteView json = FindJson(values); !json.empty() && !OneIn(5)) {
    // The old length goes too, because the writer puts a new one before the changed text. The text
    // is copied into MutateJson before the bytes it came from are erased.
    const auto at = static_cast<std::size_t>(json.data() - values.data()) - kLengthBytes;
    replace(at, kLengthBytes + json.size(), MutateJson({json.begin(), json.end()}));
  } else if (values.size() > kRowNumbers * sizeof(int) && OneIn(2)) {
    // Perhaps an event row. Another event gets past the checks only with other values in several fields.
    replace(0, sizeof(int), _random.Next(kSmallNumbers));
    for (std::size_t i = 1; i < kRowNumbers; ++i) replace(i * sizeof(int), sizeof(int), PlausibleNumber());
  } else if (OneIn(10)) {
    values.clear();
  } else if (values.size() >= sizeof(int) && !OneIn(5)) {
    // Stays on whole int positions: ten bytes hold two, at offsets 0 and 4, and the last two bytes
    // are left alone.
    replace(Below(values.size() / sizeof(int)) * sizeof(int), sizeof(int), EdgyNumber());
  } else if (values.empty()) {
    replace(0, 0, EdgyNumber());
  } else {
    values = _scramble(std::move(values));
  }
}

}  // namespace Poker::Fuzzing
