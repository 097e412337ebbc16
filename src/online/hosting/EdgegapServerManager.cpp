/*
 * Deploys a table server, polls its status until it is ready or has failed, and keeps the player's
 * hosting session, with its id stored on the device. CreateRoom leads through Deploy to
 * OnDeployed, then PollForServerStatus and OnStatus take turns until Report hands the outcome to
 * the waiting callback. Requests made through Ask and the poll timer hang on _cancelToken, so
 * resetting it ends them together. The stored id follows _sessionId, or _leftoverSessionId while
 * no session is open, so that a later launch can close what this one could not.
 */
#include "online/hosting/EdgegapServerManager.h"

#include "foundation/JSONHelper.h"
#include "online/NetworkController.h"
#include "online/hosting/Deployment.h"
#include "online/hosting/HostingApi.h"
#include "platform/net/Dns.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneObject.h"
#include "services/UGSManager.h"

namespace Poker {
namespace {

constexpr const char* kSessionKey = "hostingSession";
constexpr Seconds kPollInterval = 1s;
constexpr Seconds kLeftoverRetryInterval = 30s;
constexpr int kLowestTableNumber = 1000;
constexpr int kHighestTableNumber = 9999;

// Adds the quotation marks and escapes the text, which is why the templates below put no quotes
// around their placeholders.
std::string Quoted(const std::string& text) { return JSONHelper::Write(Json(text)); }

std::string DeployBody(const std::string& tag) {
  const UGSManager* const services = UGSManager::instance;
  // Without the services object the version is sent as an empty string.
  const std::string version = services != nullptr ? services->GetConfigText("edgegapversion") : "";
  return fmt::format(
      "{{\r\n"
      "  \"app_name\": {},\r\n"
      "  \"version_name\": {},\r\n"
      "  \"ip_list\":[{}],\r\n"
      "\"tags\":[\r\n"
      "{}\r\n"
      "]\r\n"
      "}}",
      Quoted(HostingApi::kAppName), Quoted(version), Quoted(Net::GetLocalIPAddress()), Quoted(tag));
}

std::string SessionBody(const std::string& requestId) {
  return fmt::format(
      "{{\r\n"
      "\"app_name\": {},\r\n"
      "\"ip_list\":[{}],\r\n"
      "\"deployment_request_id\":{}\r\n"
      "}}",
      Quoted(HostingApi::kAppName), Quoted(Net::GetLocalIPAddress()), Quoted(requestId));
}

void StoreSessionId(const std::string& id) {
  PreferenceStore& store = PreferenceStore::Shared();
  if (store.GetString(kSessionKey) == id) return;
  store.SetString(kSessionKey, id);
  store.Save();
}

// Outlives the manager: the answer to a delete sent at quit comes while the process winds down. Until the host has
// closed the session, the next launch finds it stored and closes it.
Task CloseAtQuit(std::string id, std::string thenStored) {
  const auto deletion = HostingApi::DeleteSession(id);
  // The stored id is compared after the wait, so an id stored in the meantime is not overwritten.
  // When no session was open, `id` is empty and a stored leftover id does not match it, so the
  // leftover stays for the next launch.
  if (co_await deletion && PreferenceStore::Shared().GetString(kSessionKey) == id) StoreSessionId(thenStored);
}

// The vendor did not answer, or not with anything readable.
void LeaveForFailure(const std::string& what) {
  Log::Error("Exception: {}", what);
  // The failure is logged in any case; the dialog and the leaving need a NetworkController.
  if (NetworkController::instance != nullptr) {
    NetworkController::instance->LeaveWithDialog("Alert", "Something went wrong");
  }
}

}  // namespace

void EdgegapServerManager::OnCreate() {
  sceneObject().KeepAcrossScenes();
  CloseLeftoverSession(PreferenceStore::Shared().GetString(kSessionKey));
}

// The session of an app that was killed still counts as a seat, and would keep its own player from a full table. It
// stays stored, and is asked for again, until the host has closed it or knows it no more: a launch without a
// connection must not lose it.
Task EdgegapServerManager::CloseLeftoverSession(std::string id) {
  _leftoverSessionId = id;
  // Ends only when a deletion succeeds, with 30 seconds between tries. Play goes on meanwhile, so
  // a new session may be opened while this loop still runs.
  for (;;) {
    const auto deletion = HostingApi::DeleteSession(id);
    if (co_await deletion) break;
    co_await RealDelay(kLeftoverRetryInterval);
  }
  _leftoverSessionId.clear();
  // Stores the session that is open by now, or clears the stored id when there is none. Storing an
  // empty text outright would lose the id of a session opened during the loop.
  StoreSessionId(_sessionId);
}

// What is stored is what the host may still count: the open session, or else the one left over from a killed app.
void EdgegapServerManager::SetSessionId(const std::string& id) {
  _sessionId = id;
  StoreSessionId(id.empty() ? _leftoverSessionId : id);
}

void EdgegapServerManager::OnDestroy() {
  // Ends the polling and the waiting requests. The exchanges below also empty both ids, so a
  // second pass through here has no session left to name.
  _cancelToken.Reset();
  // Once only: the quit and the destruction both come here.
  CloseAtQuit(std::exchange(_sessionId, {}), std::exchange(_leftoverSessionId, {}));
}

void EdgegapServerManager::OnCancelToken() {
  Log::Info("Cancel Polling");
  // Both steps are needed: the reset stops the timer and the requests in Ask, while the empty
  // callback keeps Report from reaching a caller who has left.
  _callback = nullptr;
  _cancelToken.Reset();
}

void EdgegapServerManager::CreateRoom(const std::string& roomCode, int smallBlind, RuleMode ruleMode,
                                      DeploymentCallback callback) {
  Log::Info("Create Room");
  // An earlier deployment must not report to this caller.
  _cancelToken.Reset();
  // Set after the reset and before Deploy, because OnDeployed gives up when it finds no callback.
  _callback = std::move(callback);
  Deploy(roomCode, smallBlind, ruleMode, std::bind_front(&EdgegapServerManager::OnDeployed, this));
}

void EdgegapServerManager::CreateOnlineRoom(int smallBlind, RuleMode ruleMode, DeploymentCallback callback) {
  // Picks four digits, so the room text is for example "online@3907" and, with a small blind of 5
  // and rule 0, the tag "online@3907#5#0". The number is not compared with those of running
  // tables.
  const int number = Random::Shared().Next(kLowestTableNumber, kHighestTableNumber + 1);
  CreateRoom(fmt::format("online@{}", number), smallBlind, ruleMode, std::move(callback));
}

void EdgegapServerManager::OnDeployed(bool success, const std::string& body) {
  // On failure the text of the answer travels in the `link` argument.
  if (!success) return Report(false, "", body, "");
  // Disconnected() clears only the callback and cancels nothing, so the answer can still arrive
  // here. Polling is not started when no one waits for it.
  if (!_callback) return Log::Info("Disconnected already");
  _requestid = TextAt(ParseAnswer(body), "/request_id");
  if (_requestid.empty()) return LeaveForFailure("The deploy answer names no request");
  PollForServerStatus();
}

void EdgegapServerManager::PollForServerStatus() {
  Log::Info("Polling for server status: requestid {}", _requestid);
  // Schedules a single check. The repetition comes from OnStatus, which calls this again while the
  // server is not ready, so two checks of one deployment do not overlap.
  CallAfter(kPollInterval, _cancelToken,
            [this] { CheckDeploymentStatus(_requestid, std::bind_front(&EdgegapServerManager::OnStatus, this)); });
}

void EdgegapServerManager::OnStatus(bool success, const std::string& body) {
  if (!success) return Report(false, "", body, "");
  const std::optional<Deployment> server = Deployment::FromStatusAnswer(body);
  if (!server) return LeaveForFailure("The status answer is unreadable");
  if (server->status == Deployment::Status::Error) return Report(false, _requestid, "Something went wrong.", "");
  // Deploying and Other both lead to another round. There is no limit on the rounds here; a ready
  // or failed server, a refused or missing answer, or a cancellation ends them.
  if (server->status != Deployment::Status::Ready) return PollForServerStatus();

  const std::string& tag = server->tag;
  const bool isRandomTable = tag.find('@') != std::string::npos;
  // A random table is reported without its stakes, "online@3907#5#0" as "online@3907". A private
  // room is reported with its whole tag, such as "4821#50#1".
  Report(true, _requestid, server->link, isRandomTable ? tag.substr(0, tag.find('#')) : tag);
}

void EdgegapServerManager::Report(bool success, const std::string& requestId, const std::string& link,
                                  const std::string& roomCode) {
  // The member is emptied before the call, so each caller hears one outcome at most, and a
  // callback that calls CreateRoom again does not have its new callback wiped afterwards.
  if (const DeploymentCallback callback = std::exchange(_callback, nullptr)) {
    callback(success, requestId, link, roomCode);
  }
}

Task EdgegapServerManager::Deploy(std::string roomCode, int smallBlind, RuleMode ruleMode, AnswerCallback callback) {
  // Going through Table gives the tag the form that FromTag reads back when servers are listed.
  const std::string tag = Table(roomCode, smallBlind, ruleMode).ToString();
  Log::Info("TStringValue: {}", tag);
  return Ask("POST", "/v1/deploy", DeployBody(tag), std::move(callback));
}

Task EdgegapServerManager::CheckDeploymentStatus(std::string requestId, AnswerCallback callback) {
  return Ask("GET", "/v1/status/" + Net::Http::PercentEncode(requestId), "", std::move(callback));
}

Task EdgegapServerManager::PollForServerStatus(std::string requestId, AnswerCallback callback) {
  co_await Delay(kPollInterval, _cancelToken);
  CheckDeploymentStatus(requestId, [callback = std::move(callback)](bool success, const std::string& body) {
    // The callback gets the status text itself, such as "Status.READY", and an empty text when the
    // request was refused.
    callback(success, success ? TextAt(ParseAnswer(body), "/current_status") : "");
  });
}

Task EdgegapServerManager::Ask(std::string method, std::string path, std::string body, AnswerCallback callback) {
  const auto answer = HostingApi::Send(std::move(method), path, std::move(body));
  // A cancellation during this wait ends the coroutine, and the callback is not called.
  const Net::HttpResponse response = co_await answer.Unless(_cancelToken);
  // Status 0 stands for no answer at all. A refusal by the host has a status of its own and goes
  // to the callback as a failure, together with its body.
  if (response.status == 0) co_return LeaveForFailure(response.error);
  callback(response.succeeded(), response.body);
}

Task EdgegapServerManager::CreateSession(std::string requestId) {
  Log::Info("RequestId: {}", requestId);
  // This copy is taken before the wait, since a reset puts a new token in the member. It tells
  // afterwards whether the visit that asked for the session is over.
  const CancellationToken visit = _cancelToken;
  const auto answer = HostingApi::Send("POST", "/v1/session", SessionBody(requestId));
  // Waits without Unless, unlike Ask: the host may open the session even though the player has
  // left, and its id is needed to close it again.
  const Net::HttpResponse response = co_await answer;
  const std::string id = response.succeeded() ? TextAt(ParseAnswer(response.body), "/session_id") : "";
  if (visit.isCancelled()) {
    HostingApi::DeleteSession(id);
  } else if (!id.empty()) {
    Log::Info("Create A Session successfully! output: {}", response.body);
    SetSessionId(id);
  } else if (response.status == 0 || response.succeeded()) {
    LeaveForFailure(response.succeeded() ? "The session answer names no session" : response.error);
  } else {
    Log::Warning("Create Session output: {}", response.body);
  }
}

Task EdgegapServerManager::DeleteSession() {
  // A copy, because _sessionId can change during the wait. The comparison after it keeps a session
  // opened meanwhile from being forgotten.
  const std::string id = _sessionId;
  const auto deletion = HostingApi::DeleteSession(id);
  const bool deleted = co_await deletion;
  // The player may be at the next table by now.
  if (deleted && _sessionId == id) SetSessionId("");
}

}  // namespace Poker
