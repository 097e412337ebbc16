/*
 * Makes the secret that a device presents to one server, and keeps the server's record of who was
 * admitted with which secret over which connection. Admit overwrites an account's entry, so
 * MayPresent compares with the secret of the last admission and ClientOf gives the newest
 * connection.
 */
#include "online/GuestList.h"

#include <sodium.h>

#include <stdexcept>

#include "platform/runtime/Files.h"

namespace Poker {
namespace {

Net::Bytes Hash(const std::string& text, const Net::Bytes& key) {
  const Net::Bytes input(text.begin(), text.end());
  Net::Bytes hash(GuestList::kSecretBytes);
  crypto_generichash(hash.data(), hash.size(), input.data(), input.size(), key.data(), key.size());
  return hash;
}

}  // namespace

Net::Bytes SecretForServer(const std::string& address, int port) {
  // sodium_init returns 1 when the library is already set up, so only a negative result is a
  // failure and repeated calls are fine.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
  // Hashed first, so that the key has the right size whatever the file holds.
  const Net::Bytes key = Hash(Files::KeptToken("table-key"), {});
  // The same address and port give the same secret again, which lets a returning phone match its
  // entry; another port alone changes it.
  return Hash(address + ":" + std::to_string(port), key);
}

bool GuestList::MayPresent(const std::string& account, const Net::Bytes& secret) const {
  const auto guest = _guests.find(account);
  if (guest == _guests.end()) return true;
  const Net::Bytes& known = guest->second.secret;
  // The sizes must be compared first, because sodium_memcmp reads secret.size() bytes from both
  // buffers. It takes the same time wherever they differ.
  return known.size() == secret.size() && sodium_memcmp(known.data(), secret.data(), secret.size()) == 0;
}

std::string GuestList::AccountOf(Net::ClientId client) const {
  for (const auto& [account, guest] : _guests) {
    if (guest.client == client) return account;
  }
  return {};
}

std::optional<Net::ClientId> GuestList::ClientOf(const std::string& account) const {
  const auto guest = _guests.find(account);
  if (guest == _guests.end()) return std::nullopt;
  return guest->second.client;
}

void GuestList::Admit(const std::string& account, Net::Bytes secret, Net::ClientId client) {
  _guests[account] = {std::move(secret), client};
}

}  // namespace Poker
