#include "platform/device/Presenter.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/device/Rasterizer.h"
#include "platform/device/Sdl.h"
#include "platform/runtime/Log.h"

namespace Poker::Device {
namespace {

using GpuRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

int Pitch(const Bitmap& bitmap) { return bitmap.width * static_cast<int>(sizeof(Pixel)); }

class GpuPresenter final : public Presenter {
 public:
  explicit GpuPresenter(GpuRenderer renderer) : _renderer(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(_renderer.get(), _premultiplied);
  }

  PixelSize size() const override {
    PixelSize size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    return size;
  }

  void Present(const Frame& frame) override {
    std::erase_if(_textures, [](const auto& entry) { return entry.first.expired(); });
    const auto channel = [&frame](int shift) { return static_cast<Uint8>(frame.background >> shift); };
    SDL_SetRenderDrawColor(_renderer.get(), channel(16), channel(8), channel(0), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    for (const Batch& batch : frame.batches) {
      const FrameVertex& first = frame.triangles[batch.begin][0];
      constexpr int kStride = sizeof(FrameVertex);
      SDL_RenderGeometryRaw(_renderer.get(), batch.texture ? Upload(batch.texture) : nullptr, &first.position.x,
                            kStride, reinterpret_cast<const SDL_Color*>(first.rgba.data()), kStride, &first.uv.x,
                            kStride, static_cast<int>(3 * (batch.end - batch.begin)), nullptr, 0, 0);
    }
    SDL_RenderPresent(_renderer.get());
  }

  void Invalidate() override { _textures.clear(); }

 private:
  struct Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
    int revision = -1;
  };

  SDL_Texture* Upload(const std::shared_ptr<const Bitmap>& bitmap) {
    Texture& texture = _textures[bitmap];
    if (!texture.handle) {
      texture.handle.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap->width, bitmap->height));
      SDL_SetTextureBlendMode(texture.handle.get(), _premultiplied);
      SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    }
    if (std::exchange(texture.revision, bitmap->revision) != bitmap->revision) {
      SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap->pixels.data(), Pitch(*bitmap));
    }
    return texture.handle.get();
  }

  GpuRenderer _renderer;
  SDL_BlendMode _premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A texture lives as long as the bitmap it copies.
  std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> _textures;
};

// Repaints only the part of the window that differs from the frame before.
class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window* window) : _window(window) {}

  PixelSize size() const override {
    const SDL_Surface* surface = SDL_GetWindowSurface(_window);
    return surface != nullptr ? PixelSize{surface->w, surface->h} : PixelSize{};
  }

  void Present(const Frame& frame) override {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (surface == nullptr) return;
    UI::Rect area{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (surface->w == _picture.width && surface->h == _picture.height) {
      area = area.Intersection(ChangedArea(_shown, frame));
    } else {
      _picture = Bitmap(surface->w, surface->h);
    }
    _shown = frame;
    if (area.empty()) return;

    Rasterize(frame, area, _picture);
    const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
    auto* corner =
        static_cast<Uint8*>(surface->pixels) + rect.y * surface->pitch + rect.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_XRGB8888, &_picture.At(rect.x, rect.y), Pitch(_picture),
                      surface->format->format, corner, surface->pitch);
    SDL_UpdateWindowSurfaceRects(_window, &rect, 1);
  }

  void Invalidate() override { _picture = Bitmap(0, 0); }

 private:
  SDL_Window* _window;
  Bitmap _picture{0, 0};
  Frame _shown;
};

// Without a graphics device, OpenGL is emulated on the processor: it loads a compiler, starts a thread for each core
// and redraws the whole window in every frame, where the rasteriser redraws only what changed.
bool HasGpu() {
#ifdef __linux__
  std::error_code error;
  return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
#else
  return true;
#endif
}

}  // namespace

// A named driver is used even where there is no GPU.
std::unique_ptr<Presenter> Presenter::For(SDL_Window* window) {
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (wanted != nullptr ? std::strcmp(wanted, "software") != 0 : HasGpu()) {
    // Naming a driver turns SDL's batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (GpuRenderer renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)}) {
      return std::make_unique<GpuPresenter>(std::move(renderer));
    }
    Log::Info("Drawing without the GPU: {}", SDL_GetError());
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace Poker::Device
