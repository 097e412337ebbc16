/*
 * Draws a triangle mesh whose outer edge fades out over one pixel. The vertices are taken to
 * pixels first, then every triangle is wound the same way, so that the rim can be told from edge
 * directions alone. The rim gives each vertex a move: the mesh is drawn shrunk by it, and a fading
 * strip joins that to a copy grown by it. Faces and edges are indices, so the vertex lists and the
 * moves must keep the same order and length.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "platform/device/ShapePainter.h"

namespace Poker::Device {
namespace {

using UI::Vec2;
using UI::Vertex;
using Face = std::array<std::uint16_t, 3>;
using Edge = std::pair<std::uint16_t, std::uint16_t>;

// The mesh's triangles that have an area, all made clockwise.
std::vector<Face> ClockwiseFaces(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices) {
  constexpr float kSmallestArea = 1e-3F;
  std::vector<Face> faces;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Face face{indices[i], indices[i + 1], indices[i + 2]};
    // A triangle that names a vertex beyond the list is dropped whole, so the later steps can
    // index without checking.
    if (std::ranges::max(face) >= vertices.size()) continue;
    const Vec2 first = vertices[face[1]].position - vertices[face[0]].position;
    const Vec2 second = vertices[face[2]].position - vertices[face[0]].position;
    const float area = first.x * second.y - first.y * second.x;
    // With y pointing down, a positive area is clockwise: (0,0), (1,0), (0,1) gives 1 * 1 - 0 * 0
    // = 1.
    if (area < 0) std::swap(face[1], face[2]);
    // Dropping flat triangles also means that no edge has zero length, which `HalfPixelOutward`
    // divides by.
    if (std::abs(area) > kSmallestArea) faces.push_back(face);
  }
  return faces;
}

// Two clockwise neighbours run along their shared edge in opposite directions; every other edge is on the rim.
std::vector<Edge> RimEdges(const std::vector<Face>& faces) {
  std::vector<Edge> edges;
  for (const auto& [a, b, c] : faces) edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
  std::ranges::sort(edges);
  std::vector<Edge> rim;
  // Faces (0,1,2) and (0,2,3) share 2-0 and 0-2, which cancel and leave 0-1, 1-2, 2-3 and 3-0. The
  // search relies on the sorting above.
  std::ranges::copy_if(edges, std::back_inserter(rim), [&edges](const Edge& edge) {
    return !std::ranges::binary_search(edges, Edge{edge.second, edge.first});
  });
  return rim;
}

// For each vertex, the move that takes the rim edges meeting there half a pixel outward.
std::vector<Vec2> HalfPixelOutward(const std::vector<Vertex>& vertices, const std::vector<Edge>& rim) {
  std::vector<Vec2> moves(vertices.size());
  for (const auto& [from, to] : rim) {
    const Vec2 along = vertices[to].position - vertices[from].position;
    const Vec2 normal = Vec2{along.y, -along.x} / along.Length();
    moves[from] = moves[from] + normal;
    moves[to] = moves[to] + normal;
  }
  // The floor keeps the tip of a sharp corner from shooting off.
  constexpr float kSharpestMitre = 0.03F;
  // Dividing the summed normals by their squared length puts both edges half a pixel out: on a
  // straight rim (0,-2) / 4 = (0,-0.5), at a right angle (1,-1) / 2 = (0.5,-0.5). Vertices off the
  // rim stay at zero.
  for (Vec2& move : moves) move = move / std::max(kSharpestMitre, move.x * move.x + move.y * move.y);
  return moves;
}

}  // namespace

void ShapePainter::operator()(const UI::MeshShape& mesh) const {
  if (mesh.vertices.empty()) return;
  const UI::Rect bounds = BoundsOf(mesh.vertices, &Vertex::position);
  if (!IsVisible(bounds)) return;
  const Paint paint = mesh.image == UI::ImageId::None ? Paint{} : ImagePaint(mesh.image, bounds.size(), {});

  std::vector<Vertex> inner;
  for (const Vertex& vertex : mesh.vertices) {
    inner.push_back({_toPixels.Apply(vertex.position), vertex.color.WithAlpha(vertex.color.a * _opacity),
                     paint.toUv.Apply(vertex.uv)});
  }
  const std::vector<Face> faces = ClockwiseFaces(inner, mesh.indices);
  const std::vector<Edge> rim = RimEdges(faces);
  const std::vector<Vec2> outward = HalfPixelOutward(inner, rim);
  std::vector<Vertex> outer = inner;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    inner[i].position = inner[i].position - outward[i];
    outer[i].position = outer[i].position + outward[i];
    outer[i].color.a = 0;
  }

  _builder.SetTexture(paint.texture);
  for (const auto& [a, b, c] : faces) _builder.AddTriangle(inner[a], inner[b], inner[c]);
  for (const auto& [from, to] : rim) _builder.AddQuad(inner[from], outer[from], outer[to], inner[to]);
}

}  // namespace Poker::Device
