/*
 * Finds a table server for the player, or has one deployed, and then connects the client to it. A
 * search lists the deployments, takes the first ready one that fits, else polls those still
 * starting, and deploys a new server only for a random table when none is starting. Connect is the
 * common end of these paths: it resolves the host, opens the hosting session and starts the
 * client. onFound tells whether there is a table to show, onConnected how the connection went.
 * Disconnect cancels whatever is under way, and GameUtils::tableRule carries the stakes that are
 * compared and checked against the player's coins.
 */
#include "online/hosting/HalvernMatchmaker.h"

#include "flow/AppShell.h"
#include "foundation/GameUtils.h"
#include "foundation/MainThreadDispatcher.h"
#include "foundation/PlayerPreference.h"
#include "online/NetworkController.h"
#include "online/hosting/Deployment.h"
#include "online/hosting/EdgegapServerManager.h"
#include "online/hosting/HostingApi.h"
#include "platform/net/Dns.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

using Table = EdgegapServerManager::Table;

constexpr const char* kAnyRandomTable = "online";
constexpr int kSeatLimit = 6;
constexpr int kSitAndGoSeatLimit = 2;
// With a second after each pass, a wait lasts at least 30 seconds, plus the time the status
// requests take.
constexpr int kPasses = 30;
constexpr Seconds kTimeBetweenPasses = 1s;

template <class Callback>
Callback OrNothing(Callback callback) {
  // The generic lambda fits both callback types, so the code below can call onFound and
  // onConnected without testing them.
  return callback ? std::move(callback) : Callback([](auto&&...) {});
}

// A code also finds the random table that has those digits.
bool IsSameRoomCode(const Table& table, const std::string& roomCode) {
  Log::Info("tagValue: {} roomCode {}", table.ToString(), roomCode);
  // A random search passes "online", which matches every random table. A private search for "3907"
  // matches the room "3907" and also the table "online@3907".
  return table.roomCode == roomCode || (table.roomCode == kAnyRandomTable && table.onlineRoomCode == roomCode);
}

bool IsSameOnlineRoom(const Table& table) {
  return table.smallBlind == GameUtils::tableRule.smallBlind && table.ruleMode == GameUtils::tableRule.selectedRuleMode;
}

bool CanJoin(const Deployment& server, const std::string& roomCode) {
  // The order matters: `table` is tested before it is dereferenced. A server without a usable link
  // is passed over, and the seat count must be below the limit, so with six seats a server with 5
  // sockets can be joined and one with 6 cannot.
  return server.status == Deployment::Status::Ready && server.table && IsSameRoomCode(*server.table, roomCode) &&
         Link::Parse(server.link) && server.socketsUsage < (GameUtils::IsSitAndGo() ? kSitAndGoSeatLimit : kSeatLimit);
}

const char* StatusName(Deployment::Status status) {
  if (status == Deployment::Status::Ready) return "Status.READY";
  if (status == Deployment::Status::Deploying) return "Status.DEPLOYING";
  return status == Deployment::Status::Error ? "Status.ERROR" : "other";
}

TableRule GetRoomProperties(const Table& table) {
  // For the tag "4821#50#1" the buy-in is 20 * 50 = 1000. FromTag limits the small blind so that
  // this product fits an int.
  return {table.ruleMode, kSmallBlindsPerBuyIn * table.smallBlind, table.smallBlind};
}

// Tells a player who cannot pay the buy-in so, and leads back to the menu.
bool CheckCoins() {
  // Read from the shared rule, so tableRule has to hold the stakes of the table in question before
  // this is called.
  const int buyIn = GameUtils::tableRule.buyIn;
  if (PlayerPreference::coins() >= buyIn) return true;
  DialogBox::HideLoadingScreenWithoutCallback();
  DialogBox::ShowDialogBox("Alert", fmt::format("Not enough coins to enter the table. Minimum buy-in is {}.", buyIn),
                           "OK", false, [](bool, bool) { NetworkController::instance->shell().OnLeaveGame(true); });
  return false;
}

// Empty when the request is refused. The awaiting coroutine ends when no answer comes.
Async<std::optional<Deployment>> CheckDeploymentStatusDetailsAsync(const std::string& requestId) {
  // The lambda's copy and the value returned below share one result, which is how the callback
  // reaches the waiting coroutine.
  const Completion<std::optional<Deployment>> details;
  EdgegapServerManager::instance->CheckDeploymentStatus(requestId, [details](bool success, const std::string& body) {
    Log::Info("(success, currentStatus): success{}, currentStatus:{}", success, body);
    details.Resolve(success ? Deployment::FromStatusAnswer(body) : std::nullopt);
  });
  return details.async();
}

}  // namespace

std::optional<std::string> HalvernMatchmaker::DoNslookup(const std::string& hostName) {
  const std::vector<std::string> addresses = Net::ResolveHost(hostName);
  if (addresses.empty()) {
    Log::Error("Error performing DNS lookup: {}", hostName);
    return std::nullopt;
  }
  Log::Info("IP addresses for {}:", hostName);
  for (const std::string& address : addresses) Log::Info("{}", address);
  return addresses.front();
}

