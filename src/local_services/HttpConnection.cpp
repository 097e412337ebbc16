#include "local_services/HttpConnection.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <charconv>
#include <chrono>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Poker::LocalServices {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using Parser = http::request_parser<http::string_body>;
using Message = Parser::value_type;

constexpr size_t kMaxBodyBytes = size_t{64} * 1024;
constexpr uint32_t kMaxHeaderBytes = 8 * 1024;
constexpr size_t kMaxPathBytes = 512;
constexpr size_t kDrainBytes = 1024;
// What the parser spends on each header field beside its text.
constexpr size_t kFieldBytes = 128;
// From the connection to the last byte of the request. The largest body comes in well within it even over a poor
// phone network, and a client that holds a connection open, or sends a byte now and then, is cut off.
constexpr auto kRequestDeadline = 10s;
constexpr auto kAnswerDeadline = 10s;
// A client may still be sending when it is answered. Closing at once would reset the connection, and the reset can
// destroy the answer before the client has read it.
constexpr auto kLingerTime = 2s;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::array<std::string_view, 10> kMethods = {"GET",     "HEAD",    "POST",  "PUT",   "DELETE",
                                                       "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};

std::string_view Text(beast::string_view text) { return {text.data(), text.size()}; }

Reply ErrorReply(Status status, const std::string& reason) { return Reply::Json({{"error", reason}}, status); }

// The path without its query, with its %XX sequences decoded.
std::string PathOf(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  for (size_t at = 0; at < target.size(); ++at) {
    unsigned char code = 0;
    const char* const digits = target.data() + at + 1;
    if (target[at] == '%' && at + 2 < target.size() &&
        std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
      path += static_cast<char>(code);
      at += 2;
    } else {
      path += target[at];
    }
  }
  return path;
}

// Only a plain body of declared length is read, so that its size is known before any of it is.
std::optional<Reply> Screen(const Parser& parser, const std::string& path) {
  const Message& request = parser.get();
  const std::string_view method = Text(request.method_string());
  if (std::ranges::find(kMethods, method) == kMethods.end() || (request.version() != 10 && request.version() != 11)) {
    return Reply{Status::BadRequest};
  }
  const bool hasBody = method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI";
  if (path.size() > kMaxPathBytes) return ErrorReply(Status::UriTooLong, "The path is too long.");
  if (request.count(http::field::transfer_encoding) != 0 ||
      (hasBody && request.count(http::field::content_length) == 0)) {
    return ErrorReply(Status::LengthRequired, "A body needs a Content-Length.");
  }
  if (request.count(http::field::content_encoding) != 0) {
    return ErrorReply(Status::UnsupportedMediaType, "A body must not be compressed.");
  }
  if (parser.content_length().value_or(0) > kMaxBodyBytes) return Reply{Status::PayloadTooLarge};
  return std::nullopt;
}

Reply Answer(const HttpServer::Handler& handler, const Message& raw, std::vector<std::string> captures) {
  Request request{.captures = std::move(captures),
                  .authorization = std::string(Text(raw[http::field::authorization])),
                  .host = std::string(Text(raw[http::field::host])),
                  .body = raw.body()};
  try {
    return handler(request);
  } catch (const Refusal& refusal) {
    return ErrorReply(refusal.status, refusal.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "poker-services: {}\n", error.what());
    return ErrorReply(Status::InternalError, "The request could not be served.");
  }
}

// A Get route also answers HEAD.
Reply Dispatch(const std::vector<Route>& routes, const Message& request, const std::string& path) {
  const std::string_view asked = Text(request.method_string());
  const std::string_view method = asked == "HEAD" ? "GET" : asked;
  for (const Route& route : routes) {
    if (route.method != method) continue;
    std::vector<std::string> captures(route.pattern->NumberOfCapturingGroups());
    std::vector<RE2::Arg> args;
    args.reserve(captures.size());
    for (std::string& capture : captures) args.emplace_back(&capture);
    std::vector<const RE2::Arg*> pointers;
    for (const RE2::Arg& arg : args) pointers.push_back(&arg);
    if (RE2::FullMatchN(path, *route.pattern, pointers.data(), static_cast<int>(pointers.size()))) {
      return Answer(route.handler, request, std::move(captures));
    }
  }
  return {Status::NotFound};
}

std::string ResponseText(const Reply& reply, bool withBody) {
  const auto code = static_cast<unsigned>(reply.status);
  std::string text = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n", code,
                                 Text(http::obsolete_reason(http::int_to_status(code))), reply.body.size());
  if (!reply.body.empty()) text += "Content-Type: application/json\r\n";
  text += "\r\n";
  if (withBody) text += reply.body;
  return text;
}

