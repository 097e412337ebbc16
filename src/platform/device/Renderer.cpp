#include "platform/device/Renderer.h"

#include <algorithm>
#include <limits>

#include "platform/device/Rasterizer.h"
#include "platform/device/ShapePainter.h"

namespace Poker::Device {
namespace {

using Commands = std::vector<UI::DrawCommand>;

constexpr UI::Color kSideBars = UI::Color::Rgb(0x06080f);
constexpr UI::Color kCanvas = UI::Color::Rgb(0x0d1220);
// The texture budget grows with the canvas: 4.3 MB in the default window, which holds a table and a win animation.
constexpr float kTextureBytesPerPixel = 3 * sizeof(Pixel);

// The clips that a list has begun and not yet ended before its command `end`, as the positions of their beginnings.
// An end without a beginning is ignored, as the frame builder ignores it.
class OpenClips {
 public:
  void Follow(const UI::DrawCommand& command, std::size_t position) {
    if (std::holds_alternative<UI::BeginClip>(command.shape)) _starts.push_back(position);
    if (std::holds_alternative<UI::EndClip>(command.shape) && !_starts.empty()) _starts.pop_back();
  }

  static OpenClips Before(const Commands& commands, std::size_t end) {
    OpenClips clips;
    for (std::size_t i = 0; i < end; ++i) clips.Follow(commands[i], i);
    return clips;
  }

  // `a(i)` and `b(j)` are the commands of the two lists.
  static bool Alike(auto a, const OpenClips& inA, auto b, const OpenClips& inB) {
    return std::ranges::equal(inA._starts, inB._starts, [&](std::size_t i, std::size_t j) { return a(i) == b(j); });
  }

  const std::vector<std::size_t>& starts() const { return _starts; }

