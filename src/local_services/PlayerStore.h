// The accounts with their names, cloud keys and balances. A player is reached only through a session token, so no
// request can name another player's data. Safe to call from any thread: a read or write of an account that was deleted
// since it was found throws `AccountGone`, and changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "local_services/Database.h"

namespace Poker::LocalServices {

struct Account {
  std::string playerId;
  std::string environment;
  std::string profile;
};

class PlayerStore {
 public:
  class AccountGone : public std::runtime_error {
   public:
    AccountGone() : std::runtime_error("The account has been deleted.") {}
  };

  static constexpr std::string_view kCurrency = "COINS";
  static constexpr int64_t kStartingCoins = 5000;
  static constexpr size_t kMaxKeysPerPlayer = 64;

  explicit PlayerStore(const std::filesystem::path& file);

  // Makes a player with the starting coins and returns its session token, of which only the hash is kept.
  std::string CreatePlayer(std::string_view environment, std::string_view profile);
  std::optional<Account> FindAccount(std::string_view sessionToken);
  void EndSession(const Account& account);
  void DeletePlayer(const Account& account);

  // A player who has no name yet is given one.
  std::string Name(const Account& account);
  void SetName(const Account& account, std::string_view name);

  std::map<std::string, std::string> Keys(const Account& account);
  // False, and nothing is stored, when the player would have too many keys.
  bool SetKey(const Account& account, std::string_view key, std::string_view value);

  std::map<std::string, int64_t> Balances(const Account& account);
  // False when the player has no such currency.
  bool SetBalance(const Account& account, std::string_view currency, int64_t balance);

 private:
  std::vector<Database::Row> Run(std::string_view sql, std::initializer_list<Database::Value> values);
  // Runs `sql` once the account is known to be there, so that a deleted one is never read as an empty one.
  std::vector<Database::Row> ForPlayer(const Account& account, std::string_view sql,
                                       std::initializer_list<Database::Value> values);
  // With the lock held, so that the account cannot go before the statement that follows.
  void RequirePlayer(const Account& account);

  std::mutex _mutex;
  Database _database;
};

}  // namespace Poker::LocalServices
