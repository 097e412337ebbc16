/*
 * Turns HTTP requests into calls on the `PlayerStore` and the results into JSON. Sign-in stands
 * apart: it checks a JSON body and either makes a player or confirms the token that came with the
 * request. The other player routes and the configuration share one wrapper, which resolves the
 * bearer token to an `Account` before the handler runs, so a handler learns the player from the
 * token and not from the path or body. Bad input and unknown tokens leave as a thrown `Refusal`; a
 * write that succeeds returns an empty `Reply`, whose status is 204.
 */
#include "local_services/PlayerRoutes.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "local_services/HttpServer.h"
#include "local_services/PlayerStore.h"

namespace Poker::LocalServices {
namespace {

using nlohmann::json;

constexpr size_t kMaxLabelBytes = 64;
constexpr size_t kMaxNameBytes = 128;
constexpr size_t kMaxValueBytes = size_t{16} * 1024;
constexpr std::string_view kBearer = "Bearer ";
// The single group becomes `captures[0]`, which `PutKey` and `PutBalance` read without checking
// that it exists, so their routes must contain it.
constexpr const char* kKeyPattern = "([A-Za-z0-9_-]{1,64})";
constexpr const char* kUnknownToken = "The session token is not known.";

std::string RequireNonEmptyText(const json& body, const char* name, size_t maxBytes) {
  std::string text = RequireText(body, name, maxBytes);
  if (text.empty()) throw Refusal(Status::BadRequest, '"' + std::string(name) + "\" must not be empty.");
  return text;
}

// A token that was signed out or whose player was deleted matches no row, so it gets the same 401
// as one that never existed.
Account RequireAccount(PlayerStore& store, std::string_view token) {
  auto account = store.FindAccount(token);
  if (!account) throw Refusal(Status::Unauthorized, kUnknownToken);
  return *account;
}

std::string BearerToken(const Request& request) {
  if (!request.authorization.starts_with(kBearer)) throw Refusal(Status::Unauthorized, "Sign in first.");
  return request.authorization.substr(kBearer.size());
}

// The profile only labels an account. It is the token alone that proves who is asking.
Reply SignIn(PlayerStore& store, const Request& request) {
  // The body is checked in full before `CreatePlayer` runs, so a malformed request leaves no
  // player behind.
  const json body = request.JsonBody();
  const std::string environment = RequireNonEmptyText(body, "environment", kMaxLabelBytes);
  const std::string profile = RequireNonEmptyText(body, "profile", kMaxLabelBytes);
  // Only an empty authorization makes a player. An unknown token is refused by `RequireAccount`
  // below and does not turn into a fresh account.
  const bool isNewPlayer = request.authorization.empty();
  const std::string token = isNewPlayer ? store.CreatePlayer(environment, profile) : BearerToken(request);
  // A token made just now takes the same lookup, since `CreatePlayer` returns only the token and
  // the answer needs the player's id.
  const Account account = RequireAccount(store, token);
  if (account.environment != environment || account.profile != profile) {
    throw Refusal(Status::Unauthorized, "The session token belongs to another environment or profile.");
  }
  return Reply::Json({{"playerId", account.playerId}, {"sessionToken", token}});
}

Reply SignOut(PlayerStore& store, const Account& account, const Request&) {
  store.EndSession(account);
  return {};
}

Reply DeleteAccount(PlayerStore& store, const Account& account, const Request&) {
  store.DeletePlayer(account);
  return {};
}

Reply GetName(PlayerStore& store, const Account& account, const Request&) {
  return Reply::Json({{"name", store.Name(account)}});
}

Reply PutName(PlayerStore& store, const Account& account, const Request& request) {
  store.SetName(account, RequireNonEmptyText(request.JsonBody(), "name", kMaxNameBytes));
  return {};
}

Reply GetKeys(PlayerStore& store, const Account& account, const Request&) {
  return Reply::Json({{"keys", store.Keys(account)}});
}

Reply PutKey(PlayerStore& store, const Account& account, const Request& request) {
  // An empty value is accepted here, unlike a name. Replacing a key the player already has does
  // not run into the limit.
  if (!store.SetKey(account, request.captures[0], RequireText(request.JsonBody(), "value", kMaxValueBytes))) {
    throw Refusal(Status::Conflict, "The player has too many keys.");
  }
  return {};
}

Reply GetBalances(PlayerStore& store, const Account& account, const Request&) {
  return Reply::Json({{"balances", store.Balances(account)}});
}

Reply PutBalance(PlayerStore& store, const Account& account, const Request& request) {
  const json body = request.JsonBody();
  const auto balance = body.find("balance");
  // The parser marks a whole number without a sign as unsigned, so -1, 1.5 and "7" fail the type
  // test, which must come before `get`. Then 2147483647 passes and 2147483648 is refused.
  if (balance == body.end() || !balance->is_number_unsigned() ||
      balance->get<uint64_t>() > std::numeric_limits<int32_t>::max()) {
    throw Refusal(Status::BadRequest, "\"balance\" must be a whole number from 0 to 2147483647.");
  }
  // A balance is only ever updated here: an unknown currency gives 404 and is not created.
  if (!store.SetBalance(account, request.captures[0], balance->get<int64_t>())) {
    throw Refusal(Status::NotFound, "There is no such currency.");
  }
  return {};
}

Reply ReadRemoteConfig(const std::filesystem::path& file) {
  // With exceptions off, a file that cannot be opened or parsed gives a discarded value, which is
  // no object, so both cases end in the error below.
  const json config = json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  if (!config.is_object()) throw std::runtime_error(file.string() + " is missing or is not a JSON object");
  return Reply::Json(config);
}

}  // namespace

void AddPlayerRoutes(HttpServer& server, PlayerStore& store, const std::filesystem::path& remoteConfig) {
  // The stored lambda outlives this call, so it copies `handler` and keeps a reference to `store`,
  // which must therefore exist for as long as the server runs handlers.
  const auto signedIn = [&](Method method, const std::string& pattern, auto handler) {
    server.Route(method, pattern, [&store, handler](const Request& request) {
      try {
        // The token is resolved before the handler parses the body, so a caller without an account
        // gets 401 whatever the body holds.
        return handler(store, RequireAccount(store, BearerToken(request)), request);
      } catch (const PlayerStore::AccountGone&) {
        // Deleted while this request was under way: the same answer as for any later request of the account.
        throw Refusal(Status::Unauthorized, kUnknownToken);
      }
    });
  };

  server.Route(Method::Get, "/", [](const Request&) { return Reply::Json({{"service", "poker-services"}}); });
  // Registered without the wrapper, because a new player has no token to show yet.
  server.Route(Method::Post, "/v1/player/session", [&store](const Request& request) { return SignIn(store, request); });
  signedIn(Method::Delete, "/v1/player/session", SignOut);
  signedIn(Method::Delete, "/v1/player", DeleteAccount);
  signedIn(Method::Get, "/v1/player/name", GetName);
  signedIn(Method::Put, "/v1/player/name", PutName);
  signedIn(Method::Get, "/v1/player/keys", GetKeys);
  signedIn(Method::Put, std::string("/v1/player/keys/") + kKeyPattern, PutKey);
  signedIn(Method::Get, "/v1/player/balances", GetBalances);
  signedIn(Method::Put, std::string("/v1/player/balances/") + kKeyPattern, PutBalance);
  signedIn(Method::Get, "/v1/config",
           [remoteConfig](PlayerStore&, const Account&, const Request&) { return ReadRemoteConfig(remoteConfig); });
}

}  // namespace Poker::LocalServices
