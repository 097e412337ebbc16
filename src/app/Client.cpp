#include "app/Client.h"

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/MainThreadDispatcher.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "foundation/ThemeLoader.h"
#include "minigames/MiniGames.h"
#include "online/OnlineComponents.h"
#include "platform/net/Http.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/sdk/LocalBundle.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Panel.h"
#include "screens/menu/MenuElements.h"
#include "screens/shell/BootSceneController.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/shell/RewardClocks.h"
#include "screens/table/TableElements.h"
#include "services/Services.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBoxUIController.h"
#include "toolkit/ToolkitElements.h"

namespace Poker {
namespace {

constexpr auto kLastWritesLimit = 3s;

// Shows a layout for as long as its scene lasts.
class Document final : public Component {
 public:
  Document(UI::Element& parent, std::string_view layout) : _root(parent.Add(UI::Instantiate(layout))) {}

  UI::Element& root() const { return _root; }

 private:
  void OnDestroy() override { _root.Remove(); }

  UI::Element& _root;
};

}  // namespace

Client::Client(UI::Panel& panel)
    : _stage(panel.root().Add(UI::Instantiate("layouts/Stage"))),
      _backKey(Application::onBackKey.Subscribe(this, &Client::OnBackKey)),
      _sdk(Sdk::MakeLocalBundle({.overlay = _stage.Get("ServiceOverlay"),
                                 .bannerSlot = _stage.Get("BannerSlot"),
                                 .notify = [](const std::string& text) { DialogBox::ShowToastMessage(text); }})) {
  RegisterToolkitElements();
  RegisterMiniGameElements();
  RegisterMenuElements();
  RegisterTableElements();

  Scene& scene = Scene::Current();
  scene.Define("Boot", [this](Scene& loading) { BuildBootScene(loading); });
  scene.Define("Main", [this](Scene& loading) { BuildMainScene(loading); });
  scene.Load("Boot");
  _startWatch += FrameLoop::onFrameEnd.Subscribe(this, &Client::NoteSignedInMenu);
  _startWatch += FrameLoop::onFrameShown.Subscribe(this, &Client::NoteSettledMenu);
}

Client::~Client() {
  Application::Shutdown();
  Net::Http::Finish(kLastWritesLimit);
  _stage.Remove();
}

void Client::BuildBootScene(Scene& scene) {
  scene.Add<Document>(_stage.Get("Screens"), "layouts/Boot");
  scene.Add<BootSceneController>(kBootDelay);
}

// Each component may rely on those before it, from its creation to its end.
void Client::BuildMainScene(Scene& scene) {
  scene.Add<ThemeLoader>();
  scene.Add<PlayerPreference>();
  scene.Add<MainThreadDispatcher>();
  scene.Add<SoundManager>();
  scene.Add<DialogBoxUIController>(_stage.Get("Dialogs"));
  AddServices(scene, _sdk);
  GameManager& gameManager = scene.Add<GameManager>();

  UI::Element& screens = scene.Add<Document>(_stage.Get("Screens"), "layouts/Main").root();
  // The menu shows the wallet already.
  auto& wheel = AddFortuneWheel(scene.AddObject(), screens, FortuneWheelUIController::CoinsPanelState::disabled);
  auto& rewardClocks = scene.Add<RewardClocks>(wheel, AddSlotMachine(scene.AddObject(), screens));
  auto& shell = scene.Add<PokerUIElementsController>(screens, rewardClocks);
  gameManager.SetAppShell(&shell);
  AddOnlineComponents(scene, shell, *_sdk.backend);
}

// Mark the stages of start-up in the developer log, where the benchmark of the start reads them: the frame whose logic
// has signed in and has the remote configuration, and the first frame on screen with that and the cover faded out.
bool Client::IsSignedIn() {
  const UGSManager* const ugs = Facade::ugs();
  return ugs != nullptr && ugs->IsSignedIn() && ugs->fetchedGameConfig();
}

void Client::NoteSignedInMenu() {
  if (_signedIn || !IsSignedIn()) return;
  Log::Info("The signed-in menu is drawn in this frame");
  _signedIn = true;
}

void Client::NoteSettledMenu() {
  const PokerUIElementsController* const shell = Facade::pokerUIElementsController();
  if (!_signedIn || shell == nullptr || shell->isShowingBlackOverlay()) return;
  Log::Info("The settled menu is on screen");
  _startWatch.Clear();
}

void Client::OnBackKey() {
  PokerUIElementsController* const shell = Facade::pokerUIElementsController();
  if (shell != nullptr && _stage.Get("ServiceOverlay").childCount() == 0) shell->OnBackKey();
}

}  // namespace Poker
