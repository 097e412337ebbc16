/*
 * Exercises preferences and files on a real file system: what a store reloads, what remains after
 * a failed write or a damaged file, and which permissions and drafts a write leaves behind. The
 * fixture's file lies in a folder below the data folder, and tests that save without creating that
 * folder rely on the write to make it.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/runtime/Files.h"
#include "platform/runtime/PreferenceStore.h"
#include "support/RuntimeTest.h"
#include "support/ScopedUmask.h"

namespace Poker {
namespace {

namespace fs = std::filesystem;

class StorageTest : public Testing::RuntimeTest {
 protected:
  const fs::path file = dataFolder.path() / "new" / "preferences.json";
};

TEST_F(StorageTest, OnlyWhatWasSavedComesBack) {
  PreferenceStore store(file);
  store.SetInt("coins", -5);
  store.SetString("name", "Zoë");
  ASSERT_TRUE(store.Save());
  store.SetInt("unsaved", 1);

  // A second store on the same path knows only what reached the disk. Asking for name as a number
  // gives the fallback 7, since the value held there is a string.
  const PreferenceStore reloaded(file);
  EXPECT_EQ(reloaded.GetInt("coins"), -5);
  EXPECT_EQ(reloaded.GetString("name"), "Zoë");
  EXPECT_EQ(reloaded.GetInt("name", 7), 7);
  EXPECT_FALSE(reloaded.HasKey("unsaved"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, AFullDiskLeavesTheEarlierContent) {
  PreferenceStore store(file);
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("coins", 2);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The saved JSON is longer than four bytes, so this limit makes the write fail as a full disk
  // would. Keeping the hard limit lets an ordinary process raise the soft one again.
  const rlimit fourBytes{4, usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which ends the process by default. Once it is ignored, the
  // write returns an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fourBytes);
  const bool saved = store.Save();
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 1);
  // A single entry means that the failed save left no draft beside the earlier file.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(StorageTest, EachUnreadableFileIsSetAside) {
  int count = 0;
  // The contents are an object cut short, a wrong top-level type and a null value. In the last,
  // coins is well formed, yet one bad value rejects the whole file.
  for (const std::string content : {R"({"coins": 5)", "[1]", R"({"coins": 5, "name": null})"}) {
    Files::WriteAtomically(file, content);
    const PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Files::Read(file.string() + ".unreadable-" + std::to_string(++count)), content);
  }
}

TEST_F(StorageTest, ThePlayersFoldersAreTheOwnersAloneWhateverTheUmask) {
  // A umask of 0 takes no permission away, so the private modes below cannot be owed to the
  // environment. The folders made here start out open and have to be tightened.
  const Testing::ScopedUmask openToAll(0);
  const fs::path player = dataFolder.path() / "player";
  Settings::Get().dataDir = player;
  fs::create_directories(player / "push");
  fs::permissions(dataFolder.path(), fs::perms::all);

  Files::WriteAtomically(player / "sessions" / "token", "secret");
  Files::MakePrivateFolder(player / "push");
  for (const fs::path& folder : {player, player / "sessions", player / "push"}) {
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
  }
  EXPECT_EQ(fs::status(player / "sessions" / "token").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(dataFolder.path()).permissions(), fs::perms::all);
}

TEST_F(StorageTest, TheDraftIsAlwaysANewFileAndNeverWhatALinkPointsTo) {
  const fs::path elsewhere = dataFolder.path() / "elsewhere";
  const fs::path missing = dataFolder.path() / "missing";
  Files::WriteAtomically(elsewhere, "kept");
  // This is where the write puts its draft, so each squatter occupies exactly that path
  // beforehand.
  const fs::path draft = file.string() + "." + std::to_string(::getpid()) + ".tmp";
  const std::function<void()> squatters[] = {
      [&] { fs::create_symlink(elsewhere, draft); },
      [&] { fs::create_symlink(missing, draft); },
      [&] { Files::WriteAtomically(draft, "left by a process that died"); },
  };
  for (const auto& squat : squatters) {
    fs::create_directories(file.parent_path());
    squat();
    Files::WriteAtomically(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_FALSE(fs::is_symlink(file));
    // Plain exists follows links and would call a dangling one absent; symlink_status looks at the
    // entry itself.
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
  }
  EXPECT_EQ(Files::Read(elsewhere), "kept");
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(StorageTest, TheDeviceIdentifierBelongsToTheDataFolder) {
  const std::string identifier = Files::DeviceIdentifier();
  EXPECT_EQ(Files::DeviceIdentifier(), identifier);
  Settings::Get().dataDir /= "other";
  EXPECT_NE(Files::DeviceIdentifier(), identifier);
}

}  // namespace
}  // namespace Poker
