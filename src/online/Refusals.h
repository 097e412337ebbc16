// Why a table server turns a client away. The texts travel as they are, and most are shown to the player.
#pragma once

namespace Poker::Refusals {

inline constexpr const char* kNotEnoughCoins = "Not enough Coins for buy in.";
inline constexpr const char* kGameAlreadyBegan = "Game has already began.";
inline constexpr const char* kRoomIsFull = "Room is full.";
inline constexpr const char* kCannotReconnect = "Can no longer reconnect.";
inline constexpr const char* kWrongRoomCode = "The room code is wrong.";
inline constexpr const char* kUnplayableRequest = "This table cannot be played.";
inline constexpr const char* kConnectedElsewhere = "You have joined this table from somewhere else.";

}  // namespace Poker::Refusals
