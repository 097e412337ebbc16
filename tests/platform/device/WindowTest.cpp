/*
 * Drives a whole window through SDL's event queue and looks at what comes out: panel state,
 * application state, sound voices and the pixels of the window's surface. A test calls Open first,
 * since the helpers need the window it makes. Send, and through it Click and Press, queue an event
 * and run one frame, so its effect can be checked on the next line. The last test changes a tree
 * of elements for forty frames and compares the surface with a picture painted separately from the
 * same tree.
 */
#include "platform/device/Window.h"

#include <SDL.h>

#include <cstring>

#include "platform/device/AssetResources.h"
#include "platform/device/Renderer.h"
#include "platform/runtime/Audio.h"
#include "platform/ui/Label.h"
#include "platform/ui/Painting.h"
#include "platform/ui/Panel.h"
#include "support/RuntimeTest.h"

namespace Poker::Device {
namespace {

// A real window on SDL's drivers that need no hardware; it is wide, so the canvas starts 275 pixels in.
class WindowTest : public Testing::RuntimeTest {
 protected:
  void Open(const char* audioDriver = "dummy") {
    // SDL reads these hints when it starts its drivers, so they are set before the window is made.
    // The override priority makes them win over environment variables.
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
    // Press and release each get a frame of their own. The position is in window pixels, so the
    // side bar counts.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = x, .y = y}});
  }

  void Press(SDL_Keycode key, Uint16 modifiers = 0, Uint8 repeat = 0) {
    // A repeat other than 0 is what SDL reports while a key is held down.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}});
  }

  // What the window shows, as the rasteriser's pixels without their alpha.
  static std::vector<Pixel> Shown() {
    SDL_Window* shown = nullptr;
    // SDL numbers windows upwards from 1 and does not reuse a number, so windows of earlier tests
    // use some up. The search therefore covers a range and keeps the last window it finds.
    for (Uint32 id = 1; id < kMostWindows; ++id) {
      if (SDL_Window* found = SDL_GetWindowFromID(id)) shown = found;
    }
    const SDL_Surface* surface = SDL_GetWindowSurface(shown);
    std::vector<Pixel> pixels;
    for (int y = 0; y < surface->h; ++y) {
      // The pitch is in bytes and may exceed the width of a row's pixels, so each row's start is
      // worked out from it.
      const auto* row = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) pixels.push_back(row[x] & kColour);
    }
    return pixels;
  }

  static constexpr Uint32 kMostWindows = 100;
  static constexpr Pixel kColour = 0xffffff;
  std::unique_ptr<Window> window;
};

TEST_F(WindowTest, ClicksKeysTextAndPasteReachThePanel) {
  Open();
  auto& field = window->panel().root().Emplace<UI::TextField>();
  Click(100, 20);
  EXPECT_FALSE(field.hasFocus()) << "that was the side bar";
  EXPECT_FALSE(SDL_IsTextInputActive());
  // The canvas begins at 275, so 300 is 25 pixels into it, or 40 units.
  Click(300, 20);
  EXPECT_TRUE(SDL_IsTextInputActive());

  Send({.text = {.type = SDL_TEXTINPUT, .text = "Zoë!"}});
  // Takes away the exclamation mark. The paste then lands after the ë, which is two bytes long and
  // must stay whole.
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
  // The same key held down must not go back a second time.
  Press(SDLK_ESCAPE, 0, 1);
  EXPECT_EQ(backs, 1);

  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  EXPECT_TRUE(Application::isPaused());
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  EXPECT_FALSE(Application::isPaused());

  SDL_Event quit{.type = SDL_QUIT};
  // Queued without Send, because Run itself has to take the event; the test goes on only if Run
  // then returns.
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
    // Pausing keeps the short clip from running out during the test, and a paused voice still
    // counts as active.
    output.SetPaused(first, true);
    EXPECT_TRUE(output.IsActive(first));
    output.Stop(first);
    const AudioOutput::Voice second = output.Play(*clip, 1, loop);
    output.SetPaused(second, true);
    // The first voice is stopped again after the second has started. Its handle is out of date by
    // now and must not silence the newcomer.
    output.Stop(first);
    EXPECT_FALSE(output.IsActive(first));
    EXPECT_TRUE(output.IsActive(second));
  }
  // A clip that cannot be loaded yields a voice that is not active, which callers may still ask
  // about.
  EXPECT_FALSE(output.IsActive(output.Play({"FX/Absent", "absent.wav"}, 1, false)));
}

