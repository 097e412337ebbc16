// The conversation at the table, with a text field and a list of preset messages. Online, a message shows when the
// server sends it back; offline there is nobody to send it to.
#pragma once

#include <string>

#include "screens/shell/UIScreenElement.h"

namespace Poker {

namespace UI {
class ScrollView;
class TextField;
}  // namespace UI

class ChatScreenUIElement : public UIScreenElement {
 public:
  ChatScreenUIElement();

  void OnChildrenLoaded() override;

  void SendChatMessage();
  void SendChatMessagePreset(int presetChatId);
  void ToggleOpenChatPresets() { ToggleOpenChatPresets(!_showingChatPresetsPanel); }
  void ToggleOpenChatPresets(bool show);
  void OnReceivedTextChat(int playerID, const std::string& message);
  void ClearAndResetChatPanel();

 private:
  void ListPresets();

  UI::Element* _chatPresetsPanel = nullptr;
  UI::TextField* _chatTextField = nullptr;
  UI::ScrollView* _chatPanelScrollView = nullptr;
  bool _showingChatPresetsPanel = false;
  bool _sentPresetMessage = false;  // A preset went out a moment ago.
};

}  // namespace Poker
