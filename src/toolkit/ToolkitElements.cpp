/*
 * Ties the names used in layout documents to the C++ types they create, and derives element names
 * from style classes. Register enters a type under two names, while a direct call to
 * UI::RegisterElement enters it under one.
 */
#include "toolkit/ToolkitElements.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/Layout.h"
#include "toolkit/AnimatedImageUIElement.h"
#include "toolkit/Carousel.h"
#include "toolkit/Dialog.h"
#include "toolkit/LabelAutoFit.h"
#include "toolkit/LoadingScreen.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RadialFillElement.h"
#include "toolkit/RadialProgressBar.h"
#include "toolkit/SafeAreaElement.h"
#include "toolkit/SpriteAnimator.h"
#include "toolkit/Toast.h"
#include "toolkit/UIButton.h"
#include "toolkit/UIScrollView.h"

namespace Poker {
namespace {

template <class T>
void Register(const std::string& group, const std::string& name) {
  UI::RegisterElement<T>(name);
  // The group is the middle part of the full name and counts as spelled: "Dialogbox" with "Toast"
  // gives "QEVUIToolkitUtilities.Dialogbox.Toast".
  UI::RegisterElement<T>("QEVUIToolkitUtilities." + group + "." + name);
}

}  // namespace

void RegisterToolkitElements() {
  Register<SpriteAnimator>("Animation", "SpriteAnimator");
  Register<Carousel>("Carousel", "Carousel");
  Register<Dialog>("Dialogbox", "Dialog");
  Register<LoadingScreen>("Dialogbox", "LoadingScreen");
  Register<Toast>("Dialogbox", "Toast");
  Register<LabelAutoFit>("Layout", "LabelAutoFit");
  Register<UIButton>("Layout", "UIButton");
  Register<ProgressBar>("ProgressBar", "ProgressBar");
  Register<RadialFillElement>("ProgressBar", "RadialFillElement");
  Register<RadialProgressBar>("ProgressBar", "RadialProgressBar");
  Register<UIScrollView>("UIScrollView", "UIScrollView");
  // These three have no group and are registered here by their short names alone.
  UI::RegisterElement<AnimatedImageUIElement>("AnimatedImageUIElement");
  UI::RegisterElement<SafeAreaElement>("SafeAreaElement");
  UI::RegisterElement<SafeAreaSimpleElement>("SafeAreaSimpleElement");
}

std::string ElementNameOf(std::string_view styleClass) {
  std::string name(styleClass);
  // The parameter is unsigned because std::tolower is undefined for the negative values a plain
  // char can hold.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) {
    return letter == '-' ? '_' : static_cast<char>(std::tolower(letter));
  });
  return name;
}

}  // namespace Poker
