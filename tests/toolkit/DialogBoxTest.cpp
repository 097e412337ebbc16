/*
 * Checks the static DialogBox calls for dialogs, the loading overlay and toasts, with and without
 * a host to serve them. The fixture lays a host layer over an element named "screen", so whether
 * that element can be tapped shows whether the layer blocks input. Answers come back through
 * `record` into `answers`, which shows both their order and how many there were. Closing and
 * fading take time, so a check right after a call sees the state before the animation, and one
 * after Settle the state at rest.
 */
#include "toolkit/DialogBox.h"

#include "ToolkitTest.h"
#include "toolkit/DialogBoxUIController.h"
#include "toolkit/Toast.h"

namespace Poker::Testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using Answer = std::pair<bool, bool>;
// The pair holds the callback's two arguments, the response and whether the dialog was cancelled.
// A "no" and a cancellation both respond false, so the second value is what tells them apart.
constexpr Answer kYes{true, false};
constexpr Answer kNo{false, false};
constexpr Answer kCancelled{false, true};

constexpr auto kBox = "dialog-box-main-container";
// The dialog and the overlay each have an element named "cancel-button", so the path includes the
// parent.
constexpr auto kDialogCancel = "dialog-box-body/cancel-button";
constexpr auto kOverlayCancel = "down-part/cancel-button";

using NoDialogHostTest = ToolkitTest;

TEST_F(NoDialogHostTest, QueriesAnswerFalseAndOnlySomeCallsComplain) {
  // Drops what the setup logged, so that the counts below cover just these calls.
  log.clear();
  DialogBox::ShowLoadingScreen();
  DialogBox::ForceHideDialogBox();
  DialogBox::ForceHideDialogBoxWithoutCallback();
  EXPECT_FALSE(DialogBox::isShowingDialog() || DialogBox::isShowingLoadingScreen() ||
               DialogBox::isShowingToastMessage());
  EXPECT_THAT(log, IsEmpty());

  DialogBox::ShowDialogBox();
  DialogBox::ShowToastMessage();
  DialogBox::ForceHideToastMessage();
  DialogBox::HideLoadingScreenWithoutCallback();
  EXPECT_FALSE(DialogBox::HideCancellableLoadingScreenWithCallback());
  // Five calls and five messages: each of them complains once, including the one that returns a
  // value.
  EXPECT_EQ(log.size(), 5U);
  EXPECT_THAT(log, Each(StartsWith("Dialog instance not found.")));
}

class DialogBoxTest : public ToolkitTest {
 protected:
  DialogBoxTest() {
    ui.root().Emplace("screen").style().setFlexGrow(1);
    layer = &ui.root().Emplace();
    // Taken out of the flow and stretched over the root, the layer covers "screen". It was added
    // later, so it also lies on top.
    layer->style().setPosition(UI::Position::Absolute).setInset(0);
    scene().Add<DialogBoxUIController>(*layer);
  }

  void Settle() { Advance(1s); }
  int Clicks() const { return audio.Count("FX/ButtonClick"); }
  float ToastOpacity() { return ui.Get("toast-label").resolvedStyle().opacity; }

  UI::Element* layer;
  std::vector<Answer> answers;
  DialogCallback record = [this](bool response, bool cancelled) { answers.emplace_back(response, cancelled); };
};

TEST_F(DialogBoxTest, EachButtonGivesItsAnswerAndTheScreenIsBlockedOnlyMeanwhile) {
  for (const char* button : {"yes-button", "no-button", kDialogCancel}) {
    DialogBox::ShowDialogBox("Title", "Question", "Sure", "Never", true, "Later", record);
    Settle();
    EXPECT_THAT(ui.DrawnTexts(), ElementsAre("Title", "Question", "Sure", "Never", "Later"));
    EXPECT_FALSE(ui.CanTap("screen"));
    ui.Tap(button);
    // The dialog stops counting as shown with the tap itself, before its closing has run. The
    // screen is checked after that has ended.
    EXPECT_FALSE(DialogBox::isShowingDialog());
    Settle();
    EXPECT_TRUE(ui.CanTap("screen"));
  }
  EXPECT_THAT(answers, ElementsAre(kYes, kNo, kCancelled));
  // Three dialogs make six sounds, one as each opens and one for its button.
  EXPECT_EQ(Clicks(), 6);
}

