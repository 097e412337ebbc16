/*
 * Turns a Message into packet bytes and back, with the variant's index in the first byte telling
 * DecodeBody which type to read the rest as.
 */
#include "platform/net/Messages.h"

namespace Poker::Net {
namespace {

template <std::size_t Kind = 0>
std::optional<Message> DecodeBody(std::size_t kind, Reader& reader) {
  // The recursion compares index 0, 1, 2 and so on: kind 3 stops at KeepAlive, kind 9 runs past
  // the last type and gives nothing.
  if constexpr (Kind == std::variant_size_v<Message>) {
    return std::nullopt;
  } else {
    if (kind != Kind) return DecodeBody<Kind + 1>(kind, reader);
    std::variant_alternative_t<Kind, Message> body;
    if (!reader.ReadAll(body)) return std::nullopt;
    return body;
  }
}

}  // namespace

Bytes Encode(const Message& message) {
  const auto kind = static_cast<std::uint8_t>(message.index());
  return std::visit([kind](const auto& body) { return Writer().Write(kind, body).Take(); }, message);
}

std::optional<Message> Decode(ByteView packet) {
  Reader reader(packet);
  std::uint8_t kind = 0;
  if (!reader.Read(kind)) return std::nullopt;
  return DecodeBody(kind, reader);
}

}  // namespace Poker::Net
