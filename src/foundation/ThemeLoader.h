// Holds the theme and hands it to Facade. Add it to the scene before the components that read the theme as they are
// created.
#pragma once

#include <utility>

#include "foundation/Facade.h"
#include "foundation/ThemeSettings.h"
#include "platform/runtime/Component.h"

namespace Poker {

class ThemeLoader final : public Component {
 public:
  explicit ThemeLoader(ThemeSettings themeSettings = ThemeSettings::Load())
      : _themeSettings(std::move(themeSettings)) {}

  // Not in OnDestroy: the other components of a scene that ends may read the theme in theirs.
  ~ThemeLoader() override {
    if (Facade::themeSettings() == &_themeSettings) Facade::CacheThemeSettings(nullptr);
  }

 private:
  void OnCreate() override { Facade::CacheThemeSettings(&_themeSettings); }

  ThemeSettings _themeSettings;
};

}  // namespace Poker