TEST_F(DialogBoxTest, AFourthTextSelectsTheYesAndNoForm) {
  // A string literal converts to bool more readily than to a string class, so a fourth text could
  // end up as the flag of the shorter form. Seeing "Never" drawn proves that it doesn't.
  DialogBox::ShowDialogBox("Title", "Question", "Sure", "Never");
  Settle();
  EXPECT_THAT(ui.DrawnTexts(), ElementsAre("Title", "Question", "Sure", "Never"));
  // Here the fourth argument is the flag, which adds a cancel button with its default text. The
  // call also replaces the dialog still on show.
  DialogBox::ShowDialogBox("Title", "News", "OK", true);
  Settle();
  EXPECT_THAT(ui.DrawnTexts(), ElementsAre("Title", "News", "OK", "Cancel"));
}

TEST_F(DialogBoxTest, ADoubleTapAnswersOnce) {
  DialogBox::ShowDialogBox("Title", "News", "OK", false, record);
  Settle();
  // Taken before the first tap, so that the second one lands on the same spot while the dialog is
  // closing.
  const UI::Vec2 button = ui.Get("yes-button").worldBounds().center();
  ui.TapAt(button);
  ui.TapAt(button);
  EXPECT_THAT(answers, ElementsAre(kYes));
}

TEST_F(DialogBoxTest, AKeptDialogAnswersEveryPressAndOutlastsForceHides) {
  DialogBox::ShowDialogBox("Update", "Required", "OK", false, record, true);
  Settle();
  ui.Tap("yes-button");
  Settle();
  ui.Tap("yes-button");
  // A kept dialog neither closes nor reports a cancellation here, so `answers` still holds just
  // the two presses.
  DialogBox::ForceHideDialogBox();
  EXPECT_THAT(answers, ElementsAre(kYes, kYes));
  EXPECT_EQ(Clicks(), 3);
  EXPECT_TRUE(DialogBox::isShowingDialog());

  // An ordinary dialog takes the place of a kept one and ends the keeping, so the next force hide
  // works again.
  DialogBox::ShowDialogBox("Title", "Question", "Yes", "No");
  DialogBox::ForceHideDialogBoxWithoutCallback();
  EXPECT_FALSE(DialogBox::isShowingDialog());
}

TEST_F(DialogBoxTest, AFinalDialogOutlastsEveryLaterDialogAndForceHide) {
  DialogBox::ShowFinalDialogBox("Update", "Required", "OK", record);
  Settle();
  // All the dialogs share one callback, so the texts drawn below are what tells that the first is
  // still up. Neither a kept dialog nor a second final one may replace it.
  DialogBox::ShowDialogBox("Title", "Question", "Yes", "No", false, record);
  DialogBox::ShowDialogBox("Title", "Kept", "OK", false, record, true);
  DialogBox::ShowFinalDialogBox("Title", "Final", "OK", record);
  DialogBox::ForceHideDialogBox();
  DialogBox::ForceHideDialogBoxWithoutCallback();
  Settle();
  // Both presses count although no time passes between them, unlike the double tap on an ordinary
  // dialog.
  for (int press = 0; press < 2; ++press) ui.Tap("yes-button");
  Settle();
  EXPECT_THAT(ui.DrawnTexts(), ElementsAre("Update", "Required", "OK"));
  EXPECT_FALSE(ui.CanTap("screen"));
  EXPECT_THAT(answers, ElementsAre(kYes, kYes));
}

TEST_F(DialogBoxTest, AForceHideIsImmediateAndAnswersOnlyADialogThatShows) {
  DialogBox::ShowDialogBox("Title", "News", "OK", false, record);
  Settle();
  DialogBox::ForceHideDialogBox();
  // Checked without letting time pass: a force hide has no closing phase that still blocks the
  // screen.
  EXPECT_TRUE(ui.CanTap("screen"));
  // Nothing shows any more, so this call adds no second cancellation.
  DialogBox::ForceHideDialogBox();
  DialogBox::ShowDialogBox("Title", "News", "OK", false, record);
  DialogBox::ForceHideDialogBoxWithoutCallback();
  EXPECT_THAT(answers, ElementsAre(kCancelled));
}