 private:
  std::vector<std::size_t> _starts;
};

auto At(const Commands& commands) {
  return [&commands](std::size_t i) -> const UI::DrawCommand& { return commands[i]; };
}

// Where two lists differ: from their first command that differs to the ends of the commands that they end alike with.
struct Stretch {
  std::size_t first;
  std::size_t endNow;
  std::size_t endBefore;
};

Stretch Between(const Commands& now, const Commands& before) {
  std::size_t first = 0;
  while (first < now.size() && first < before.size() && now[first] == before[first]) ++first;
  std::size_t last = 0;  // How many at the end are alike.
  while (last < now.size() - first && last < before.size() - first &&
         now[now.size() - 1 - last] == before[before.size() - 1 - last]) {
    ++last;
  }
  // Those at the end keep their triangles only under the same clips.
  if (last > 0 && !OpenClips::Alike(At(now), OpenClips::Before(now, now.size() - last), At(before),
                                    OpenClips::Before(before, before.size() - last))) {
    last = 0;
  }
  return {first, now.size() - last, before.size() - last};
}

bool IsClip(const UI::DrawCommand& command) {
  return std::holds_alternative<UI::BeginClip>(command.shape) || std::holds_alternative<UI::EndClip>(command.shape);
}

}  // namespace

template <class MakeChanges>
void Renderer::Redraw(const Commands& now, const Viewport& viewport, Frame& frame, std::size_t beforeSize,
                      MakeChanges makeChanges) {
  frame.changes.clear();
  frame.firstChangedPiece = std::numeric_limits<std::size_t>::max();
  frame.endChangedPiece = 0;
  _glyphs.SetCanvasArea(viewport.area().width * viewport.area().height);
  const bool madeFromBefore =
      beforeSize != kNoList && frame.screen == viewport.screen() && frame.pieces.size() == beforeSize + 1;
  const int restarts = _glyphs.restarts();
  if (madeFromBefore) makeChanges();
  // Shapes that kept their triangles would hold on to the pages that the atlas has let go of.
  if (!madeFromBefore || _glyphs.restarts() != restarts) RenderAll(now, viewport, frame);
  if (!frame.changes.empty()) ++frame.revision;
  _bitmaps.SetBudget(static_cast<std::size_t>(viewport.area().width * viewport.area().height * kTextureBytesPerPixel));
  _bitmaps.EndFrame();
}

void Renderer::Render(const UI::DrawList& list, const Viewport& viewport, Frame& frame, const UI::DrawList* before) {
  const Commands& now = list.commands();
  Redraw(now, viewport, frame, before != nullptr ? before->commands().size() : kNoList,
         [&] { RenderChanges(now, before->commands(), viewport, frame); });
}

void Renderer::Update(const UI::DrawList& list, const Viewport& viewport, Frame& frame) {
  const Commands& now = list.commands();
  if (list.isFresh()) {
    Redraw(now, viewport, frame, list.before().size(), [&] { RenderChanges(now, list.before(), viewport, frame); });
    return;
  }
  // Edits replace as many commands as they put in.
  Redraw(now, viewport, frame, now.size(), [&] {
    for (const UI::DrawList::Edit& edit : list.edits()) RenderEdit(now, edit, viewport, frame);
  });
}

// Each command makes one piece, after that of the canvas.
Piece Renderer::Paint(const UI::DrawCommand& command, const PaintContext& context, Frame& frame) {
  context.builder.BeginPiece();
  const std::size_t firstBatch = frame.batches.size();
  std::visit(ShapePainter(context, command.transform, command.opacity), command.shape);
  return frame.PieceOf(firstBatch, frame.batches.size());
}

void Renderer::RenderAll(const Commands& commands, const Viewport& viewport, Frame& frame) {
  // Until it is done, the frame is made from no list, should a shape fail.
  frame.screen = {};
  frame.background = ToPixel(kSideBars);
  frame.pieces.clear();
  FrameBuilder builder(frame, viewport.area());
  const PaintContext context{builder, _resources, _glyphs, _bitmaps, viewport};
  const UI::Vec2 canvas = viewport.canvasSize();
  frame.pieces.push_back(Paint({UI::BoxShape{.rect = {0, 0, canvas.x, canvas.y}, .color = kCanvas}}, context, frame));
  for (const UI::DrawCommand& command : commands) frame.pieces.push_back(Paint(command, context, frame));
  frame.screen = viewport.screen();
  frame.firstChangedPiece = 0;
  frame.endChangedPiece = frame.pieces.size();
  frame.changes.assign(1, {0, 0, static_cast<float>(frame.screen.width), static_cast<float>(frame.screen.height)});
}

// The lists agree on a first and a last run of commands; those between are made again, except those that are alike at
// the same place when both runs between are as long.
void Renderer::RenderChanges(const Commands& now, const Commands& before, const Viewport& viewport, Frame& frame) {
  const auto [first, endNow, endBefore] = Between(now, before);
  if (first == now.size() && first == before.size()) return;
  RenderStretch(now, first, endNow, endBefore, At(before), viewport, frame);
}

void Renderer::RenderEdit(const Commands& now, const UI::DrawList::Edit& edit, const Viewport& viewport, Frame& frame) {
  const std::size_t end = edit.first + edit.replaced.size();
  const auto before = [&](std::size_t i) -> const UI::DrawCommand& {
    return i >= edit.first && i < end ? edit.replaced[i - edit.first] : now[i];
  };
  RenderStretch(now, edit.first, end, end, before, viewport, frame);
}

// Piece i + 1 of the frame is that of command i.
template <class Before>
void Renderer::RenderStretch(const Commands& now, std::size_t first, std::size_t endNow, std::size_t endBefore,
                             Before before, const Viewport& viewport, Frame& frame) {
  const bool inStep = endNow == endBefore;
  FrameBuilder builder(_changed, viewport.area());
  _changed.pieces.clear();
  const PaintContext context{builder, _resources, _glyphs, _bitmaps, viewport};
  OpenClips clipsNow = OpenClips::Before(now, first);
  for (const std::size_t start : clipsNow.starts()) {
    std::visit(ShapePainter(context, now[start].transform, now[start].opacity), now[start].shape);
  }
  OpenClips clipsBefore = clipsNow;
  bool clipsAlike = true;
  // Where the stretches differ in length, every piece after them moves.
  std::size_t firstChanged = inStep ? std::numeric_limits<std::size_t>::max() : first + 1;
  std::size_t endChanged = 0;
  for (std::size_t i = first; i < endNow; ++i) {
    const UI::DrawCommand& command = now[i];
    const Piece* const old = inStep ? &frame.pieces[i + 1] : nullptr;
    if (old != nullptr && clipsAlike && !IsClip(command) && command == before(i)) {
      _changed.pieces.push_back(_changed.Append(frame, *old));
    } else {
      const Piece made = Paint(command, context, _changed);
      if (old == nullptr || !frame.PaintsAlike(*old, _changed, made)) {
        if (old != nullptr) frame.MarkChanged(old->bounds);
        frame.MarkChanged(made.bounds);
        firstChanged = std::min(firstChanged, i + 1);
        endChanged = i + 2;
      }
      _changed.pieces.push_back(made);
    }
    if (inStep && (IsClip(command) || IsClip(before(i)))) {
      clipsNow.Follow(command, i);
      clipsBefore.Follow(before(i), i);
      clipsAlike = OpenClips::Alike(At(now), clipsNow, before, clipsBefore);
    }
  }
  for (std::size_t i = first; !inStep && i < endBefore; ++i) frame.MarkChanged(frame.pieces[i + 1].bounds);
  frame.firstChangedPiece = std::min(frame.firstChangedPiece, firstChanged);

  frame.Replace(first + 1, endBefore + 1, _changed);
  frame.endChangedPiece = std::max(frame.endChangedPiece, inStep ? endChanged : frame.pieces.size());
}

Bitmap Renderer::RenderToBitmap(const UI::DrawList& list, const Viewport& viewport) {
  Frame frame;
  Render(list, viewport, frame);
  Bitmap picture(viewport.screen().width, viewport.screen().height);
  Rasterize(frame, {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)}, picture);
  return picture;
}

}  // namespace Poker::Device
