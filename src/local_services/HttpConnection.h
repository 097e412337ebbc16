// One client's connection to poker-services: one request, read within a deadline and with capped headers, then its
// answer, then a close that lets the client read that answer. What it holds meanwhile is counted in the book.
#pragma once

#include <re2/re2.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "local_services/ConnectionBook.h"
#include "local_services/HttpServer.h"

namespace Poker::LocalServices {

struct Route {
  std::string method;
  std::unique_ptr<RE2> pattern;  // Matches the whole path; its groups are the captures.
  HttpServer::Handler handler;
};

// What every connection shares with the server. The routes and the book are set before the first connection.
struct Routing {
  std::vector<Route> routes;
  std::optional<ConnectionBook> book;
  std::atomic<bool> stopping = false;
  // Requests that have been read and whose answer is not yet written.
  std::atomic<int> answering = 0;
};

// Looks after the connection until it is closed, on the threads of the socket's executor.
void Serve(boost::asio::ip::tcp::socket socket, Routing& routing);

}  // namespace Poker::LocalServices
