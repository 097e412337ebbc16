/*
 * Draws small scenes into bitmaps and measures their pixels. The fixture keeps one draw list,
 * which starts as a black canvas; a test adds mostly red shapes, draws, and compares the red
 * channel with an area or colour worked out by hand. Image tests first write their files to a
 * temporary folder, from which the resources load them. The repaint test carries a frame and a
 * bitmap from scene to scene and compares them with fresh drawings. The last two tests need no
 * fixture and cover the bitmap cache and the mapping from window to canvas.
 */
#include "platform/device/Renderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numbers>

#include "platform/device/AssetResources.h"
#include "platform/device/Rasterizer.h"
#include "platform/ui/DrawList.h"
#include "support/TempFolder.h"

namespace Poker::Device {
namespace {

using namespace UI;

constexpr Color kRed = Color::Rgb(0xff0000);
constexpr Color kBlue = Color::Rgb(0x0000ff);
constexpr float kPi = std::numbers::pi_v<float>;

// Draws on black, at one pixel for each unit unless a test says otherwise.
class RendererTest : public ::testing::Test {
 protected:
  RendererTest() { Clear(); }

  void Clear() {
    list.Clear();
    // Covers the whole canvas, so red starts at 0 and what is measured comes from the shapes added
    // later.
    list.Add(BoxShape{.rect = {0, 0, 720, 1280}, .color = Color::Black()});
  }

  Bitmap Draw(PixelSize size = {720, 1280}) { return renderer.RenderToBitmap(list, Viewport(size)); }

  static int Red(Pixel pixel) { return static_cast<int>(pixel >> 16 & 0xff); }

  // In whole pixels' worth.
  static float RedArea(const Bitmap& picture) {
    // A half covered pixel has red near 128 and adds about half a pixel, so soft edges count for
    // what they cover.
    double sum = 0;
    for (const Pixel pixel : picture.pixels) sum += Red(pixel);
    return static_cast<float>(sum / 255);
  }

  static auto PartlyRed(const Bitmap& picture) {
    // The margin of 8 at either end keeps small rounding errors from counting as an edge.
    return std::ranges::count_if(picture.pixels, [](Pixel pixel) { return Red(pixel) > 8 && Red(pixel) < 247; });
  }

  ImageId WriteSvg(const std::string& name, const std::string& shapes) {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the image is looked up.
    std::ofstream(folder.path() / (name + ".svg")) << R"(<svg viewBox="0 0 30 30">)" << shapes << "</svg>";
    return resources.FindImage(name).value().id;
  }