void HalvernMatchmaker::OnCreate() { sceneObject().KeepAcrossScenes(); }

void HalvernMatchmaker::JoinOnlineRandom(int smallBlind, RuleMode ruleMode, FoundCallback onJoinedOnlineRoom,
                                         ConnectedCallback onConnectedToServer) {
  Log::Info("Joining Online Random");
  FindOrCreateDeployment({.roomCode = kAnyRandomTable,
                          .smallBlind = smallBlind,
                          .ruleMode = ruleMode,
                          .onFound = OrNothing(std::move(onJoinedOnlineRoom)),
                          .onConnected = OrNothing(std::move(onConnectedToServer))});
}

void HalvernMatchmaker::JoinRoom(const std::string& roomCode, FoundCallback onJoinedRoom,
                                 ConnectedCallback onConnectedToServer) {
  Log::Info("Joining room: {}", roomCode);
  // The stakes and the rule are left out because the joiner does not know them; they are taken
  // from the tag of the server that is found.
  FindOrCreateDeployment({.isPrivate = true,
                          .roomCode = roomCode,
                          .onFound = OrNothing(std::move(onJoinedRoom)),
                          .onConnected = OrNothing(std::move(onConnectedToServer))});
}

// A new room never joins a server that exists, so there is nothing to look for.
void HalvernMatchmaker::CreateRoom(const std::string& roomCode, int smallBlind, RuleMode ruleMode,
                                   FoundCallback onCreatedRoom, ConnectedCallback onConnectedToServer) {
  CreateARoom({.isPrivate = true,
               .roomCode = roomCode,
               .smallBlind = smallBlind,
               .ruleMode = ruleMode,
               .onFound = OrNothing(std::move(onCreatedRoom)),
               .onConnected = OrNothing(std::move(onConnectedToServer))});
}

void HalvernMatchmaker::Disconnect() {
  // Taken out before the reset and called last. The cancelled search can no longer report its own
  // failure, so this does it, and a callback that starts a new search does not have that one
  // cancelled here.
  const FoundCallback onWaitCancelled = std::exchange(_onWaitCancelled, nullptr);
  _cancellationToken.Reset();
  if (onWaitCancelled) onWaitCancelled(false);
}

Task HalvernMatchmaker::FindOrCreateDeployment(Search search) {
  Log::Info("FindOrCreateDeployment");
  const auto answer = HostingApi::Send("GET", "/v1/deployments");
  const Net::HttpResponse response = co_await answer.Unless(_cancellationToken);
  const auto servers = response.succeeded() ? Deployment::FromListAnswer(response.body) : std::nullopt;
  // A refused request, a missing answer and an unreadable list all end the search here. An empty
  // list goes on, and leads to a new table for a random search.
  if (!servers) {
    Log::Error("FindOrCreateDeployment exception: HTTP {} {}", response.status, response.error);
    co_return search.onFound(false);
  }

  Log::Info("FindOrCreateDeployment output:{}", response.body);
  std::vector<std::string> deploying;
  for (const Deployment& server : *servers) {
    Log::Info("serverStats: {}", StatusName(server.status));
    if (CheckAndHandleReadyServer(search, server)) co_return;
    // Collected whatever their room or stakes; PollForDeployingServers compares the room once they
    // are ready. Deployments without a readable tag are left out.
    if (server.status == Deployment::Status::Deploying && server.table) deploying.push_back(server.requestId);
  }
  Log::Info("deployingServers.Count: {}", deploying.size());
  if (deploying.empty()) co_return HandleNoReadyOrDeployingServerFound(search);

  // Set only for the time of the wait, so that Disconnect can tell the caller that it was cut
  // short.
  _onWaitCancelled = search.onFound;
  const auto wait = PollForDeployingServers(search, std::move(deploying));
  const bool found = co_await wait;
  _onWaitCancelled = nullptr;
  // A wait without result counts as a failure, and no table is deployed in its place, not even for
  // a random search.
  if (!found) search.onFound(false);
}

// True means that the search is over, not that the player got a seat: it is also returned when the
// coins do not suffice, after CheckCoins has shown its dialog. False lets the caller's loop try
// the next server.
bool HalvernMatchmaker::CheckAndHandleReadyServer(const Search& search, const Deployment& server) {
  if (!CanJoin(server, search.roomCode)) return false;
  if (search.isPrivate) {
    Log::Info("Found Private HandleReadyServer");
    // Must come before CheckCoins, which reads the buy-in from tableRule.
    GameUtils::tableRule = GetRoomProperties(*server.table);
    if (!CheckCoins()) return true;
  } else {
    // A random table must match the chosen small blind and rule here. The polling for servers
    // still starting is less strict.
    if (!IsSameOnlineRoom(*server.table)) return false;
    Log::Info("Found Online HandleReadyServer");
  }
  HandleReadyServer(search, server);
  return true;
}

