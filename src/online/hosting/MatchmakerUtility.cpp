/*
 * Creates, reads and deletes matchmaking tickets over HTTP. CreateTicket checks the room code,
 * writes the JSON body and posts it; GetTicket and DeleteTicket need the id it returns. All three
 * pass their request to ReadTicket, which logs the answer and turns it into a TicketData or
 * nothing. They share _isPrivate, which CreateTicket sets and Send reads to pick the address, so
 * creating a ticket of the other kind redirects later reads and deletions.
 */
#include "online/hosting/MatchmakerUtility.h"

#include "foundation/JSONHelper.h"
#include "online/hosting/Deployment.h"
#include "online/hosting/HostingApi.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

namespace Poker {
namespace {

constexpr Seconds kTimeout = 30s;
constexpr std::size_t kRoomCodeDigits = 4;

const char* SelectorOf(RuleMode ruleMode) {
  switch (ruleMode) {
    case RuleMode::TexasHoldEm:
      return "texasholdem";
    case RuleMode::Omaha:
      return "omaha";
    case RuleMode::FoldOrAllIn:
      return "foldorallin";
    case RuleMode::SitAndGo:
      return "sitandgo";
    case RuleMode::HiLo:
      return "hilo";
    default:
      return "none";
  }
}

// Fills in the selectors of one kind only: the room code for a private ticket, or the rule mode
// and small blind for a random one. Each selector is sent as text. CreateTicket makes sure that
// `digits` holds at least four characters.
std::string TicketBody(bool isPrivate, const std::string& digits, RuleMode ruleMode, int smallBlind) {
  Json ticket = {{"edgegap_profile_id", "ffa"}, {"app", HostingApi::kAppName}};
  Json& selector = ticket["matchmaking_data"]["selector_data"];
  if (isPrivate) {
    selector["roomcodea"] = digits.substr(0, 1);
    selector["roomcodeb"] = digits.substr(1, 1);
    // The last two digits go as one number, which drops a leading zero: 4827 gives "4", "8" and
    // "27", but 4805 gives "4", "8" and "5".
    selector["roomcodec"] = std::to_string(std::stoi(digits.substr(2, 2)));
  } else {
    selector["rulemode"] = SelectorOf(ruleMode);
    selector["smallBlind"] = std::to_string(smallBlind);
  }
  return JSONHelper::Write(ticket);
}

// Only a request without an HTTP answer is logged as an error; a refusal such as 400 is logged as
// information, with its body.
void LogCreation(const Net::HttpResponse& response) {
  if (response.succeeded()) return Log::Info("Result: {}", response.body);
  if (response.status == 0) return Log::Error("Found an exception while creating a ticket!: {}", response.error);
  Log::Info("ResponseData: StatusCode {}; Content {}", response.status, response.body);
}

void LogReading(const Net::HttpResponse& response) {
  if (!response.succeeded()) return Log::Info("Failed: ResponseStatus: {}", response.status);
  Log::Info("Ticket Data Success Status Code");
  Log::Info("Result For GetTicket: {}", response.body);
}

void LogDeletion(const Net::HttpResponse& response) {
  if (!response.succeeded()) return Log::Info("Failed to delete ticket");
  Log::Info("Deleted Ticket");
  Log::Info("Deleted ticket successfully: {}", response.body);
}

// `log` runs before any check, so failures are recorded too. A success status alone is not enough:
// an answer without "data" yields nothing as well.
Async<std::optional<TicketData>> ReadTicket(Async<Net::HttpResponse> request, void (*log)(const Net::HttpResponse&)) {
  const Net::HttpResponse response = co_await request;
  log(response);
  const Json answer = ParseAnswer(response.body);
  if (!response.succeeded() || !answer.contains("data")) co_return std::nullopt;
  TicketData ticket{.Id = TextAt(answer, "/data/ticket_id")};
  const std::string host = TextAt(answer, "/data/assignment/server_host");
  // An empty host means that no server is assigned yet, and the ticket comes back without a
  // Connection.
  if (!host.empty()) ticket.Connection = HostData{host};
  co_return ticket;
}

std::string PathOf(const std::string& ticketId) { return "/v1/tickets/" + Net::Http::PercentEncode(ticketId); }

}  // namespace

Async<std::string> MatchmakerUtility::CreateTicket(GameMode gameMode, int roomCode, RuleMode ruleMode, int smallBlind) {
  // Set before the request is sent, because Send chooses the address by it.
  _isPrivate = gameMode == GameMode::OnlinePrivate;
  const std::string digits = std::to_string(roomCode);
  // Guards the digit access in the log line as well as in the body, so a random ticket needs such
  // a code too. 999 is too short; -123 has four characters, hence the separate test for negative
  // numbers.
  if (roomCode < 0 || digits.size() < kRoomCodeDigits) {
    Log::Error("Found an exception while creating a ticket!: {} is no room code", roomCode);
    co_return "";
  }
  Log::Info(
      "gameMode: {}; ruleModeValue: {}; roomCode: {} digits[0]: {}; digits[1]: {}; digits[2]: {}; digits[3]: {}; "
      "lastDigitsModified: {}",
      _isPrivate ? "private" : "onlinerandom", SelectorOf(ruleMode), roomCode, digits[0], digits[1], digits[2],
      digits[3], std::stoi(digits.substr(2, 2)));
  const std::string body = TicketBody(_isPrivate, digits, ruleMode, smallBlind);
  Log::Info("Json Converted: {}", body);
  Log::Info("PostData: contentString {}", body);
  const auto creation = ReadTicket(Send("POST", "/v1/tickets", body), LogCreation);
  const std::optional<TicketData> ticket = co_await creation;
  co_return ticket ? ticket->Id : std::string();
}

Async<std::optional<TicketData>> MatchmakerUtility::GetTicket(const std::string& ticketId) const {
  return ReadTicket(Send("GET", PathOf(ticketId)), LogReading);
}

Async<std::optional<TicketData>> MatchmakerUtility::DeleteTicket(const std::string& ticketId) const {
  return ReadTicket(Send("DELETE", PathOf(ticketId)), LogDeletion);
}

Async<std::string> MatchmakerUtility::ReadStringContentAsync(Net::HttpRequest request) { co_return request.body; }

Async<Net::HttpResponse> MatchmakerUtility::Send(std::string method, const std::string& path, std::string body) const {
  const Settings& settings = Settings::Get();
  // When the chosen matchmaker has no address of its own, the general hosting address serves
  // instead.
  const std::string& ownUrl = _isPrivate ? settings.privateTicketsUrl : settings.randomTicketsUrl;
  const std::string url = (ownUrl.empty() ? settings.hostingUrl : ownUrl) + path;
  return HostingApi::SendTo(std::move(method), url, std::move(body), kTimeout);
}

}  // namespace Poker
