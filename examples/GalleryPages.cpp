#include "examples/CarouselUsageExample.h"
#include "examples/DialogBoxUsageExample.h"
#include "examples/Gallery.h"
#include "examples/MiniGameUsageExamples.h"
#include "examples/MotionUsageExample.h"
#include "examples/ProgressUsageExamples.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Slider.h"
#include "toolkit/LabelAutoFit.h"

namespace Poker::Examples {
namespace {

template <class... Components>
void AddAll(SceneObject& object, UI::Element& page) {
  (object.Add<Components>(page), ...);
}

void LetSliderResizeLabel(SceneObject&, UI::Element& page) {
  auto& label = page.Get<LabelAutoFit>();
  page.Get<UI::Slider>().On<UI::ChangeEvent<int>>(
      [&label](const UI::ChangeEvent<int>& change) { label.style().setWidth(static_cast<float>(change.newValue)); });
}

}  // namespace

std::vector<GalleryPage> GalleryPages() {
  return {
      {"Dialogs", AddAll<DialogBoxUsageExample>},
      {"Controls", LetSliderResizeLabel},
      {"Carousels", AddAll<CarouselUsageExample>},
      {"Progress", AddAll<ProgressBarUsageExample, RadialProgressBarUsageExample, RadialFillElementUsageExample>},
      {"Motion", AddAll<MotionUsageExample>},
      {"Slots", AddAll<SlotMachineUsageExample>},
      {"Wheel", AddAll<FortuneWheelUsageExample>},
  };
}

}  // namespace Poker::Examples
