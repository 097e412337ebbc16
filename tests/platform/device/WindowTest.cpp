#include "platform/device/Window.h"

#include <SDL.h>

#include <cstring>

#include "platform/runtime/Audio.h"
#include "platform/ui/Panel.h"
#include "support/RuntimeTest.h"

namespace Poker::Device {
namespace {

// A real window on SDL's drivers that need no hardware; it is wide, so the canvas starts 275 pixels in.
class WindowTest : public Testing::RuntimeTest {
 protected:
  void Open(const char* audioDriver = "dummy") {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audioDriver, SDL_HINT_OVERRIDE);
    window = std::make_unique<Window>("Test", PixelSize{1000, 800});
    window->RunFrame(10ms);
  }

  // SDL's queue is filled directly, as its own drivers do.
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    window->RunFrame(10ms);
  }

  void Click(int x, int y) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = x, .y = y}});
  }

  void Press(SDL_Keycode key, Uint16 modifiers = 0, Uint8 repeat = 0) {
    Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}});
  }

  std::unique_ptr<Window> window;
};

TEST_F(WindowTest, ClicksKeysTextAndPasteReachThePanel) {
  Open();
  auto& field = window->panel().root().Emplace<UI::TextField>();
  Click(100, 20);
  EXPECT_FALSE(field.hasFocus()) << "that was the side bar";
  EXPECT_FALSE(SDL_IsTextInputActive());
  Click(300, 20);
  EXPECT_TRUE(SDL_IsTextInputActive());

  Send({.text = {.type = SDL_TEXTINPUT, .text = "Zoë!"}});
  Press(SDLK_BACKSPACE);
  Application::SetClipboardText(" Ace");
  Press(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(field.value(), "Zoë Ace");
}

TEST_F(WindowTest, EscapeGoesBackMinimisingPausesAndClosingEndsTheLoop) {
  Open();
  int backs = 0;
  const Subscription listening = Application::onBackKey.Subscribe([&backs] { ++backs; });
  Press(SDLK_ESCAPE);
  Press(SDLK_ESCAPE, 0, 1);
  EXPECT_EQ(backs, 1);

  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  EXPECT_TRUE(Application::isPaused());
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  EXPECT_FALSE(Application::isPaused());

  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  window->Run();
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(WindowTest, AVoiceThatHasEndedNoLongerControlsItsChannel) {
  Open();
  AudioOutput& output = *AudioOutput::current;
  const auto clip = AudioClip::Load("FX/Fold");
  // A clip that loops is streamed, and the others take a channel.
  for (const bool loop : {true, false}) {
    const AudioOutput::Voice first = output.Play(*clip, 1, loop);
    output.SetPaused(first, true);
    EXPECT_TRUE(output.IsActive(first));
    output.Stop(first);
    const AudioOutput::Voice second = output.Play(*clip, 1, loop);
    output.SetPaused(second, true);
    output.Stop(first);
    EXPECT_FALSE(output.IsActive(first));
    EXPECT_TRUE(output.IsActive(second));
  }
  EXPECT_FALSE(output.IsActive(output.Play({"FX/Absent", "absent.wav"}, 1, false)));
}

TEST_F(WindowTest, OpensWithoutASoundDevice) {
  Open("no-such-driver");
  EXPECT_EQ(AudioOutput::current, nullptr);
}

}  // namespace
}  // namespace Poker::Device
