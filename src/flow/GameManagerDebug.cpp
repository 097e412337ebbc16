// Aids to be called by hand while debugging; the game itself uses none of them.
#include "flow/GameManager.h"
#include "flow/OnlineSide.h"
#include "platform/net/Http.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"
#include "table/odds/OddsCalculator.h"

namespace Poker {
namespace {

// The request id is percent-encoded so that it stays a single path segment. An empty rest leaves
// the address ending in a slash.
Net::HttpRequest DeploymentPatch(std::string_view collection, std::string_view rest) {
  const Settings& settings = Settings::Get();
  return {.method = "PATCH",
          .url = fmt::format("{}/v1/{}/{}/{}", settings.hostingUrl, collection,
                             Net::Http::PercentEncode(settings.edgegapRequestId), rest),
          .headers = {{"Content-Type", "application/json"}, {"authorization", "token " + settings.hostingToken}},
          .body = "{}"};
}

}  // namespace

void GameManager::CheckSimulation() {
  using enum Odds::Rank;
  using enum Odds::Suit;
  // The five spades make an ace-high flush; with no ten there is no straight.
  std::vector<Odds::Card> cards{{Ace, Spades},   {King, Spades}, {King, Hearts},
                                {Queen, Spades}, {Jack, Spades}, {Nine, Spades}};
  Odds::OddsCalculator calculator;
  // The counter is raised before it is printed, so the logged positions start at 1.
  for (int position = 0; const float chance : calculator.RunSimulations(cards, Odds::OddsCalculator::NUM_WORKERS)) {
    Log::Info("{} :- {}", ++position, chance);
  }
}

// Cuts only the connection. The engine, the local seat and the visit's flags stay, unlike after
// OnManualDisconnect.
void GameManager::TestReconnection() { online().Disconnect(); }

void GameManager::GetLatestState() { online().GetLatestState(); }

void GameManager::TestChangingTags() {
  Log::Info("TestChangingTags");
  SendPatchRequest();
}

// The response is not awaited, so neither success nor failure is reported here.
void GameManager::SendPatchRequest() { Net::Http::Send(DeploymentPatch("status", "")); }

// The callbacks are taken by value, so they live in the coroutine across the wait. Just one of
// them runs.
Task GameManager::WebPatchRequestAsync(TextCallback onPatchRequestError, TextCallback onPatchRequestSuccess) {
  const Net::HttpRequest request = DeploymentPatch("deployments", "tags/sitAndGo");
  const Net::HttpResponse response = co_await Net::Http::Send(request);
  if (response.succeeded()) {
    Log::Info("onPatchRequestSuccess");
    onPatchRequestSuccess("Patch Request Completed");
  } else {
    Log::Error("onPatchRequestError");
    // A status of 0 means that no HTTP answer came, so the transport's error text is passed on; a
    // 404 becomes "HTTP status 404".
    onPatchRequestError(response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status));
  }
}

void GameManager::OnPatchRequestSuccess(const std::string& value) { Log::Info("OnDeleteRequestSuccess: {}", value); }

void GameManager::OnPatchRequestError(const std::string& value) { Log::Error("OnDeleteRequestError: {}", value); }

}  // namespace Poker
