#include "fuzz/TableRig.h"

#include "app/TableServer.h"
#include "flow/GameManager.h"
#include "flow/Plausibility.h"
#include "foundation/GameUtils.h"
#include "online/NetworkController.h"
#include "platform/runtime/Random.h"
#include "table/GameJson.h"

namespace Poker::Fuzzing {

TableRig::TableRig() {
  longestFrame = 1s;
  Settings& settings = Settings::Get();
  settings.listenAddress = "127.0.0.1";
  settings.port = 0;
  settings.hostingUrl = settings.selfDeleteUrl = "";
}

std::uint16_t TableRig::Open() {
  Random::SeedAll(1);
  const Async<bool> started = StartTableServer(scene());
  EXPECT_TRUE(AdvanceUntil([&] { return started.isDone(); }) && started.Get());
  return NetworkController::instance->networkManager().transport()->localPort();
}

void TableRig::Close() {
  if (Core::Game* game = GameManager::instance->game()) {
    EXPECT_TRUE(IsPlausible(game->Snapshot())) << "Clients would refuse " << Core::WriteGameData(game->Snapshot());
  }
  TearDown();
  GameUtils::Reset();
  ExpectNoFailures();
}

void TableRig::Settle() {
  constexpr int kFrames = 4;
  for (int frame = 0; frame < kFrames; ++frame) Step(0ms);
}

}  // namespace Poker::Fuzzing
