/*
 * Checks progress displays by what they lay out or draw. The bar is read through its layout width,
 * while the ring and the radial fill are painted into a draw list whose meshes are compared by
 * index and vertex. The ellipse mesh is also tested alone, without a panel.
 */
#include "ToolkitTest.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RadialFillElement.h"
#include "toolkit/RadialProgressBar.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;

void ExpectAt(const UI::Vertex& vertex, UI::Vec2 expected) {
  EXPECT_NEAR(vertex.position.x, expected.x, 0.01);
  EXPECT_NEAR(vertex.position.y, expected.y, 0.01);
}

class ProgressTest : public ToolkitTest {
 protected:
  // Paints into a fresh list and copies out the meshes in paint order, since the list is gone on
  // return. For the ring, index 0 is the track and index 1 the progress arc.
  std::vector<UI::MeshShape> DrawnMeshes() {
    UI::DrawList list;
    ui.panel().Paint(list);
    std::vector<UI::MeshShape> meshes;
    for (const UI::DrawCommand& command : list.commands()) {
      if (const auto* mesh = std::get_if<UI::MeshShape>(&command.shape)) meshes.push_back(*mesh);
    }
    return meshes;
  }
};

TEST_F(ProgressTest, TheBarFillsItsShareOfTheTrack) {
  auto& bar = Show<ProgressBar>(R"(<ProgressBar style="width: 202px"/>)");
  // 202 px leaves 200 for a full bar, so 100 means that it starts at half. Progress outside 0 to 1
  // is clamped.
  EXPECT_EQ(ui.Get("pb_progress").layout().width, 100);
  for (const auto& [progress, width] : {std::pair{1.7F, 200}, {-0.2F, 0}, {0.25F, 50}}) {
    bar.setProgress(progress);
    EXPECT_EQ(ui.Get("pb_progress").layout().width, width);
  }
}

TEST_F(ProgressTest, TheRingRoundsItsLabelAndTruncatesItsArc) {
  auto& ring = Show<RadialProgressBar>(R"(<RadialProgressBar border-size="20" style="width: 200px; height: 100px"/>)");
  // The label rounds halves to even, so 12.5 reads 12% and 13.5 reads 14%, while the arc drops the
  // fraction: 49.7 reads 50% but draws 49 segments.
  const struct {
    float progress;
    const char* label;
    std::size_t segments;
  } cases[] = {{12.5, "12%", 12}, {13.5, "14%", 13}, {49.7F, "50%", 49},
               {0.9F, "1%", 0},   {-3, "0%", 0},     {250, "100%", 100}};
  for (const auto& each : cases) {
    ring.setProgress(each.progress);
    EXPECT_THAT(ui.DrawnTexts(), ElementsAre(each.label));
    const auto meshes = DrawnMeshes();
    // A segment is two triangles, hence six indices. Without a second mesh the arc counts as
    // empty.
    EXPECT_EQ(meshes.size() == 2 ? meshes[1].indices.size() / 6 : 0, each.segments);
  }
  const UI::MeshShape track = DrawnMeshes().at(0);
  // Vertices alternate between outer and inner edge. Pair 24 lies at the far right, where a
  // border-size of 20 puts the inner point 10 px in.
  ExpectAt(track.vertices.at(48), {200, 50});
  ExpectAt(track.vertices.at(49), {190, 50});
}

TEST_F(ProgressTest, AStyleSheetCanColourTheRing) {
  Show<RadialProgressBar>(R"(<RadialProgressBar class="ring" border-size="20"/>)")
      .AddStyleSheetText(".ring { --track-color: #ff0000; }");
  Step();
  EXPECT_EQ(DrawnMeshes().at(0).vertices.at(0).color, UI::Color::Rgb(0xff0000));
}

TEST(EllipseMeshTest, IsRebuiltOnlyAfterAChange) {
  EllipseMesh mesh(4);
  mesh.setWidth(10);
  mesh.UpdateMesh();
  EXPECT_EQ(mesh.vertices().size(), 8U);
  // The first segment joins the last pair, 6 and 7, to the first, 0 and 1, which closes the ring.
  EXPECT_THAT(std::vector(mesh.indices().begin(), mesh.indices().begin() + 6), ElementsAre(6, 0, 1, 6, 1, 7));
  mesh.setWidth(10);
  EXPECT_FALSE(mesh.isDirty());
  mesh.setColor(UI::Color::White());
  // Repeating a value must not clear the mark left by the real change before it.
  mesh.setColor(UI::Color::White());
  EXPECT_TRUE(mesh.isDirty());
}

TEST_F(ProgressTest, TheFillSweepsInSectorsOfAThird) {
  auto& fill = Show<RadialFillElement>(R"(<RadialFillElement width="100" height="40"/>)");
  using enum RadialFillElement::FillDirection;
  // Vertex 0 is the centre, (50, 20), and the rim is 200 px away, twice the longer side. Each
  // started third adds a triangle: 0.5 is 180 degrees, so one full sector and a half one, ending
  // at (50, 220). Anticlockwise swaps the last two indices of each triangle. 1.5 is clamped to 1,
  // and its third triangle returns to vertex 1.
  const struct {
    float value;
    RadialFillElement::FillDirection direction;
    std::vector<std::uint16_t> indices;
    UI::Vec2 lastPoint;
  } cases[] = {
      {0.25F, Clockwise, {0, 1, 2}, {250, 20}},
      {1.0F / 3, Clockwise, {0, 1, 2}, {223.2F, 120}},
      {0.5F, Clockwise, {0, 1, 2, 0, 2, 3}, {50, 220}},
      {0.75F, AntiClockwise, {0, 2, 1, 0, 3, 2, 0, 4, 3}, {250, 20}},
      {1.5F, Clockwise, {0, 1, 2, 0, 2, 3, 0, 3, 1}, {-123.2F, 120}},
  };
  for (const auto& each : cases) {
    fill.fillDirection = each.direction;
    fill.setValue(each.value);
    const UI::MeshShape mesh = DrawnMeshes().at(0);
    EXPECT_EQ(mesh.indices, each.indices) << each.value;
    ExpectAt(mesh.vertices.back(), each.lastPoint);
  }
}

TEST_F(ProgressTest, TheFillReportsOnlyRealChanges) {
  auto& fill = Show<RadialFillElement>("<RadialFillElement/>");
  std::vector<std::pair<float, float>> changes;
  fill.On<UI::ChangeEvent<float>>(
      [&](const UI::ChangeEvent<float>& change) { changes.emplace_back(change.previousValue, change.newValue); });
  // The fill starts at 1, so this sets nothing new and raises no event.
  fill.setValue(1);
  fill.setValue(0.5F);
  fill.SetValueWithoutNotify(1.5F);
  EXPECT_EQ(fill.value(), 1);
  EXPECT_THAT(changes, ElementsAre(std::pair(1.0F, 0.5F)));
}

}  // namespace
}  // namespace Poker::Testing
