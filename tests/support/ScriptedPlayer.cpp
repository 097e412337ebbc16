/*
 * Plays a client's part against a table server. The constructor installs factories for the session
 * and player objects and then connects; `Listen` hooks the session's calls so that they fill the
 * public lists. After each update `Act` runs: it waits for a session, joins once and from then on
 * lets `Play` answer the turn that `OnRow` noted.
 */
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/JSONHelper.h"
#include "online/GuestList.h"
#include "platform/runtime/FrameLoop.h"
#include "table/GameJson.h"

namespace Poker::Testing {

ScriptedPlayer::ScriptedPlayer(std::uint16_t port, PlayerScript script)
    : _script(std::move(script)), _eachFrame(FrameLoop::onAfterUpdate.Subscribe(this, &ScriptedPlayer::Act)) {
  // Both factories are in place before `StartClient`, so they are ready for the first objects the
  // server sends.
  network.replicaFactories[SessionContract::kTypeName] = [this] {
    auto session = std::make_unique<SessionContract>();
    Listen(*session);
    return session;
  };
  network.replicaFactories[Network::PlayerContract::kTypeName] = [this] {
    auto player = std::make_unique<Network::PlayerContract>();
    _players.emplace_back(player.get());
    return player;
  };
  // An empty `rawPayload` is still sent as it is; only an unset one falls back to `info`.
  const std::string payload = _script.rawPayload.value_or(JSONHelper::SerializeJSON(_script.info));
  network.connectionPayload.assign(payload.begin(), payload.end());
  // The secret is one byte repeated, so players with the same `device` share a secret and those
  // with different ones do not.
  network.connectionSecret.assign(GuestList::kSecretBytes, _script.device);
  network.endpoint.port = port;
  EXPECT_TRUE(network.StartClient());
}

Network::PlayerContract* ScriptedPlayer::own() const {
  const auto found = std::ranges::find_if(_players, [](const auto& p) { return p && p->isLocalPlayer(); });
  return found == _players.end() ? nullptr : found->get();
}

Network::PlayerContract* ScriptedPlayer::PlayerOf(const std::string& playerId) const {
  const auto found =
      std::ranges::find_if(_players, [&](auto& p) { return p && p->playerId.value().str() == playerId; });
  return found == _players.end() ? nullptr : found->get();
}

int ScriptedPlayer::Count(Core::GameEvent event) const {
  return static_cast<int>(std::ranges::count(rows, event, &Core::GameEventRow::eventType));
}

void ScriptedPlayer::Listen(SessionContract& session) {
  _session = &session;
  session.TriggerGameEventClientRpc.Handle([this](const Core::GameEventRow& row) { OnRow(row); });
  session.StartGameWithDataClientRpc.Handle(
      [this](const std::string& list, RuleMode) { seatLists.push_back(Core::ReadSeatList(list).value()); });
  session.SendDataToLatePlayerClientRpc.Handle([this](const LatePlayerData& late) { newcomers.push_back(late); });
  session.SendLatestGameDataClientRpc.Handle(
      [this](const std::string& data, const std::string&) { snapshots.push_back(Core::ReadGameData(data).value()); });
  session.SendPlayerLeftClientRpc.Handle([this](int seatId, const std::string& hostUserId, int remaining) {
    departures.push_back({seatId, hostUserId, remaining});
  });
  session.ToggleStartButtonClientRpc.Handle([this](const std::string& hostUserId, int) { host = hostUserId; });
  session.ReceiveTextChatClientRpc.Handle(
      [this](int from, const Net::Text512& text) { chat.push_back(std::to_string(from) + ":" + text.str()); });
  session.ReceivePresetChatClientRpc.Handle(
      [this](int from, int preset) { chat.push_back(std::to_string(from) + "#" + std::to_string(preset)); });
  session.OtherPlayerDidntConnectClientRpc.Handle([this] { wasToldNobodyCame = true; });
  session.SendServerShutdownClientRpc.Handle([this] { wasToldOfShutdown = true; });
}

void ScriptedPlayer::OnRow(const Core::GameEventRow& row) {
  rows.push_back(row);
  // `own()` is checked before `seat()`, which dereferences it.
  if (row.eventType == Core::GameEvent::SetTurn && own() != nullptr && row.playerId == seat()) turn = row;
  // The end of anyone's turn clears the note, not just the end of its own.
  if (row.eventType == Core::GameEvent::EndTurn) turn.reset();
}

void ScriptedPlayer::Act() {
  if (!_session) return;
  if (_hasJoined) return Play();

  // The session already lists this account, so this is a return: in a started game it asks for the
  // old player under its new client id, otherwise it reports a failure.
  if (session().players.Contains(Net::Text64(account()))) {
    if (session().gameStarted.value()) {
      session().RequestOwnershipServerRpc(account(), network.localClientId());
    } else {
      session().InformServerAboutFailureServerRpc(account());
    }
  } else if (own() != nullptr) {
    own()->isReadyForGame.Set(_script.getsReady);
    if (_script.announces) own()->playerId.Set(Net::Text64(account()));
    if (_script.registers) Register();
  } else {
    // Neither listed nor given a player object yet, so `_hasJoined` stays false and the next frame
    // tries again.
    return;
  }
  _hasJoined = true;
}

void ScriptedPlayer::Register() {
  session().JoinedServerSuccessfullyServerRpc({Net::Text64(account()), network.localClientId(), "Name of " + account(),
                                               1, _script.seatWish, _script.sessionId});
}

void ScriptedPlayer::Play() {
  if (!turn || style == Style::Idle || own() == nullptr) return;
  if (style == Style::Folding) {
    own()->OnFoldedServerRpc();
  } else if (style == Style::Passive && turn->canCheck) {
    own()->OnCheckServerRpc();
  } else if (style == Style::Passive && turn->canCall) {
    own()->OnCalledServerRpc();
  } else {
    // Reached by `AllIn`, and by `Passive` when it can neither check nor call.
    own()->OnAllInServerRpc();
  }
  // One `SetTurn` row allows one move. Without this the next frames would send it again until
  // `EndTurn` arrives.
  turn.reset();
}

}  // namespace Poker::Testing