TEST_F(DialogBoxTest, ADialogComesUpWhateverCameJustBefore) {
  // The ways in which the first dialog may be left: still open, hidden at once, or in the middle
  // of closing.
  const std::function<void()> preludes[] = {
      [] {},
      [] { DialogBox::ForceHideDialogBoxWithoutCallback(); },
      [this] { layer->Get<Dialog>().HideDialogBox(); },
  };
  for (const auto& prelude : preludes) {
    // The first dialog must not report anything, whether it is replaced or hidden, so its callback
    // fails the test.
    DialogBox::ShowDialogBox("Title", "First", "OK", false, [](bool, bool) { ADD_FAILURE(); });
    Settle();
    prelude();
    // Shown without a pause after the prelude. A closing that is still under way must not take
    // this dialog down with it, which the check after Settle would reveal.
    DialogBox::ShowDialogBox("Title", "Second", "OK", false, record);
    Settle();
    EXPECT_TRUE(ui.IsShown(kBox));
    ui.Tap("yes-button");
  }
  EXPECT_THAT(answers, ElementsAre(kYes, kYes, kYes));
}

TEST_F(DialogBoxTest, ADialogShownByACallbackIsClosedWithItUnlessKept) {
  for (const bool keep : {false, true}) {
    // Runs inside the press on the first dialog. The closing that follows the answer also takes
    // the new dialog, unless that one is kept.
    const auto showNext = [keep](bool, bool) { DialogBox::ShowDialogBox("Title", "Next", "OK", false, {}, keep); };
    DialogBox::ShowDialogBox("Title", "First", "OK", false, showNext);
    Settle();
    ui.Tap("yes-button");
    Settle();
    EXPECT_EQ(DialogBox::isShowingDialog(), keep);
    EXPECT_EQ(ui.IsShown(kBox), keep);
    // The cast is needed to compare the result with a bool. The screen is free exactly when no
    // dialog was kept.
    EXPECT_NE(static_cast<bool>(ui.CanTap("screen")), keep);
  }
}

TEST_F(DialogBoxTest, TheFirstHostKeepsServing) {
  UI::Element& other = ui.root().Emplace("other");
  scene().Add<DialogBoxUIController>(other);
  EXPECT_THAT(log, Contains("Dialog instance is already set. Ignoring the new assignment."));
  // The second host has a dialog of its own, but the static calls go on reaching the first one.
  DialogBox::ShowDialogBox();
  EXPECT_TRUE(layer->Get<Dialog>().isShowingDialogBox());
  EXPECT_FALSE(other.Get<Dialog>().isShowingDialogBox());
}

TEST_F(DialogBoxTest, AHostWhoseElementsAreGoneOnlyComplains) {
  layer->Remove();
  Step();
  DialogBox::ShowDialogBox();
  // The host is still registered, so the message differs from the one for a missing host.
  EXPECT_THAT(log, Contains("ShowDialogBox: Null reference"));
  EXPECT_FALSE(DialogBox::isShowingDialog());
}

TEST_F(DialogBoxTest, SizesComeFromAttributesAndButtonWidthsAreClamped) {
  auto& dialog = Show<Dialog>(R"(<Dialog width="600" header-height="100" button-width="8"/>)");
  EXPECT_EQ(dialog.width(), 600);
  EXPECT_EQ(dialog.Get("dialog-box-body").layout().height, 300);
  // The attribute's 8 is raised to 10, and the 40 below is lowered to 30. UpdateSizeProperties
  // allows a smaller width and ends at 5.
  EXPECT_NEAR(dialog.buttonWidth(), 10, 0.01);
  dialog.setButtonWidth(40);
  EXPECT_NEAR(dialog.buttonWidth(), 30, 0.01);
  dialog.UpdateSizeProperties(600, 400, 80, 95, 3);
  EXPECT_NEAR(dialog.buttonWidth(), 5, 0.01);
}

TEST_F(DialogBoxTest, TheOverlayCancelsOnlyWhenItOffersTo) {
  int first = 0;
  int second = 0;
  DialogBox::ShowLoadingScreen("Wait", false, [&] { ++first; });
  Settle();
  // An overlay without a cancel button refuses, and leaves both itself and its callback alone.
  EXPECT_FALSE(DialogBox::HideCancellableLoadingScreenWithCallback());
  EXPECT_THAT(ui.DrawnTexts(), ElementsAre("Wait"));
  EXPECT_FALSE(ui.CanTap("screen"));
  EXPECT_EQ(ui.Get("loading-icon").layout().width, ui.Get("top-part/message").layout().height);

  // Replaces the text and the callback of the overlay on show, so the cancellation reaches the
  // newer callback alone.
  DialogBox::ShowLoadingScreen("Wait", true, [&] { ++second; });
  ui.Tap(kOverlayCancel);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Clicks(), 2);
  EXPECT_FALSE(DialogBox::isShowingLoadingScreen());
  EXPECT_THAT(ui.DrawnTexts(), IsEmpty());

  Settle();
  // Called for the drawing it does, not for its result. A further second with the overlay hidden
  // must then ask for no redraw.
  ui.DrawnTexts();
  Settle();
  EXPECT_FALSE(ui.panel().needsRedraw()) << "the hidden icon must not keep the panel busy";
}

