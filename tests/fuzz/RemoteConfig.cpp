// The remote configuration, from a launch of the whole game to the parts of the menu that show it.
#include "foundation/JSONHelper.h"
#include "fuzz/PhoneRig.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Files.h"

namespace Poker::Fuzzing {
namespace {

class ConfigHarness final : public Harness {
 public:
  void Run(ByteView input) override {
    // The backend passes on nothing else.
    const auto config = JSONHelper::TryDeSerializeJSON<Json>(TextOf(input));
    if (!config || !config->is_object()) return;
    Files::WriteAtomically(_phone.services.RemoteConfigFile(), TextOf(input));
    _phone.Relaunch();
    for (const char* button : {"TexasHoldemOnlineRandom", "TableSelectionItem"}) {
      _phone.TapIfPossible(button);
      _phone.Advance(1s);
    }
    _phone.ExpectNoFailures();
  }

 private:
  PhoneRig _phone;
};

std::vector<Bytes> Seeds() {
  Json config = JSONHelper::Parse(Files::Read(Assets::Root() / "remote-config.json").value());
  std::vector<Bytes> seeds{BytesOf(JSONHelper::Write(config))};
  config["adsConfig"]["showAdsInIos"] = false;
  seeds.push_back(BytesOf(JSONHelper::Write(config)));
  config["updateconfigArray"][0]["android"] = {{"suspended", true}, {"forceupdate", false}, {"targetapp", "next"}};
  seeds.push_back(BytesOf(JSONHelper::Write(config)));
  return seeds;
}

}  // namespace

const FuzzTarget kRemoteConfig{"config", FuzzTarget::Format::Json, &Seeds, &Start<ConfigHarness>};

}  // namespace Poker::Fuzzing
