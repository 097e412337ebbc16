/*
 * Keeps players, their cloud keys and their balances in a SQL database behind one mutex.
 * `CreatePlayer` hands out a random token and stores its hash; `FindAccount` hashes a presented
 * token to find the row again. Work on a found account goes through `ForPlayer`, or through
 * `SetKey`, which does the same in its own steps: take the lock, confirm that the player still
 * exists, then run the statement. The mutex is not recursive, so code that holds it calls
 * `_database.Run` and not the member `Run`.
 */
#include "local_services/PlayerStore.h"

#include <sodium.h>

#include <array>

#include "platform/runtime/Random.h"

namespace Poker::LocalServices {
namespace {

constexpr size_t kPlayerIdBytes = 14;
constexpr size_t kTokenBytes = 32;
constexpr size_t kNameTagLength = 4;

// `token_hash` may be NULL for many players at once, since SQL does not count NULLs as duplicates
// under UNIQUE. That is the state of a player who has signed out.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    environment TEXT NOT NULL,
    profile TEXT NOT NULL,
    token_hash TEXT UNIQUE,
    name TEXT
  );
  CREATE TABLE IF NOT EXISTS cloud_keys (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, key)
  );
  CREATE TABLE IF NOT EXISTS balances (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    currency TEXT NOT NULL,
    balance INTEGER NOT NULL,
    PRIMARY KEY (player, currency)
  );
)";

// A token is random and long, so a plain hash is enough to make a stolen database useless for signing in.
std::string HashToken(std::string_view token) {
  // There is no salt, so equal tokens give equal hashes and `FindAccount` can search by the hash.
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
  std::string hex(hash.size() * 2, '\0');
  // The 32 bytes become 64 digits plus a closing zero, which lands on the string's own terminator;
  // hence the size plus one.
  sodium_bin2hex(hex.data(), hex.size() + 1, hash.data(), hash.size());
  return hex;
}

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) : _database(file, kSchema) {}

std::string PlayerStore::CreatePlayer(std::string_view environment, std::string_view profile) {
  const std::string id = Random::SecureToken(kPlayerIdBytes);
  std::string token = Random::SecureToken(kTokenBytes);
  const std::scoped_lock lock(_mutex);
  // Both rows appear or neither does. A player without the balance row could not get one later,
  // because `SetBalance` only updates.
  _database.Transaction([&] {
    _database.Run("INSERT INTO players (id, environment, profile, token_hash) VALUES (?, ?, ?, ?)",
                  {id, environment, profile, HashToken(token)});
    _database.Run("INSERT INTO balances VALUES (?, ?, ?)", {id, kCurrency, kStartingCoins});
  });
  return token;
}

std::optional<Account> PlayerStore::FindAccount(std::string_view sessionToken) {
  // The hash is unique, so at most one row comes back, and a NULL hash equals nothing.
  const auto rows = Run("SELECT id, environment, profile FROM players WHERE token_hash = ?", {HashToken(sessionToken)});
  if (rows.empty()) return std::nullopt;
  return Account{.playerId = rows[0][0], .environment = rows[0][1], .profile = rows[0][2]};
}

void PlayerStore::EndSession(const Account& account) {
  // Only the token goes; the player's data stays. `RequirePlayer` looks at the id alone, so a
  // request that has already found its account can still finish.
  ForPlayer(account, "UPDATE players SET token_hash = NULL WHERE id = ?", {account.playerId});
}

void PlayerStore::DeletePlayer(const Account& account) {
  ForPlayer(account, "DELETE FROM players WHERE id = ?", {account.playerId});
}

std::string PlayerStore::Name(const Account& account) {
  // Built from the id on each call and not stored, so it stays the same until `SetName`: an id
  // starting with "Ab3x" gives "Guest#Ab3x".
  const std::string generated = "Guest#" + account.playerId.substr(0, kNameTagLength);
  return ForPlayer(account, "SELECT coalesce(name, ?) FROM players WHERE id = ?", {generated, account.playerId})[0][0];
}

void PlayerStore::SetName(const Account& account, std::string_view name) {
  ForPlayer(account, "UPDATE players SET name = ? WHERE id = ?", {name, account.playerId});
}

std::map<std::string, std::string> PlayerStore::Keys(const Account& account) {
  std::map<std::string, std::string> keys;
  for (const auto& row : ForPlayer(account, "SELECT key, value FROM cloud_keys WHERE player = ?", {account.playerId})) {
    keys.emplace(row[0], row[1]);
  }
  return keys;
}

bool PlayerStore::SetKey(const Account& account, std::string_view key, std::string_view value) {
  // Held across the check, the count and the write, so that two requests cannot both take the last
  // free place.
  const std::scoped_lock lock(_mutex);
  RequirePlayer(account);
  // The key being written is left out of the count. With 64 keys stored, replacing one finds 63
  // others and passes, while a new key finds 64 and is refused.
  const auto others = _database.Run("SELECT 1 FROM cloud_keys WHERE player = ? AND key != ?", {account.playerId, key});
  if (others.size() >= kMaxKeysPerPlayer) return false;
  _database.Run("INSERT OR REPLACE INTO cloud_keys VALUES (?, ?, ?)", {account.playerId, key, value});
  return true;
}

std::map<std::string, int64_t> PlayerStore::Balances(const Account& account) {
  std::map<std::string, int64_t> balances;
  for (const auto& row :
       ForPlayer(account, "SELECT currency, balance FROM balances WHERE player = ?", {account.playerId})) {
    balances.emplace(row[0], std::stoll(row[1]));
  }
  return balances;
}

bool PlayerStore::SetBalance(const Account& account, std::string_view currency, int64_t balance) {
  // RETURNING yields a row for each balance updated, so an empty result means that the player has
  // no such currency.
  return !ForPlayer(account, "UPDATE balances SET balance = ? WHERE player = ? AND currency = ? RETURNING 1",
                    {balance, account.playerId, currency})
              .empty();
}

std::vector<Database::Row> PlayerStore::Run(std::string_view sql, std::initializer_list<Database::Value> values) {
  const std::scoped_lock lock(_mutex);
  return _database.Run(sql, values);
}

std::vector<Database::Row> PlayerStore::ForPlayer(const Account& account, std::string_view sql,
                                                  std::initializer_list<Database::Value> values) {
  // One lock covers the check and the statement; otherwise a deletion could slip in between, and a
  // read would look like that of a player with no data.
  const std::scoped_lock lock(_mutex);
  RequirePlayer(account);
  return _database.Run(sql, values);
}

void PlayerStore::RequirePlayer(const Account& account) {
  if (_database.Run("SELECT 1 FROM players WHERE id = ?", {account.playerId}).empty()) throw AccountGone();
}

}  // namespace Poker::LocalServices
