// The gallery: every element of the toolkit at work in a window.
#include <fmt/core.h>

#include <cstdio>
#include <exception>

#include "examples/Gallery.h"
#include "foundation/ThemeLoader.h"
#include "platform/device/Window.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Panel.h"

int main() try {
  using namespace Poker;
  Device::Window window("Toolkit gallery");
  Scene::Current().Add<ThemeLoader>();
  Scene::Current().Add<Examples::Gallery>(window.panel().root());
  window.Run();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "gallery: {}\n", error.what());
  return 1;
}
