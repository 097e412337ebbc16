#include "screens/shell/BootSceneController.h"

#include "foundation/PlayerPreference.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Task.h"

namespace Poker {
namespace {

constexpr int kMainScene = 1;
// Lets the boot screen be drawn even when there is no delay.
constexpr auto kLeastStay = 100ms;

}  // namespace

void BootSceneController::OnCreate() {
  Application::KeepScreenAwake(true);
  PlayerPreference::setLaunchCount(PlayerPreference::launchCount() + 1);
  CallAfter(_loadDelay + kLeastStay, lifetime(), &LoadLevel, TimeBase::Unscaled);
}

void BootSceneController::LoadLevel() { Scene::Current().Load(kMainScene); }

}  // namespace Poker
