// Everything that happens at a table, as the screens hear of it. GameManager raises these and offers them under its own
// name (`GameManager::onSetTurn`). A `playerId` is a seat 0..5 unless said otherwise, and cards exist.
//
// A handler may leave the table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/TableRecords.h"
#include "foundation/GameModes.h"
#include "platform/runtime/Event.h"
#include "table/GameRecords.h"
#include "table/PlayerDetail.h"

namespace Poker {

struct TableEvents {
  // ---- Getting to a table

  // A table is about to be set up.
  static inline Event<> onInitTable;
  // success; the failure's text, or on success the room code (nothing for a random table)
  static inline Event<bool, const std::string&> onJoinedOnlineGame;
  static inline Event<bool, const std::string&> onCreatedPrivateRoom;
  static inline Event<bool, const std::string&> onJoinedPrivateRoom;
  // playerId, playerName, avatarIndex: the local player, shown before the server has given out a seat
  static inline Event<int, const std::string&, int> onSitAtTheTable;
  // the number of players present
  static inline Event<int> onCanStartPrivateGame;
  static inline Event<> onCantStartAPrivateGameAnymore;
  // Online, before every hand.
  static inline Event<const std::vector<Core::PlayerDetail>&, RuleMode> onStartGame;
  // The table as it stands, for a client that joins late or comes back.
  static inline Event<const Core::GameData&> onFetchedGameData;

  // ---- Seats

  static inline Event<const SeatAssignment&> onAssignedSeat;
  // true while the local client only watches
  static inline Event<bool> isViewerMode;
  // playerId, its place on screen
  static inline Event<int, int> onLeftTableCompletely;
  // playerId, canAddFunds
  static inline Event<int, bool> onOutOfFunds;
  // playerId, amount, oldHandAmount, newHandAmount, isActive
  static inline Event<int, int, int, int, bool> onAddFunds;
  // playerId, the stack to show
  static inline Event<int, int> onUpdatePlayerCoins;

  // ---- A hand

  // playerId
  static inline Event<int> onAssignedDealer;
  static inline Event<const PlacedBet&> onAssignedSmallBlind;
  static inline Event<const PlacedBet&> onAssignedBigBlind;
  // playerId, cardId, the hand code of the hole cards so far
  static inline Event<int, int, int> onAddToHand;
  static inline Event<const OfferedTurn&> onSetTurn;
  // playerId, seconds left
  static inline Event<int, std::uint8_t> onTimeTicked;
  // playerId
  static inline Event<int> onPlayerTimedOut;
  static inline Event<int> onChecked;
  static inline Event<int> onFold;
  static inline Event<const PlacedBet&> onCall;
  static inline Event<const PlacedBet&> onRaised;
  static inline Event<const PlacedBet&> onAllIn;
  // playerId, onTimeout
  static inline Event<int, bool> onTurnEnded;
  // the open pot before and after; the closed pots, if there are any
  static inline Event<int, int, const std::vector<Core::Pot>&> onFinishedRound;
  // cardId, or -1 for a card that is shown already; the seats' hands, with the last card of a street
  static inline Event<int, const Core::BestPossibleHands&> onOpenCommunityCard;
  // playerId, amount, oldHandAmount, newHandAmount, the hand code as text: once a winner, with all its pots summed
  static inline Event<int, int, int, int, const std::string&> onDeclareWinner;
  // showAddFunds, amountToBeAdded, hasEnoughFundsInWallet
  static inline Event<bool, int, bool> onGameOver;
  // seconds left
  static inline Event<int> onNewGameCountdownTicked;
  static inline Event<> onNewGame;

  // ---- The end of a table

  // playerId or -1, isOnlyPlayer, the entrants of a Sit-and-Go
  static inline Event<int, bool, int> onWonTable;
  static inline Event<> onSitAndGoRestributionofFunds;
  // false with the prizes on offer at the start, true with those won at the end
  static inline Event<bool, const PrizeTable&> onSitAndGoComplete;
  // seconds until the table server shuts down
  static inline Event<int> onShutdownTimerTicked;

  // ---- Hi-Lo

  // cardId
  static inline Event<int> onOpenedHiLoCard;
  // whether the guess was right
  static inline Event<bool> onHiLoResult;
  static inline Event<> onFinishedHiLo;

  // ---- Around the table

  // playerId (6 for a viewer), message
  static inline Event<int, const std::string&> onReceivedTextChat;
  // true when the app goes to the background, false a second after it is back
  static inline Event<bool> onToggleBlankScreen;
};

}  // namespace Poker
