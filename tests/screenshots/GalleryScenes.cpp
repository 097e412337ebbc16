/*
 * Takes pictures of the gallery, one for each page and a few for overlays. Each scene starts from
 * a freshly opened gallery and goes through TapAndSave, which taps an element, lets time pass and
 * saves the panel.
 */
#include "examples/Gallery.h"
#include "support/FoundationTest.h"
#include "support/Screenshot.h"

namespace Poker::Testing {
namespace {

class GalleryScenes : public FoundationTest {
 protected:
  GalleryScenes() {
    scene().Add<Examples::Gallery>(ui.panel.root());
    Step();
  }

  void TapAndSave(std::string_view element, const std::string& name) {
    // The element may lie outside the visible part of the page, so it is scrolled into view before
    // the tap.
    ui.driver.ScrollIntoView(element);
    ui.driver.Tap(element);
    Advance(0.6s);
    ui.Save("gallery-" + name);
  }

  RealUi ui;
};

TEST_F(GalleryScenes, Pages) {
  // A page's title serves both as the name of the element to tap and as part of the picture's
  // name.
  for (const Examples::GalleryPage& page : Examples::GalleryPages()) TapAndSave(page.title, "page-" + page.title);
}

TEST_F(GalleryScenes, Dialog) { TapAndSave("AskButton", "dialog"); }

TEST_F(GalleryScenes, Toast) { TapAndSave("ShowToastButton", "toast"); }

TEST_F(GalleryScenes, LoadingOverlay) { TapAndSave("CancellableButton", "loading"); }

}  // namespace
}  // namespace Poker::Testing