  // The order matters: the resources take the folder's path and the renderer takes the resources,
  // and members are built from the top down.
  Testing::TempFolder folder;
  AssetResources resources{folder.path()};
  Renderer renderer{resources};
  DrawList list;
};

TEST_F(RendererTest, ShapesCoverTheirTrueAreaWithSoftEdges) {
  // The fractional offset and the turn keep the edges off the pixel grid, so soft edges must
  // appear.
  const Transform turned = Transform::Translation({300.3F, 200.6F}) * Transform::Rotation(20);
  const Rect square{0, 0, 100, 100};
  const struct {
    const char* name;
    Shape shape;
    // Turning leaves the area unchanged. The ring's radius of 999 is cut down to 50, so its area
    // is pi * (2500 - 1600). A shadow's blur spreads its edge without changing the total.
    float area;
  } cases[] = {
      {"square", BoxShape{.rect = square, .color = kRed}, 10000},
      {"ellipse", BoxShape{.rect = {0, 0, 200, 100}, .radii = CornerRadii::All({100, 50}), .color = kRed}, kPi * 5000},
      {"ring",
       BoxShape{.rect = square, .radii = CornerRadii::All(999), .borderWidths = Edges::All(10), .borderColor = kRed},
       kPi * 900},
      {"underline", BoxShape{.rect = square, .borderWidths = {.bottom = 20}, .borderColor = kRed}, 2000},
      {"mesh", MeshShape{{{{0, 0}, kRed}, {{0, 100}, kRed}, {{100, 0}, kRed}}, {0, 1, 2}}, 5000},
      {"shadow", ShadowShape{.rect = square, .blur = 10, .color = kRed}, 10000},
  };
  for (const auto& each : cases) {
    Clear();
    list.Add(each.shape, turned);
    const Bitmap picture = Draw();
    EXPECT_NEAR(RedArea(picture), each.area, each.area / 100) << each.name;
    EXPECT_GT(PartlyRed(picture), 100) << each.name;
  }
}

TEST_F(RendererTest, UprightBoxesAreCrispAndTranslucentOnesHaveNoSeams) {
  list.Add(BoxShape{.rect = {10, 10, 33.3F, 50}, .color = kRed});
  list.Add(BoxShape{.rect = {43.3F, 10, 33.3F, 50}, .color = kRed});
  // At 0.625 pixels to the unit the edges fall at fractions such as 6.25, so a count of zero means
  // that they were moved to whole pixels.
  EXPECT_EQ(PartlyRed(Draw({450, 800})), 0);

  Clear();
  list.PushClip({100, 100, 300, 300}, CornerRadii::All(40), {});
  list.Add(BoxShape{.rect = {0, 0, 600, 600}, .radii = CornerRadii::All(250), .color = kRed}, {}, 0.5F);
  list.PopClip();
  const Bitmap picture = Draw();
  // The columns keep clear of the clip's corners, which reach 40 inwards. Half opacity gives 128;
  // a pixel painted twice where two pieces meet would give about 191, and one left out 0.
  for (int y = 100; y < 400; ++y) {
    for (int x = 141; x < 359; ++x) ASSERT_NEAR(Red(picture.At(x, y)), 128, 1) << x << ", " << y;
  }
}

// Turned, a shape is filled in a strip that runs down the screen; its triangles must meet with no gap and no overlap.
TEST_F(RendererTest, TurnedTranslucentShapesHaveNoSeams) {
  constexpr Vec2 kCentre{360.4F, 640.7F};
  constexpr float kMargin = 3;
  const struct {
    const char* name;
    Vec2 half;
    float radius;
  } shapes[] = {
      {"circle", {150, 150}, 150}, {"pill", {150, 60}, 999}, {"rounded", {150, 90}, 30}, {"square", {150, 90}, 0}};
  for (const auto& shape : shapes) {
    for (const float angle : {7.0F, 45.0F, 100.0F, 213.0F}) {
      Clear();
      const Transform turned = Transform::Translation(kCentre) * Transform::Rotation(angle);
      list.Add(BoxShape{.rect = {-shape.half.x, -shape.half.y, 2 * shape.half.x, 2 * shape.half.y},
                        .radii = CornerRadii::All(shape.radius),
                        .color = kRed},
               turned, 0.5F);
      const Bitmap picture = Draw();
      // Takes a pixel back to the box's own coordinates, where its outline is upright. A turn and
      // a shift can be undone, so there is a value.
      const Transform back = turned.Inverse().value();
      // Well inside the outline, clear of its soft edge: within the box and, near a corner, within its rounding.
      const float rounding = std::min({shape.radius, shape.half.x, shape.half.y});
      int checked = 0;
      for (int y = 440; y < 840; ++y) {
        for (int x = 160; x < 560; ++x) {
          const Vec2 local = back.Apply({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
          // How far the point lies beyond the straight part of each side, or zero along it. The
          // pill's rounding is 60, so its point (140, 40) gives (50, 40).
          const Vec2 corner{std::max(0.0F, std::abs(local.x) - (shape.half.x - rounding)),
                            std::max(0.0F, std::abs(local.y) - (shape.half.y - rounding))};
          // A length below 1 is within the rounding less its margin: the pill's (50, 40) over 57
          // has length 1.12, so it is left out. For the square the divisor is -3, not zero, and
          // the result is not used.
          const Vec2 fromCorner{corner.x / (rounding - kMargin), corner.y / (rounding - kMargin)};
          const bool inside = std::abs(local.x) < shape.half.x - kMargin &&
                              std::abs(local.y) < shape.half.y - kMargin &&
                              (rounding <= kMargin || fromCorner.Length() < 1);
          if (!inside) continue;
          ++checked;
          ASSERT_NEAR(Red(picture.At(x, y)), 128, 1) << shape.name << " at " << angle << ": " << x << ", " << y;
        }
      }
      // Keeps the test from passing because the mask left out nearly everything.
      EXPECT_GT(checked, 10000) << shape.name;
    }
  }
}

TEST_F(RendererTest, ClipsNestAndMayBeRoundOrTurned) {
  const BoxShape everything{.rect = {0, 0, 720, 1280}, .color = kRed};
  list.PushClip({0, 0, 200, 1280}, {}, {});
  // With radius 100 this is a circle about (200, 200), and the outer clip leaves its left half, pi
  // * 5000.
  list.PushClip({100, 100, 200, 200}, CornerRadii::All(100), {});
  list.Add(everything);
  list.PopClip();
  list.PushClip({0, 0, 50, 50}, {}, Transform::Translation({100, 600}) * Transform::Rotation(45));
  list.Add(everything);
  list.PopClip();
  // A scale of zero has no inverse, and nothing may show through such a clip.
  list.PushClip({0, 0, 50, 50}, {}, Transform::Scaling({0, 0}));
  list.Add(everything);
  list.PopClip();
  list.PopClip();
  EXPECT_NEAR(RedArea(Draw()), kPi * 5000 + 2500, 100);
}

TEST_F(RendererTest, GradientsRunTheWayTheyPoint) {
  Gradient gradient{.kind = Gradient::Kind::Linear, .angle = 90, .stops = {{{0, kRed}, {1, kBlue}}}, .stopCount = 2};
  list.Add(BoxShape{.rect = {0, 0, 400, 100}, .gradient = gradient});
  gradient.kind = Gradient::Kind::Radial;
  list.Add(BoxShape{.rect = {0, 200, 400, 100}, .gradient = gradient});
  const Bitmap picture = Draw();
  // A quarter of the way along, three quarters of the red is left: 191.
  EXPECT_NEAR(Red(picture.At(100, 90)), 191, 3);
  // The radial gradient reaches the sides, 200 across and 50 down from (200, 250). This point and
  // the next lie 100 and 25 from the centre, so both are about halfway.
  EXPECT_NEAR(Red(picture.At(300, 250)), 127, 3);
  EXPECT_NEAR(Red(picture.At(200, 225)), 129, 3);
}

TEST_F(RendererTest, ImagesAreRasterisedAtTheSizeDrawnTintedAndSliced) {
  const ImageId half = WriteSvg("half", R"(<rect width="15" height="30" fill="#fff"/>)");
  list.Add(ImageShape{.rect = {0, 0, 400, 400}, .image = half, .tint = kRed});
  Bitmap picture = Draw();
  // The halves meet exactly at 200. Enlarging a 30 pixel picture would blur that edge, so two pure
  // neighbours show that the SVG was rasterised at 400.
  EXPECT_EQ(picture.At(199, 200), 0xffff0000);
  EXPECT_EQ(picture.At(200, 200), 0xff000000);

  Clear();
  const ImageId corner = WriteSvg("corner", R"(<rect x="22" y="22" width="8" height="8" fill="#f00"/>)");
  // The red square lies wholly in the last corner slice, 20 to 30. Slices are drawn at twice their
  // size, so it becomes 16 by 16; plain stretching would make it about 107 by 53.
  list.Add(ImageShape{.rect = {0, 0, 400, 200}, .image = corner, .slices = Edges::All(10), .sliceScale = 2});
  picture = Draw();
  EXPECT_NEAR(RedArea(picture), 16 * 16, 1);
  EXPECT_EQ(Red(picture.At(399, 199)), 255);
}

TEST_F(RendererTest, APictureSavedAsPngCanBeDrawnSmaller) {
  list.Add(BoxShape{.rect = {0, 0, 360, 1280}, .color = kRed});
  Draw().SavePng(folder.path() / "saved.png");
  const ImageInfo saved = resources.FindImage("saved").value();
  EXPECT_EQ(saved.size, (Vec2{720, 1280}));
  Clear();
  list.Add(ImageShape{.rect = {0, 0, 90, 160}, .image = saved.id});
  EXPECT_NEAR(RedArea(Draw()), 45 * 160, 100);
}

TEST_F(RendererTest, AMissingOrMalformedImageIsNotFound) {
  std::ofstream(folder.path() / "broken.svg") << "<svg viewBox=";
  std::ofstream(folder.path() / "sizeless.svg") << "<svg/>";
  std::ofstream(folder.path() / "fake.png") << "not a picture";
  for (const char* name : {"absent", "broken", "sizeless", "fake", ""}) EXPECT_FALSE(resources.FindImage(name)) << name;
}

TEST_F(RendererTest, TextStandsOnItsBaselineAndIsAsWideAsMeasuredAtEveryResolution) {
  const Font font{30, true};
  // A previous character of 0 stands for none, so this compares V after A with V alone.
  EXPECT_LT(resources.Advance(font, U'A', U'V'), resources.Advance(font, 0, U'V')) << "kerning";
  const std::string text = "HAVE A TALL HAT, HH";
  float width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) width += resources.Advance(font, i > 0 ? text[i - 1] : 0, text[i]) + 1;
  list.Add(TextShape{.origin = {80, 160}, .text = text, .font = font, .color = kRed, .letterSpacing = 1});

  for (const float scale : {0.625F, 1.5F}) {
    const Bitmap picture = Draw({static_cast<int>(720 * scale), static_cast<int>(1280 * scale)});
    const auto baseline = static_cast<int>(160 * scale);
    // Looks from the right for strong ink in the row just above the baseline. The text ends in H
    // so that an upright stem stands there.
    int lastInk = picture.width - 1;
    while (lastInk > 0 && Red(picture.At(lastInk, baseline - 1)) < 200) --lastInk;
    // The measured width runs past the ink by the last letter's spacing and the blank beside its
    // stem, which the 4 allows for.
    EXPECT_NEAR(lastInk / scale, 80 + width - 4, 2.5);
    EXPECT_EQ(Red(picture.At(lastInk, baseline)), 0);
  }
}

TEST_F(RendererTest, TextSurvivesTheAtlasStartingOver) {
  list.Add(TextShape{.origin = {10, 100}, .text = "Royal flush", .font = {40}});
  const Bitmap before = Draw();
  // Fifty sizes of large letters fill the atlas, and being black on black they leave the picture
  // as it was.
  for (float size = 200; size < 250; ++size) {
    list.Add(TextShape{.origin = {10, 600}, .text = "WM@", .font = {size}, .color = Color::Black()});
  }
  EXPECT_EQ(Draw().pixels, before.pixels);
}

// Frame after frame, repainting only the changes of each gives the picture drawn afresh, and repaints little.
TEST_F(RendererTest, RepaintingOnlyWhatChangedGivesTheSamePicture) {
  const Viewport viewport({450, 800});
  struct Scene {
    const char* name;
    float x;
    int bullets;
    float angle;
    const char* text;
    float textX;
    float mostRepainted;  // Pixels.
  };
  // Also leaves the scene in the fixture's list, from which Draw makes the fresh picture.
  const auto draw = [this](const Scene& scene) {
    Clear();
    for (int i = 0; i < scene.bullets; ++i) {
      list.Add(BoxShape{{scene.x + 30 * i, 300, 20, 20}, CornerRadii::All(10), kRed});
    }
    list.PushClip({100, 500, 200, 200}, CornerRadii::All(40), {});
    list.Add(BoxShape{.rect = {-40, -40, 80, 80}, .color = kBlue},
             Transform::Translation({200, 600}) * Transform::Rotation(scene.angle));
    list.PopClip();
    list.Add(ShadowShape{.rect = {400, 400, 100, 100}, .blur = 10, .color = kRed});
    list.Add(TextShape{.origin = {scene.textX, 900}, .text = scene.text, .font = {30}});
    return list;
  };
  // Limits are in pixels at a scale of 0.625: turned by 30, the square of 80 spans about 109 units
  // or 68 pixels, within 70 * 70. In the last scene the text moves 0.006 of a pixel, so the lists
  // differ but nothing may be repainted.
  const Scene scenes[] = {
      {"the same", 100, 2, 0, "Still", 100, 0},
      {"moved, and one more", 130.5F, 3, 0, "Still", 100, 130 * 15},
      {"turned within its clip", 130.5F, 3, 30, "Still", 100, 70 * 70},
      {"new text", 130.5F, 3, 30, "Moved", 100, 70 * 30},
      {"one fewer, and turned", 130.5F, 2, 60, "Moved", 100, 450 * 320},
      {"no pixel moves", 130.5F, 2, 60, "Moved", 100.01F, 0},
  };
  Frame frame;
  DrawList before = draw(scenes[0]);
  renderer.Render(before, viewport, frame);
  Bitmap picture = Draw({450, 800});
  for (const Scene& scene : scenes) {
    const DrawList now = draw(scene);
    const std::uint64_t revision = frame.revision;
    // The earlier list must be the one last rendered into this frame, as the changes are those
    // between the two.
    renderer.Render(now, viewport, frame, &before);
    float repainted = 0;
    for (const Rect& area : frame.changes) {
      // The picture is carried on from scene to scene, so a change that is missed stays in it and
      // fails the comparison below.
      Rasterize(frame, area, picture);
      repainted += area.width * area.height;
    }
    EXPECT_EQ(frame.revision != revision, repainted > 0) << scene.name;
    EXPECT_LE(repainted, scene.mostRepainted) << scene.name;
    EXPECT_EQ(picture.pixels, Draw({450, 800}).pixels) << scene.name;
    before = now;
  }
}

TEST(BitmapCacheTest, DropsWhatWasDrawnLongestAgoButNothingOfThisFrame) {
  BitmapCache cache(2 * Bitmap(10, 10).byteCount());
  std::string made;
  // There is room for two, yet the first frame keeps its three, so the second makes nothing. After
  // a is drawn alone, b and c are the oldest, and d's arrival leaves a and d. The last frame finds
  // a and makes b again.
  for (const std::string frame : {"abc", "abc", "a", "d", "ab"}) {
    for (const char key : frame) {
      cache.Get({key}, [&] {
        made += key;
        return Bitmap(10, 10);
      });
    }
    cache.EndFrame();
  }
  EXPECT_EQ(made, "abcdb");
  EXPECT_EQ(cache.byteCount(), 2 * Bitmap(10, 10).byteCount());
}

TEST(ViewportTest, TallScreensGetMoreRoomAndWideOnesSideBars) {
  EXPECT_EQ(Viewport({450, 800}).canvasSize(), (Vec2{720, 1280}));
  // The width sets the scale, 1080 / 720 = 1.5, and the spare height becomes canvas: 2340 / 1.5 =
  // 1560.
  EXPECT_EQ(Viewport({1080, 2340}).canvasSize(), (Vec2{720, 1560}));
  const Viewport wide({1000, 800});
  // Here the height sets the scale, 800 / 1280 = 0.625, so the canvas is 450 wide and 275 is left
  // on each side. The point (500, 400) becomes (225 / 0.625, 400 / 0.625).
  EXPECT_EQ(wide.area(), (Rect{275, 0, 450, 800}));
  EXPECT_EQ(wide.ToCanvas({500, 400}), (Vec2{360, 640}));
}

}  // namespace
}  // namespace Poker::Device
