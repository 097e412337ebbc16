#include "ServicesTest.h"

#include "foundation/MainThreadDispatcher.h"
#include "foundation/ThemeLoader.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/sdk/LocalNameGenerator.h"
#include "services/Services.h"

namespace Poker::Testing {
namespace {

template <class T>
std::unique_ptr<T> Make(T*& seen) {
  // The pointer is noted before ownership passes to the bundle, so that a test can still steer the
  // object.
  auto made = std::make_unique<T>();
  seen = made.get();
  return made;
}

}  // namespace

ServicesTest::ServicesTest() { StartServices(); }

void ServicesTest::StartServices() {
  Facade::CacheThemeSettings(&theme);
  sdk = {.backend = Make(backend),
         .store = Make(store),
         .admob = Make(admob),
         .engineAds = Make(engine),
         .appLovin = Make(appLovin),
         .vungle = Make(vungle),
         .consent = Make(consent),
         .push = Make(push),
         .names = std::make_unique<Sdk::LocalNameGenerator>()};
  AddServices(scene(), sdk);
}

void ServicesTest::Restart() {
  Application::Shutdown();
  // The preferences go after the shutdown, so the next start reads back what was saved.
  PreferenceStore::UnloadShared();
  dialogs.dialogs.clear();
  dialogs.HideLoadingScreenWithoutCallback();
  scene().Add<ThemeLoader>();
  scene().Add<PlayerPreference>();
  scene().Add<MainThreadDispatcher>();
  StartServices();
}

void ServicesTest::Login() {
  // Emptied first, so that the lists tell of this login alone.
  logins.clear();
  fetches.clear();
  ugs().Login([this](bool success, const std::string&, int) { logins.push_back(success); },
              [this](bool success) { fetches.push_back(success); });
  Advance(1s);
}

std::optional<std::string> ServicesTest::CloudText(const std::string& key) {
  // Stays empty when the key is missing, and also when no answer comes within the one step.
  std::optional<std::string> text;
  ugs().GetDataForKey(key, [&](const UGSManager::CloudData& data) {
    if (data && data->contains(key)) text = data->at(key);
  });
  Step();
  return text;
}

}  // namespace Poker::Testing
