// A fresh folder that is removed, with all in it, when the object goes.
#pragma once

#include <filesystem>

namespace Poker::Testing {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace Poker::Testing
