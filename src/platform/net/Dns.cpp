/*
 * Answers questions about names and the local network with blocking system calls, keeping no state
 * of its own. Each list that the system allocates goes to an owner at once, so every way out frees
 * it. Failures come back as empty results or false, not as exceptions.
 */
#include "platform/net/Dns.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <memory>

#include "platform/runtime/Settings.h"

namespace Poker::Net {
namespace {

// Empty when the address does not parse. An IPv6 host keeps its brackets, which is why
// `IsLoopback` looks for "[::1]".
std::string HostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return "";
  }
  const std::unique_ptr<char, decltype(&curl_free)> owned(host, &curl_free);
  return host;
}

bool IsLoopback(const std::string& host) { return host == "localhost" || host == "[::1]" || host.starts_with("127."); }

bool HasOutsideInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, &freeifaddrs);
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    const bool hasAddress =
        entry->ifa_addr != nullptr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    // The comparison holds only with the running flag set and the loopback flag clear.
    if (hasAddress && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ResolveHost(const std::string& host) {
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  // Naming one socket type keeps the resolver from listing an address once for each type. The
  // family above is what makes the cast to `sockaddr_in` below valid.
  wanted.ai_socktype = SOCK_DGRAM;
  addrinfo* first = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &first) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(first, &freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry != nullptr; entry = entry->ai_next) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text.data(), text.size());
    addresses.emplace_back(text.data());
  }
  return addresses;
}

std::string GetLocalIPAddress() {
  // The last byte is never offered to `gethostname`, so a name that is cut short still ends in a
  // zero.
  std::array<char, HOST_NAME_MAX + 1> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return "";
  const std::vector<std::string> addresses = ResolveHost(name.data());
  return addresses.empty() ? "" : addresses.front();
}

bool IsNetworkReachable() {
  if (reachabilityOverride) return *reachabilityOverride;
  // A backend on this machine counts as reachable even with every outside interface down.
  return IsLoopback(HostOf(Settings::Get().backendUrl)) || HasOutsideInterface();
}

}  // namespace Poker::Net
