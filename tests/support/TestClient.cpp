/*
 * Ends the client, reads the text it draws, and finds and taps buttons by their captions.
 */
#include "support/TestClient.h"

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "services/UGSManager.h"

namespace Poker::Testing {

void TestClient::Quit() {
  // The client is destroyed before the shared state below, so that nothing is unloaded under a
  // client that still runs.
  _client.reset();
  PreferenceStore::UnloadShared();
  GameUtils::Reset();
}

bool TestClient::IsReady() {
  const UGSManager* const ugs = Facade::ugs();
  return ugs != nullptr && ugs->IsSignedIn() && ugs->fetchedGameConfig();
}

std::string TestClient::ScreenText() {
  std::string all;
  for (const std::string& text : driver.DrawnTexts()) {
    all += text;
    // Keeps the words of neighbouring texts apart; a search can therefore match across two texts.
    if (!all.ends_with(' ')) all += ' ';
  }
  return all;
}

// Climbs from each matching label to a button around it. One that a dialog covers fails CanTap, so
// the search goes on to the next label with that caption.
UI::Element* TestClient::FindButton(std::string_view caption) {
  for (UI::Label* const label : panel.root().FindAll<UI::Label>()) {
    if (label->text() != caption || !label->shown()) continue;
    for (UI::Element* element = label; element != nullptr; element = element->parent()) {
      if (dynamic_cast<UI::Button*>(element) != nullptr && driver.CanTap(*element)) return element;
    }
  }
  return nullptr;
}

void TestClient::TapButton(std::string_view caption) {
  UI::Element* const button = FindButton(caption);
  ASSERT_NE(button, nullptr) << "No button \"" << caption << "\" can be tapped. On screen: " << ScreenText();
  driver.Tap(*button);
}

void TestClient::PressBack() {
  Application::onBackKey.Raise();
  RuntimeTest::Step();
}

}  // namespace Poker::Testing