bool IsMalformed(const beast::error_code& error) {
  return error.category() == http::make_error_code(http::error::bad_method).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message;
}

// What a request holds once its header has been read: the read buffer, the fields, each in a block of its own, and
// room for the whole body.
size_t HeldBytes(const Parser& parser, const beast::flat_buffer& buffer) {
  size_t bytes = buffer.capacity() + parser.content_length().value_or(0);
  for (const auto& field : parser.get()) bytes += kFieldBytes + field.name_string().size() + field.value().size();
  return bytes;
}

class Connection : public ConnectionBook::Entry, public std::enable_shared_from_this<Connection> {
 public:
  Connection(asio::ip::tcp::socket socket, Routing& routing) : _stream(std::move(socket)), _routing(routing) {
    _parser.emplace();
    _parser->header_limit(kMaxHeaderBytes);
    // The screen refuses a long body before any of it is read. Boost 1.74 mishandles "no limit", hence one that is
    // never reached.
    _parser->body_limit(std::numeric_limits<uint64_t>::max());
  }

  void Start() {
    _routing.book->Enter(shared_from_this());
    _stream.expires_after(kRequestDeadline);
    http::async_read_header(_stream, _buffer, *_parser,
                            [self = shared_from_this()](beast::error_code error, size_t) { self->OnHeader(error); });
  }

  void LetGo() override {
    asio::post(_stream.get_executor(), [self = shared_from_this()] { self->_stream.close(); });
  }

 private:
  void OnHeader(const beast::error_code& error) {
    if (error == http::error::header_limit) return Write(Reply{Status::HeaderFieldsTooLarge});
    if (IsMalformed(error)) return Write(Reply{Status::BadRequest});
    if (error) return;  // gone, or too slow

    _path = PathOf(Text(_parser->get().target()));
    if (std::optional<Reply> refusal = Screen(*_parser, _path)) return Write(*refusal);
    if (!_routing.book->Hold(*this, HeldBytes(*_parser, _buffer))) return;
    if (_parser->is_done()) return OnRequest({});
    if (beast::iequals(_parser->get()[http::field::expect], "100-continue")) {
      asio::async_write(_stream, asio::buffer(kContinue), [self = shared_from_this()](beast::error_code sent, size_t) {
        if (!sent) self->ReadBody();
      });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(_stream, _buffer, *_parser,
                     [self = shared_from_this()](beast::error_code error, size_t) { self->OnRequest(error); });
  }

  void OnRequest(const beast::error_code& error) {
    if (error || !_routing.book->SetBusy(*this, true)) return;
    // Counted before the stop is looked at, so that a stop either sees this request or is seen by it.
    ++_routing.answering;
    if (_routing.stopping) {
      --_routing.answering;
      return;
    }
    _counted = true;
    Write(Dispatch(_routing.routes, _parser->get(), _path));
  }

  // The request is let go of first, so that the connection holds no more than its answer. One that is answered slowly
  // may be let go like any other.
  void Write(const Reply& reply) {
    _output = ResponseText(reply, !_parser->is_header_done() || _parser->get().method() != http::verb::head);
    _parser.reset();
    _buffer.clear();
    _buffer.shrink_to_fit();
    if (!_routing.book->Hold(*this, _output.capacity())) return Uncount();
    _routing.book->SetBusy(*this, false);
    _stream.expires_after(kAnswerDeadline);
    asio::async_write(_stream, asio::buffer(_output), [self = shared_from_this()](beast::error_code, size_t) {
      self->Uncount();
      self->_output = {};
      self->_routing.book->Hold(*self, 0);
      self->Linger();
    });
  }

  void Uncount() {
    if (std::exchange(_counted, false)) --_routing.answering;
  }

  void Linger() {
    beast::error_code ignored;
    _stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    _stream.expires_after(kLingerTime);
    Drain();
  }

  // Reads and drops what the client still sends, until it closes its end or the time is up.
  void Drain() {
    _buffer.clear();
    _stream.async_read_some(_buffer.prepare(kDrainBytes), [self = shared_from_this()](beast::error_code error, size_t) {
      if (!error) self->Drain();
    });
  }

  beast::tcp_stream _stream;
  beast::flat_buffer _buffer{kMaxHeaderBytes + kMaxBodyBytes};
  // Gone once the request has been answered.
  std::optional<Parser> _parser;
  std::string _path;
  std::string _output;
  bool _counted = false;
  Routing& _routing;
};

}  // namespace

void Serve(asio::ip::tcp::socket socket, Routing& routing) {
  beast::error_code ignored;
  socket.set_option(asio::ip::tcp::no_delay(true), ignored);
  std::make_shared<Connection>(std::move(socket), routing)->Start();
}

}  // namespace Poker::LocalServices
