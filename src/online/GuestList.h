// The accounts that a table server has approved and not yet removed, with the connection each came by. Account ids are
// public at the table, so each is tied to the secret it first came with.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/net/Ids.h"
#include "platform/net/Wire.h"

namespace Poker {

// What a device presents to the server at `address`:`port`, and to no other: a hash under a key that stays on the
// device. Throws when that key can be neither read nor made.
Net::Bytes SecretForServer(const std::string& address, int port);

class GuestList {
 public:
  static constexpr std::size_t kSecretBytes = 32;

  std::size_t size() const { return _guests.size(); }
  bool Contains(const std::string& account) const { return _guests.contains(account); }
  // True for an account that is not on the list.
  bool MayPresent(const std::string& account, const Net::Bytes& secret) const;

  // Empty for a connection that is not the latest of any account.
  std::string AccountOf(Net::ClientId client) const;
  std::optional<Net::ClientId> ClientOf(const std::string& account) const;

  void Admit(const std::string& account, Net::Bytes secret, Net::ClientId client);
  void Remove(const std::string& account) { _guests.erase(account); }

 private:
  struct Guest {
    Net::Bytes secret;
    Net::ClientId client = 0;
  };

  std::map<std::string, Guest> _guests;
};

}  // namespace Poker
