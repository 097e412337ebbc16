/*
 * Turns the hosting vendor's JSON answers into Deployment records and splits a record's link into
 * host and port. Both readers parse the body with ParseAnswer and fill the record through Read;
 * only the place of the status differs between the two answers. Text that fails to parse becomes a
 * null value, so the readers need a check of the shape and no exception handling.
 */
#include "online/hosting/Deployment.h"

#include "foundation/JSONHelper.h"
#include "platform/runtime/ParseInt.h"

namespace Poker {
namespace {

Deployment::Status StatusFrom(std::string_view text) {
  if (text == "Status.DEPLOYING") return Deployment::Status::Deploying;
  if (text == "Status.READY") return Deployment::Status::Ready;
  if (text == "Status.ERROR") return Deployment::Status::Error;
  return Deployment::Status::Other;
}

Deployment Read(const Json& record, const char* statusPointer) {
  Deployment deployment{.requestId = TextAt(record, "/request_id"),
                        .status = StatusFrom(TextAt(record, statusPointer)),
                        .tag = TextAt(record, "/tags/0"),
                        .link = TextAt(record, "/ports/Game Port/link")};
  // Stays empty for a tag that FromTag rejects. The record is kept all the same, so `table` has to
  // be tested before it is used.
  deployment.table = EdgegapServerManager::Table::FromTag(deployment.tag);
  // A missing or non-integer count leaves socketsUsage at 0, so such a server reads as having no
  // one on it.
  if (const auto usage = record.find("sockets_usage"); usage != record.end() && usage->is_number_integer()) {
    deployment.socketsUsage = usage->get<std::int64_t>();
  }
  return deployment;
}

}  // namespace

std::optional<Deployment> Deployment::FromStatusAnswer(std::string_view body) {
  const Json answer = ParseAnswer(body);
  if (!answer.is_object()) return std::nullopt;
  return Read(answer, "/current_status");
}

std::optional<std::vector<Deployment>> Deployment::FromListAnswer(std::string_view body) {
  const Json answer = ParseAnswer(body);
  // On a null or other non-object value find gives end(), so unreadable text and a missing list
  // both return nothing. An empty array is a valid answer and returns an empty vector.
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_array()) return std::nullopt;
  std::vector<Deployment> deployments;
  for (const Json& record : *data) deployments.push_back(Read(record, "/status"));
  return deployments;
}

std::optional<Link> Link::Parse(std::string_view link) {
  const std::size_t colon = link.find(':');
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const std::optional<int> port = ParseInt(link.substr(colon + 1));
  // The range check comes before the narrowing cast: "host:70000" gives nothing, since 70000 is
  // above 65535.
  if (!port || *port == 0 || !std::in_range<std::uint16_t>(*port)) return std::nullopt;
  return Link{std::string(link.substr(0, colon)), static_cast<std::uint16_t>(*port)};
}

std::string TextAt(const Json& answer, const char* pointer) {
  const Json::json_pointer path(pointer);
  return answer.contains(path) && answer.at(path).is_string() ? answer.at(path).get<std::string>() : "";
}

Json ParseAnswer(std::string_view body) {
  try {
    return JSONHelper::Parse(body);
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
}

}  // namespace Poker
