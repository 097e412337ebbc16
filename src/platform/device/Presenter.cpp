#include "platform/device/Presenter.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <span>
#include <utility>
#include <vector>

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
    // Neighbouring batches with one texture are drawn in one call.
    for (std::size_t i = 0; i < frame.batches.size();) {
      const Batch& batch = frame.batches[i];
      std::size_t end = batch.end;
      for (++i; i < frame.batches.size() && frame.batches[i].texture == batch.texture; ++i) end = frame.batches[i].end;
      const FrameVertex& first = frame.triangles[batch.begin][0];
      constexpr int kStride = sizeof(FrameVertex);
      SDL_RenderGeometryRaw(_renderer.get(), batch.texture ? Upload(batch.texture) : nullptr, &first.position.x,
                            kStride, reinterpret_cast<const SDL_Color*>(first.rgba.data()), kStride, &first.uv.x,
                            kStride, static_cast<int>(3 * (end - batch.begin)), nullptr, 0, 0);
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

// Repaints only the parts of the window that differ from the frame before.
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
    const UI::Rect window{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    // The changes are those since the revision before, which must be the one on the window.
    std::span<const UI::Rect> areas(&window, 1);
    bool follows = false;
    if (surface->w != _picture.width || surface->h != _picture.height) {
      _picture = Bitmap(surface->w, surface->h);
    } else if (frame.revision == _shownRevision) {
      areas = {};
    } else if (frame.revision == _shownRevision + 1) {
      areas = frame.changes;
      follows = true;
    }
    _shownRevision = frame.revision;
    if (!follows || frame.firstChangedPiece < _backdrop.pieces) _backdrop.pieces = 0;
    if (!follows || frame.endChangedPiece != _overlayPieces) _overlayPieces = 0;

    _rects.clear();
    for (const UI::Rect& changed : areas) {
      UI::Rect area = changed.Intersection(window);
      if (area.empty()) continue;
      if (follows && areas.size() == 1) {
        area = RepaintOverBackdrop(frame, area, window);
      } else {
        Rasterize(frame, area, _picture);
      }
      const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                          static_cast<int>(area.height)};
      auto* corner =
          static_cast<Uint8*>(surface->pixels) + rect.y * surface->pitch + rect.x * surface->format->BytesPerPixel;
      SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_XRGB8888, &_picture.At(rect.x, rect.y), Pitch(_picture),
                        surface->format->format, corner, surface->pitch);
      _rects.push_back(rect);
    }
    if (!_rects.empty()) SDL_UpdateWindowSurfaceRects(_window, _rects.data(), static_cast<int>(_rects.size()));
  }

  void Invalidate() override { _picture = Bitmap(0, 0); }

 private:
  // What lies beneath the pieces that change in an area, kept while they go on changing there and nothing beneath them
  // does, as under a turning ring; and what the pieces above them lay over it, while those stay as they are. Gives the
  // area that it repainted.
  UI::Rect RepaintOverBackdrop(const Frame& frame, const UI::Rect& area, const UI::Rect& window) {
    const std::size_t beneath = frame.firstChangedPiece;
    if (beneath == _backdrop.pieces && _backdrop.area.Contains(area)) {
      CopyArea(_backdrop.pixels, area.position() - _backdrop.area.position(), _picture, area);
      // What lies above is kept once the same pieces have changed in two frames running, as a countdown over the
      // ring changes once a second.
      const std::size_t above = frame.endChangedPiece;
      const bool seenBefore = std::exchange(_lastAbove, above) == above;
      if (above != _overlayPieces && seenBefore) {
        _overlay = Overlay(frame, _backdrop.area, {_picture.width, _picture.height}, above);
        _overlayPieces = above;
      }
      if (above != _overlayPieces) {
        Rasterize(frame, area, _picture, beneath);
        return area;
      }
      Rasterize(frame, area, _picture, beneath, above);
      _overlay.LayOver(area, _picture);
      return area;
    }
    _overlayPieces = _lastAbove = 0;
    const Seen previous = std::exchange(_lastSeen, {area, beneath});
    // The area moves a little from frame to frame. A larger one seldom changes for long, and would cost memory.
    constexpr float kMargin = 8;
    constexpr float kLargestShare = 1.0F / 16;
    const UI::Rect kept = area.Union(previous.area).Inset(UI::Edges::All(-kMargin)).Intersection(window);
    if (beneath == 0 || beneath != previous.pieces || area.Intersection(previous.area).empty() ||
        kept.width * kept.height > window.width * window.height * kLargestShare) {
      Rasterize(frame, area, _picture);
      return area;
    }
    Rasterize(frame, kept, _picture, 0, beneath);
    _backdrop = {kept, beneath, Bitmap(static_cast<int>(kept.width), static_cast<int>(kept.height))};
    CopyArea(_picture, kept.position(), _backdrop.pixels, {0, 0, kept.width, kept.height});
    Rasterize(frame, kept, _picture, beneath);
    return kept;
  }

  static void CopyArea(const Bitmap& from, UI::Vec2 source, Bitmap& to, const UI::Rect& area) {
    for (int row = 0; row < static_cast<int>(area.height); ++row) {
      const auto* start = &from.pixels[static_cast<std::size_t>(source.y + static_cast<float>(row)) * from.width +
                                       static_cast<std::size_t>(source.x)];
      std::copy_n(start, static_cast<int>(area.width),
                  &to.At(static_cast<int>(area.x), static_cast<int>(area.y) + row));
    }
  }

  struct Seen {
    UI::Rect area;
    std::size_t pieces = 0;  // Beneath those that changed.
  };
  struct Backdrop {
    UI::Rect area;
    std::size_t pieces = 0;  // None without a backdrop.
    Bitmap pixels{0, 0};
  };

  SDL_Window* _window;
  Bitmap _picture{0, 0};
  std::uint64_t _shownRevision = 0;
  std::vector<SDL_Rect> _rects;
  Seen _lastSeen;
  Backdrop _backdrop;
  Overlay _overlay;
  std::size_t _overlayPieces = 0;  // The first of the pieces that it lays over the backdrop; none when 0.
  std::size_t _lastAbove = 0;      // The first piece above those that changed in the frame before.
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
