#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"

namespace Poker::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), std::string("Cannot ") + action + " " + path.string());
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(_fd);
  }

  bool isOpen() const { return _fd >= 0; }
  int fd() const { return _fd; }

 private:
  int _fd;
};

void WriteToDisk(const fs::path& path, std::string_view content) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.isOpen()) Fail("create", path);
  while (!content.empty()) {
    const ssize_t written = ::write(file.fd(), content.data(), content.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.fd()) != 0) Fail("write", path);
}

}  // namespace

fs::path DataFolder() { return Settings::Get().dataDir; }

std::optional<std::string> Read(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.isOpen()) {
    if (errno == ENOENT) return std::nullopt;
    Fail("open", path);
  }
  std::string content;
  std::array<char, 16384> chunk;
  for (;;) {
    const ssize_t count = ::read(file.fd(), chunk.data(), chunk.size());
    if (count == 0) return content;
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
  }
}

void WriteAtomically(const fs::path& path, std::string_view content) {
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);

  // Named after the process, so that two games on one data folder never write into the same draft.
  const fs::path draft = path.string() + "." + std::to_string(::getpid()) + ".tmp";
  try {
    WriteToDisk(draft, content);
    fs::rename(draft, path);
  } catch (...) {
    ::unlink(draft.c_str());
    throw;
  }
  if (const Descriptor directory(folder, O_RDONLY); directory.isOpen()) ::fsync(directory.fd());
}

std::string KeptToken(std::string_view fileName) {
  constexpr std::size_t kTokenBytes = 32;
  const fs::path path = DataFolder() / fileName;
  if (auto kept = Read(path); kept && kept->size() == kTokenBytes * 2) return *std::move(kept);
  std::string token = Random::SecureToken(kTokenBytes);
  WriteAtomically(path, token);
  return token;
}

}  // namespace Poker::Files
