// Ownership of SDL's objects. For this folder's sources only: no public header includes SDL.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Poker::Device {

template <auto Destroy>
struct Destroyer {
  void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// `what` could not be done; SDL adds why.
inline std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (_running) SDL_QuitSubSystem(_flag);
  }

  bool running() const { return _running; }

 private:
  Uint32 _flag;
  bool _running;
};

}  // namespace Poker::Device
