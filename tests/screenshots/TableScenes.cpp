/*
 * Takes pictures of the table screen. Most scenes sit down at an offline game and play it until a
 * wanted moment, with a simple way of acting such as checking, folding or shoving. Others call the
 * screen's handlers directly with made-up data, for states that play would reach rarely or not at
 * all. The waits before a picture choose the moment of an animation or let it end.
 */
#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "platform/ui/ScrollView.h"
#include "screens/shell/PokerUIElementsController.h"
#include "support/TableTest.h"

namespace Poker::Testing {
namespace {

class TableScenes : public TableTest {
 protected:
  void Save(const std::string& name) { app.Save("table-" + name); }

  // Checks or calls until it is the local player's turn with at least this many cards on the
  // board. Three therefore means the flop or later, four the turn or later, and zero the first
  // turn that comes.
  void PlayToMyTurn(std::size_t boardCards) {
    PlayUntil([&] { return IsMyTurn() && CardsIn("communityCards").size() >= boardCards; }, [this] { CheckOrCall(); });
    Advance(kSettleTime);
  }

  // Offline stacks never grow this large, so the table is drawn from a snapshot: the most that it ever has to hold.
  void DrawCrowdedTable() {
    SitDown(RuleMode::Omaha);
    GameManager::instance->StopTheCheck();
    // Seat 0 is to act and has bet 100000 of the 120000 bid, so 20000 is left to call.
    Core::GameData data{.cCards = {8, 24, 51, 35, 3},
                        .currentBid = 120000,
                        .potAmount = 240000,
                        .dealerId = 1,
                        .smallBlindId = 2,
                        .bigBlindId = 3,
                        .currentPlayerId = 0,
                        .canCall = true,
                        .canRaise = true,
                        .maxHandRaise = 888888,
                        .minHandRaise = 240000,
                        .gameplayState = Core::GameplayState::OngoingGame,
                        .potsHolder = {{{.amount = 360000}, {.amount = 125000}, {.amount = 48000}, {.amount = 9500}}}};
    for (int seat = 0; const char* name : {"Marianne", "Wolfgang", "Mohammed", "Beatrice", "Jo", "Maximilian"}) {
      data.playerStates.push_back({.playerName = name,
                                   .avatarIndex = 11 - 2 * seat,
                                   .seatId = seat,
                                   .handAmount = 788888,
                                   .betAmount = seat == 0 ? 100000 : 120000,
                                   .cardsInHand = {seat + 9, seat + 18, seat + 29, seat + 45},
                                   .handRank = 2 + seat % 2 * 4,
                                   .isActive = true,
                                   .lastAction = static_cast<GameUtils::ActionStates>(seat % 2 * 2)});
      ++seat;
    }
    // The snapshot goes straight to the screen, so the figures need not come from a hand that was
    // played.
    screen().OnFetchedGameData(data);
    Advance(kSettleTime);
  }
};

TEST_F(TableScenes, HoldEm) {
  SitDown(RuleMode::TexasHoldEm);
  // Short enough to catch the cards while they are being dealt.
  Advance(6.4s);
  Save("deal");
  PlayToMyTurn(3);
  Save("holdem");
  ui.Tap("RaiseButton");
  auto& slider = ui.Get<UI::Slider>("RaiseSlider");
  // Two thirds of the slider's own maximum, so the raise follows whatever range the hand allows.
  ui.Slide(slider, slider.highValue() * 2 / 3);
  Advance(200ms);
  Save("raise");
  ui.Tap("ConfirmRaiseButton");
  Advance(2.5s);
  Save("waiting");
  ui.Tap("GamePlayScreen/BackButton");
  Advance(200ms);
  Save("pause");
}

TEST_F(TableScenes, Omaha) {
  SitDown(RuleMode::Omaha);
  PlayToMyTurn(4);
  Save("omaha");
  Fold();
  Advance(kSettleTime);
  Save("folded");
}

TEST_F(TableScenes, AllInOrFold) {
  SitDown(RuleMode::FoldOrAllIn);
  PlayToMyTurn(0);
  Save("all-in-or-fold");
}

TEST_F(TableScenes, SitAndGo) {
  SitDown(RuleMode::SitAndGo);
  // The prizes are shown on sitting down, so they are pictured before any play.
  Save("sit-and-go-prizes");
  PlayToMyTurn(0);
  Save("sit-and-go");
  // Shoving at each turn brings the tournament to its end sooner.
  PlayUntil([this] { return ui.IsShown("SitAndGoRewardPanelContinueButton"); }, [this] { Shove(); }, 24h);
  Advance(5s);
  Save("sit-and-go-result");
}

TEST_F(TableScenes, ShowdownWithSidePots) {
  PlayerPreference::setCoins(100000);
  SitDown(RuleMode::TexasHoldEm);
  bool paidOut = false;
  // Notes at each declared win whether the side pot text names "Pot 1", which is the sign that the
  // pot was split. The subscription is held in a variable so that it lasts through the loop.
  const Subscription onWin = GameManager::onDeclareWinner.Subscribe(
      [&](const auto&...) { paidOut = ui.TextOf("SidePotText").find("Pot 1") != std::string::npos; });
  for (int hand = 0; hand < 50 && !paidOut; ++hand) {
    // Returns when a hand is over as well as on a side pot, so that a player who has lost all
    // chips can buy in again before the next hand. The loop gives up after 50 hands.
    PlayUntil([&] { return paidOut || handsPlayed > hand; }, [this] { Shove(); });
    if (ui.IsShown("AddCoins")) ui.Tap("AddCoins");
  }
  // The three waits add up: the pictures are taken 1.8, 2.5 and 3.3 seconds after play stops.
  Advance(1.8s);
  Save("showdown");
  Advance(0.7s);
  Save("showdown-payout");
  Advance(0.8s);
  Save("showdown-win");
}

// Chips that nobody could win fly back to a seat that folded, whose cards stay hidden.
TEST_F(TableScenes, HandBackToAFoldedSeat) {
  SitDown(RuleMode::TexasHoldEm);
  int folded = Core::kNoSeat;
  PlayUntil(
      [&] {
        for (const Core::Player& seat : game().players()) {
          // Seat 0 is left out because it is the local player. If several seats have folded, the
          // last one in the list is taken.
          if (seat.seatId() != 0 && seat.hasFolded()) folded = seat.seatId();
        }
        return folded != Core::kNoSeat;
      },
      [this] { CheckOrCall(); });
  Advance(kSettleTime);
  // The hand is ended by force, since the win below is announced to the screen and not reached by
  // play.
  game().SetGameState(Core::GameplayState::PostGame);
  const int stack = game().GetPlayer(folded)->handAmount();
  // The arguments have to agree: a stack of 960 would be shown winning 40 and ending at 1000.
  screen().OnDeclareWinner(folded, 40, stack, stack + 40, {});
  Advance(2.2s);
  Save("hand-back");
}

TEST_F(TableScenes, Rebuy) {
  SitDown(RuleMode::TexasHoldEm);
  // Folding hand after hand lets the blinds eat up the stack until the offer of coins appears.
  PlayUntil([this] { return ui.IsShown("AddCoins"); }, [this] { Fold(); }, 1h);
  Advance(2.5s);
  Save("rebuy");
}

TEST_F(TableScenes, Crowded) {
  DrawCrowdedTable();
  Save("crowded");
  // Clears the round and hides the local player's controls before the wins are shown.
  screen().OnFinishRoundCleanup();
  screen().ToggleLocalPlayerControls(false);
  Advance(kSettleTime);
  // Seats win at the same moment, each going from 788888 by 130000 to 918888.
  for (int seat = 0; seat < kSeats; ++seat) screen().OnDeclareWinner(seat, 130000, 788888, 918888, {});
  Advance(200ms);
  Save("crowded-showdown");
}

TEST_F(TableScenes, PrivateRoomBeforeTheStart) {
  SitDown(RuleMode::TexasHoldEm);
  GameManager::instance->StopTheCheck();
  // Empties the seats that SitDown filled, so that only the two players placed below are at the
  // table.
  screen().ResetPlayers();
  screen().OnSitAtTheTable(0, "Marianne", 7);
  screen().OnAssignedSeat({.playerId = 1, .playerName = "Otis", .avatarId = 4, .handAmount = 1000});
  screen().ShowToggleRoomCodeInScreen(true, "4821");
  screen().ShowStartPrivatGameButton();
  Advance(kSettleTime);
  Save("private-room");
  // The start button is taken away before the view changes to that of a spectator.
  screen().HideStartPrivateGameButton();
  screen().OnViewerMode(true);
  Advance(kSettleTime);
  Save("spectating");
}

TEST_F(TableScenes, Chat) {
  SitDown(RuleMode::TexasHoldEm);
  Facade::pokerUIElementsController()->ToggleChatScreen(true);
  GameManager::instance->OnReceivedPresetChat(2, 0);
  // Seat 0 is the local player, so the chat shows both own and foreign messages, one of them long.
  GameManager::instance->OnReceivedTextChat(0, "Good evening! Go easy on me, this is my first night at these stakes.");
  GameManager::instance->OnReceivedTextChat(4, "That is what they all say.");
  Advance(kSettleTime);
  // Typed but not sent, so that the picture shows a filled text field.
  ui.Type("ChatScreen/TextField", "We shall see");
  Save("chat");
  ui.Tap("OpenPresetChats");
  Advance(200ms);
  Save("chat-presets");
}

TEST_F(TableScenes, Rules) {
  Facade::pokerUIElementsController()->ShowGameRules();
  Advance(200ms);
  app.Save("rules");
  auto& text = ui.Get<UI::ScrollView>("TextPanel");
  // The end of the text is known only once the rules are open and laid out, so the offset is read
  // here.
  text.setScrollOffset(text.maxScrollOffset());
  app.Save("rules-end");
}

}  // namespace
}  // namespace Poker::Testing