void HalvernMatchmaker::HandleNoReadyOrDeployingServerFound(const Search& search) {
  // A private code names a room that somebody else has created, so a search that finds none fails
  // instead of deploying one.
  if (!search.isPrivate) return CreateAOnlineRoom(search);
  Log::Info("Fails because of this!");
  search.onFound(false);
}

// Takes the first server to become ready, at a random table whatever its stakes and rule.
Async<bool> HalvernMatchmaker::PollForDeployingServers(Search search, std::vector<std::string> requestIds) {
  Log::Info("PollForDeployingServers: deployingServers.Count: {}; tag: {}", requestIds.size(), search.roomCode);
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const std::string& requestId : requestIds) {
      const auto details = CheckDeploymentStatusDetailsAsync(requestId);
      const std::optional<Deployment> server = co_await details.Unless(_cancellationToken);
      // A refused status request or a server that cannot be joined yet is skipped for this pass
      // and asked about again in the next.
      if (!server || !CanJoin(*server, search.roomCode)) continue;

      Log::Info("Found A Online Match");
      // Cleared before HandleReadyServer calls onFound(true), so that a caller who disconnects
      // inside that call does not also get onFound(false).
      _onWaitCancelled = nullptr;
      // A random table may differ from what the player chose, so the shared rule is brought in
      // line with it before the coins are checked.
      if (search.isPrivate || !IsSameOnlineRoom(*server->table))
        GameUtils::tableRule = GetRoomProperties(*server->table);
      if (CheckCoins()) HandleReadyServer(search, *server);
      // True even when CheckCoins refused, since otherwise FindOrCreateDeployment would report a
      // failure on top of the dialog.
      co_return true;
    }
    co_await Delay(kTimeBetweenPasses, _cancellationToken);
  }
  co_return false;
}

void HalvernMatchmaker::HandleReadyServer(const Search& search, const Deployment& server) {
  // Queued before the caller hears of it, so that a caller who leaves at that cancels it.
  Connect(server.requestId, server.link, server.tag, search.onConnected, [search] { search.onFound(false); });
  // onFound can come twice: true now, and false from the next frame if the host cannot be
  // resolved.
  search.onFound(true);
}

void HalvernMatchmaker::CreateARoom(const Search& search) {
  // Runs when the deployment is ready or has failed, long after the onFound(true) at the end of
  // this method, and calls onFound again with the real outcome. The search is captured as a copy
  // because the reference is gone by then. Guard ties the callback to the token that Disconnect
  // resets.
  const auto onDeployed = [this, search](bool success, const std::string& requestId, const std::string& link,
                                         const std::string&) {
    if (success) {
      Connect(requestId, link, search.roomCode, search.onConnected, [search] { search.onConnected(false, ""); });
    }
    search.onFound(success);
  };
  EdgegapServerManager::instance->CreateRoom(search.roomCode, search.smallBlind, search.ruleMode,
                                             _cancellationToken.Guard(onDeployed));
  search.onFound(true);
}

void HalvernMatchmaker::CreateAOnlineRoom(const Search& search) {
  const auto onDeployed = [this, search](bool success, const std::string& requestId, const std::string& link,
                                         const std::string& roomCode) {
    // Here a failed deployment and an unreachable host are both told through onConnected, and
    // onFound is called just once. The room text comes from the report, because the number after
    // "online@" was drawn by EdgegapServerManager.
    const auto fail = [search] { search.onConnected(false, ""); };
    success ? Connect(requestId, link, roomCode, search.onConnected, fail) : fail();
  };
  EdgegapServerManager::instance->CreateOnlineRoom(search.smallBlind, search.ruleMode,
                                                   _cancellationToken.Guard(onDeployed));
  search.onFound(true);
}

// In the next frame, because looking the host up blocks and the player should see the table first.
void HalvernMatchmaker::Connect(const std::string& requestId, const std::string& link, const std::string& roomText,
                                const ConnectedCallback& onConnected, const std::function<void()>& onUnreachable) {
  if (!MainThreadDispatcher::Exists()) return;
  // Captures copies, since the reference parameters do not last until the next frame. Guard ties
  // the queued call to the current token, so it is dropped when Disconnect comes first.
  const std::function<void()> connect = _cancellationToken.Guard([=] {
    const std::optional<Link> server = Link::Parse(link);
    Log::Info("ipaddress: {}", link);
    if (server) {
      Log::Info("data[0]: {}", server->host);
      Log::Info("data[1]: {}", server->port);
    }
    // An unreadable link and a failed lookup both leave `address` empty and end in onUnreachable.
    // Past that test `server` is known to hold a value, so its port can be read.
    const std::optional<std::string> address = server ? DoNslookup(server->host) : std::nullopt;
    if (!address) return onUnreachable();
    // Only started here, not awaited: the client connects without waiting for the host to answer
    // about the session.
    EdgegapServerManager::instance->CreateSession(requestId);
    NetworkController::instance->StartClient(*address, server->port, roomText, onConnected);
  });
  MainThreadDispatcher::instance->Enqueue(connect);
}

}  // namespace Poker
