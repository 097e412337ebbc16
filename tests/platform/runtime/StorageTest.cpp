#include <sys/resource.h>

#include <csignal>

#include "platform/runtime/Files.h"
#include "platform/runtime/PreferenceStore.h"
#include "support/RuntimeTest.h"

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
  const rlimit fourBytes{4, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fourBytes);
  const bool saved = store.Save();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(StorageTest, EachUnreadableFileIsSetAside) {
  int count = 0;
  for (const std::string content : {R"({"coins": 5)", "[1]", R"({"coins": 5, "name": null})"}) {
    Files::WriteAtomically(file, content);
    const PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Files::Read(file.string() + ".unreadable-" + std::to_string(++count)), content);
  }
}

TEST_F(StorageTest, TheDeviceIdentifierBelongsToTheDataFolder) {
  const std::string identifier = Files::DeviceIdentifier();
  EXPECT_EQ(Files::DeviceIdentifier(), identifier);
  Settings::Get().dataDir /= "other";
  EXPECT_NE(Files::DeviceIdentifier(), identifier);
}

}  // namespace
}  // namespace Poker
