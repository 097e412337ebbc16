// An HTTP server on a free loopback port that gives prepared answers, for as long as this object lives.
#pragma once

#include <memory>
#include <string>

namespace Poker::Testing {

class CannedHttp {
 public:
  CannedHttp();
  ~CannedHttp();

  const std::string& url() const { return _url; }

  // For every request to `path` or below it, whatever the method. Other requests get 404.
  void Answer(const std::string& path, std::string body, int status = 200);
  // As the hosting API: lists one ready table server at that loopback port, and opens sessions on it.
  void ListTable(const std::string& tag, int port);

 private:
  struct Server;

  std::unique_ptr<Server> _server;
  std::string _url;
};

}  // namespace Poker::Testing
