#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

constexpr mode_t kOwnerOnly = S_IRWXU;
constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;

// Beneath `folder`, or `folder` itself. Both are absolute and normal.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  return std::ranges::mismatch(folder, path).in1 == folder.end();
}

fs::path Normal(const fs::path& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// Through the open folder, so that what is checked is what is changed.
void CloseToOthers(const fs::path& folder) {
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  struct stat status {};
  if (!directory.isOpen() || ::fstat(directory.fd(), &status) != 0 || status.st_uid != ::geteuid()) return;
  if ((status.st_mode & 07777) != kOwnerOnly && ::fchmod(directory.fd(), kOwnerOnly) != 0) Fail("protect", folder);
}

// The draft is always a file of its own making: whatever has its name, a draft that an earlier process of the same
// id left or a link that points elsewhere, is removed first, not followed.
void WriteToDisk(const fs::path& path, std::string_view content) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
  const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!file.isOpen() || ::fchmod(file.fd(), kOwnerReadWrite) != 0) Fail("create", path);
  while (!content.empty()) {
    const ssize_t written = ::write(file.fd(), content.data(), content.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.fd()) != 0) Fail("write", path);
}

}  // namespace

fs::path DataFolder() { return Settings::Get().dataDir; }

void MakePrivateFolder(const fs::path& folder) {
  const fs::path target = Normal(folder);
  const fs::path player = Normal(DataFolder());
  fs::path made;
  for (const fs::path& name : target) {
    made /= name;
    if (::mkdir(made.c_str(), kOwnerOnly) == 0) {
      // The umask may have taken some of the owner's own access as well.
      if (::chmod(made.c_str(), kOwnerOnly) != 0) Fail("protect", made);
    } else if (errno != EEXIST) {
      Fail("create", made);
    } else if (IsWithin(made, player)) {
      CloseToOthers(made);
    }
  }
}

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
  MakePrivateFolder(folder);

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

std::optional<fs::path> SetAside(const fs::path& file, std::string_view mark) {
  constexpr int kMostSetAside = 1000;
  for (int number = 1; number <= kMostSetAside; ++number) {
    fs::path aside = file.string() + "." + std::string(mark) + "-" + std::to_string(number);
    // A second name fails, rather than replaces, when that name is taken.
    if (::link(file.c_str(), aside.c_str()) == 0) {
      ::unlink(file.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return std::nullopt;
    // A file system without links: a look first must do.
    std::error_code error;
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(std::move(aside));
  }
  return std::nullopt;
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
