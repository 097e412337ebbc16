// One player's writes that could not reach the backend: the latest body for each path. They are kept on the device,
// because a game that is closed while the backend is away would otherwise be given its older balance at the next start.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Poker::Sdk {

class UnsentWrites {
 public:
  using Bodies = std::map<std::string, std::string>;

  // A file that is missing or unreadable holds none.
  explicit UnsentWrites(std::filesystem::path file);

  const Bodies& bodies() const { return _bodies; }

  void Keep(const std::string& path, const std::string& body);
  void Forget(const std::string& path);

 private:
  void Save() const;

  std::filesystem::path _file;
  Bodies _bodies;
};

}  // namespace Poker::Sdk
