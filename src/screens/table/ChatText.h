// What becomes of a chat message between the keyboard and the screen.
#pragma once

#include <string>
#include <string_view>

namespace Poker::ChatText {

// What is sent for a typed text: trimmed, ASCII only, offensive words starred, at most 100 characters. Empty when
// nothing is left to send.
std::string Clean(std::string_view typed);

// One line of the conversation, as rich text. Tags in the name or the message show literally.
std::string Line(std::string_view name, std::string_view message);

}  // namespace Poker::ChatText
