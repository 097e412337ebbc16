/*
 * Typed text and preset picks go out through GameManager, and received lines come in through
 * OnReceivedTextChat, which adds them to the panel. Offline the typed text takes a short cut:
 * SendChatMessage calls OnReceivedTextChat itself. OnChildrenLoaded must run before a message is
 * sent or shown, as the other methods use the element pointers it stores without checking them.
 */
#include "screens/table/ChatScreenUIElement.h"

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/ChatText.h"
#include "screens/table/GamePlayScreenUIElement.h"

namespace Poker {
namespace {

constexpr Seconds kPresetInterval = 500ms;
constexpr int kOfflineLocalSeat = 0;

}  // namespace

ChatScreenUIElement::ChatScreenUIElement() : UIScreenElement(Views::ChatScreen) {}

void ChatScreenUIElement::OnChildrenLoaded() {
  _chatPanelScrollView = &Get<UI::ScrollView>("ChatPanelScrollView");
  _chatPresetsPanel = &Get("ChatPresetsPanel");
  _chatPresetsPanel->setDisplayed(false);
  _chatTextField = &Get<UI::TextField>("TextField");
  _chatTextField->On<UI::SubmitEvent>([this] { SendChatMessage(); });
  Get("SubmitMessageButton").OnClick([this] { SendChatMessage(); });
  Get("OpenPresetChats").OnClick([this] { ToggleOpenChatPresets(); });
  Get("CloseButton").OnClick([] { Facade::pokerUIElementsController()->ToggleChatScreen(false); });
  ListPresets();
}

void ChatScreenUIElement::ListPresets() {
  const AssetsCollection& assets = *Facade::assetCollection();
  auto& list = Get<UI::ScrollView>("ChatPresetsScrollView");
  // A preset's id is its position in chatPresets, counted from 0. The capture copies the index and
  // then steps it, so each item keeps its own number.
  for (int index = 0; const std::string& preset : assets.chatPresets) {
    UI::Element& item = list.Add(UI::Instantiate(assets.chatItemPresetItem));
    item.Get<UI::Label>().setText(preset);
    item.OnClick([this, presetChatId = index++] { SendChatMessagePreset(presetChatId); });
  }
}

void ChatScreenUIElement::SendChatMessage() {
  SoundManager::Play(AudioClips::ButtonClick);
  const std::string text = ChatText::Clean(_chatTextField->value());
  // Input that cleans down to nothing is left in the field, and nothing is sent.
  if (text.empty()) return;
  _chatTextField->setValue({});

  if (GameUtils::isOnlineGame()) {
    GameManager::instance->OnSendTextChat(text);
    return;
  }
  PokerUIElementsController& shell = *Facade::pokerUIElementsController();
  shell.gamePlayScreenUIElement().OnReceivedTextChat(kOfflineLocalSeat, text);
  shell.ToggleChatScreen(false);
  OnReceivedTextChat(kOfflineLocalSeat, text);
}

void ChatScreenUIElement::SendChatMessagePreset(int presetChatId) {
  SoundManager::Play(AudioClips::ButtonClick);
  // Online, the first tap finds the flag false, sets it and sends. A second tap within 500 ms
  // finds it true and sends nothing, though the list still closes. Offline the flag is not
  // touched.
  if (GameUtils::isOnlineGame() && !std::exchange(_sentPresetMessage, true)) {
    GameManager::instance->OnSendPresetChat(presetChatId);
    Schedule(kPresetInterval, [this] { _sentPresetMessage = false; });
  }
  ToggleOpenChatPresets(false);
}

void ChatScreenUIElement::ToggleOpenChatPresets(bool show) {
  SoundManager::Play(AudioClips::ButtonClick);
  _chatPresetsPanel->setDisplayed(show);
  // The overload without an argument flips this flag, so it has to follow every change of the
  // panel.
  _showingChatPresetsPanel = show;
}

void ChatScreenUIElement::OnReceivedTextChat(int playerID, const std::string& message) {
  const AssetsCollection& assets = *Facade::assetCollection();
  // A player without a seat profile gives null here, and the line is then headed Spectator.
  const auto* seat = Facade::pokerUIElementsController()->gamePlayScreenUIElement().GetUIPlayerProfile(playerID);
  const bool isOwn = GameManager::instance->IsLocalPlayer(playerID);

  UI::Element& line =
      _chatPanelScrollView->Add(UI::Instantiate(isOwn ? assets.chatItemLocalPlayer : assets.chatItemOppPlayer));
  line.Get<UI::Button>().setText(ChatText::Line(seat != nullptr ? seat->playerName() : "Spectator", message));
  _chatPanelScrollView->ScrollTo(line);
}

void ChatScreenUIElement::ClearAndResetChatPanel() { _chatPanelScrollView->Clear(); }

}  // namespace Poker