TEST_F(WindowTest, OpensWithoutASoundDevice) {
  // SDL knows no driver of this name, so sound fails to start. The window must open all the same,
  // and users of the current output must expect null.
  Open("no-such-driver");
  EXPECT_EQ(AudioOutput::current, nullptr);
}

// A ring that turns over a shaded seat, a countdown and a see-through plate over the ring and a chip elsewhere: the
// window repaints only what changed, in part over what it kept of the seat and with what it kept of the plate above,
// and must show what drawing the whole picture afresh shows.
TEST_F(WindowTest, RepaintingOnlyWhatChangedShowsTheWholePicture) {
  Open();
  UI::Element& root = window->panel().root();
  root.AddStyleSheetText(R"(
    .felt { position: absolute; width: 720px; height: 1280px; background: linear-gradient(#1f8a5a, #0b3d28); }
    .seat {
      position: absolute; left: 200px; top: 400px; width: 160px; height: 160px;
      border-radius: 80px; background-color: #182036; box-shadow: 0 6px 14px 3px #00000080;
    }
    .ring { position: absolute; left: 10px; top: 10px; width: 140px; height: 140px; border: 8px solid #f0c05a; }
    .timer { position: absolute; left: 120px; color: #f4f6fb; font-size: 22px; background-color: #0d1220; }
    .chip { position: absolute; left: 500px; top: 900px; width: 40px; height: 40px; border-radius: 20px; }
    .chip { background-color: #d6504a; }
    .plate {
      position: absolute; left: -20px; top: 120px; width: 200px; height: 50px; border-radius: 12px;
      border: 2px solid #f0c05a80; background-color: #0d122099; box-shadow: 0 3px 8px #00000073;
    }
  )");
  root.Emplace("", "felt");
  UI::Element& seat = root.Emplace("", "seat");
  UI::Element& ring = seat.Emplace("", "ring");
  auto& timer = seat.Emplace<UI::Label>("32");
  timer.EnableClass("timer", true);
  seat.Emplace("", "plate").Emplace<UI::Label>("Astrid").style().setColor(UI::Color::Rgb(0xf4f6fb));
  UI::Element& chip = root.Emplace("", "chip");

  // Resources and renderer separate from the window's, so the expected picture owes nothing to
  // what the window has kept.
  AssetResources resources;
  Renderer renderer(resources);
  UI::DrawList list;
  for (int frame = 0; frame < 40; ++frame) {
    ring.style().setRotate(static_cast<float>(6 * frame));
    // The text changes in frames 9, 19, 29 and 39, to 31, 30, 29 and 28, so most frames repaint
    // the ring without the countdown.
    if (frame % 10 == 9) timer.setText(std::to_string(31 - frame / 10));
    if (frame >= 20) chip.setTranslation({static_cast<float>(frame), 0});
    // Hidden in frames 30 to 33, so the chip must both vanish cleanly and come back.
    chip.setDisplayed(frame < 30 || frame > 33);
    window->RunFrame(10ms);
    // Painted from scratch, as the window paints only what changed.
    list.Clear();
    const UI::Vec2 size = window->panel().size();
    // Comes after the window's frame, so that both pictures show the tree in the same state.
    UI::PaintTree(window->panel().root(), {0, 0, size.x, size.y}, resources, list);
    const Bitmap whole = renderer.RenderToBitmap(list, Viewport({1000, 800}));
    std::vector<Pixel> expected;
    for (const Pixel pixel : whole.pixels) expected.push_back(pixel & kColour);
    // Stops at the first difference, since a wrong pixel could persist through the frames after
    // it.
    ASSERT_EQ(Shown(), expected) << "frame " << frame;
  }
}

}  // namespace
}  // namespace Poker::Device