TEST_F(DialogBoxTest, AToastFadesInStaysAndFadesOut) {
  Step();
  DialogBox::ShowToastMessage("Hello", 2s, ToastPostion::Top);
  Advance(160ms);
  EXPECT_NEAR(ToastOpacity(), 0.5, 0.03);
  EXPECT_THAT(ui.Get("toast-label").classes(), ElementsAre("toast-message", "toast-pos-top"));
  EXPECT_TRUE(ui.CanTap("screen"));
  Advance(2100ms);
  // 2.26 s have passed since the call and the toast still counts as showing, so its 2 s don't
  // include the fade-in.
  EXPECT_TRUE(DialogBox::isShowingToastMessage());
  Advance(160ms);
  // The toast stops counting as shown when it begins to fade out, while the label is still half
  // visible.
  EXPECT_FALSE(DialogBox::isShowingToastMessage());
  EXPECT_NEAR(ToastOpacity(), 0.5, 0.05);
  Advance(200ms);
  EXPECT_FALSE(ui.Get("toast-label").displayed());
}

TEST_F(DialogBoxTest, AShownToastTakesANewTextAndWholeSecondsButKeepsItsPlace) {
  DialogBox::ShowToastMessage("First");
  Settle();
  // The 3.7 s are cut to 3, counted from this call: the toast still shows after 2.99 s and is gone
  // at 3.01 s. The new position is ignored while a toast is up.
  DialogBox::ShowToastMessage("Second", 3.7s, ToastPostion::Top);
  EXPECT_EQ(ui.TextOf("toast-label"), "Second");
  EXPECT_EQ(layer->Get<Toast>().showAt(), ToastPostion::Bottom);
  Advance(2990ms);
  EXPECT_TRUE(DialogBox::isShowingToastMessage());
  Advance(20ms);
  EXPECT_FALSE(DialogBox::isShowingToastMessage());
}

TEST_F(DialogBoxTest, AToastThatInterruptsAFadeGetsItsFullTime) {
  // The first two moments fall into the fade-in of the first toast and the last two into its
  // fade-out, after its stay of 1 s.
  for (const Seconds interruption : {10ms, 150ms, 1400ms, 1530ms}) {
    DialogBox::ShowToastMessage("First", 1s);
    Advance(interruption);
    DialogBox::ShowToastMessage("Second", 2s);
    Advance(2250ms);
    // A timer or fade left over from the first toast would have dimmed the second by now.
    EXPECT_EQ(ToastOpacity(), 1) << interruption.count();
    Settle();
    EXPECT_FALSE(ui.IsShown("toast-label"));
  }
}

TEST_F(DialogBoxTest, ADialogRemovesTheToastAndTheNextOneEndsEvenAfterALongFrame) {
  DialogBox::ShowToastMessage("First");
  Settle();
  DialogBox::ShowDialogBox();
  EXPECT_FALSE(DialogBox::isShowingToastMessage());
  EXPECT_FALSE(ui.IsShown("toast-label"));

  DialogBox::ShowToastMessage("Second");
  // One long frame right after the call, which may leap over a good part of the fade-in. The toast
  // must still appear and later end.
  Step(100ms);
  Settle();
  EXPECT_TRUE(ui.IsShown("toast-label"));
  Advance(2s);
  EXPECT_FALSE(ui.IsShown("toast-label"));
}

TEST_F(DialogBoxTest, ADisabledToastDropsMessages) {
  auto& toast = layer->Get<Toast>();
  toast.Disable();
  DialogBox::ShowToastMessage();
  EXPECT_EQ(toast.toastMode(), ToastMode::Hide);
  toast.Enable();
  DialogBox::ShowToastMessage();
  EXPECT_EQ(toast.toastMode(), ToastMode::Show);
}

}  // namespace
}  // namespace Poker::Testing
