#include <gtest/gtest.h>

#include "engine/render/Mesh.hpp"

namespace lh {
namespace {

TEST(Mesh, PrimitivesAreClosedOutwardFacingAndSizedAsDocumented) {
  struct Case {
    PrimitiveType type;
    const char* name;
    Vec3 size;
  } cases[] = {
      {PrimitiveType::Box, "box", {1, 1, 1}},
      {PrimitiveType::Sphere, "sphere", {1, 1, 1}},
      {PrimitiveType::Cylinder, "cylinder", {1, 2, 1}},
      {PrimitiveType::Capsule, "capsule", {1, 2, 1}},
      {PrimitiveType::Plane, "plane", {10, 0, 10}},
  };
  for (const Case& c : cases)
    for (int lod = 0; lod < kMeshLods; ++lod) {
      const Mesh& m = Mesh::Primitive(c.type, lod);
      SCOPED_TRACE(std::string(c.name) + " lod " + std::to_string(lod));
      ASSERT_GT(m.triangleCount(), 0u);
      ASSERT_EQ(m.indices.size() % 3, 0u);
      for (int a = 0; a < 3; ++a) EXPECT_NEAR(m.bounds.size[a], c.size[a], 1e-4f);
      EXPECT_NEAR(glm::length(m.bounds.center), 0.f, 1e-4f);

      Vec3 areaSum(0.f);
      int badWinding = 0, degenerate = 0;
      for (size_t i = 0; i < m.indices.size(); i += 3) {
        ASSERT_LT(m.indices[i + 2], m.vertices.size());
        const MeshVertex& a = m.vertices[m.indices[i]];
        const MeshVertex& b = m.vertices[m.indices[i + 1]];
        const MeshVertex& v = m.vertices[m.indices[i + 2]];
        // The cross product's direction follows the winding and its length is twice the triangle's
        // area: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1).
        const Vec3 cr = glm::cross(b.position - a.position, v.position - a.position);
        // A triangle without area has no direction to test, so it is counted and left out of the
        // winding checks.
        if (glm::length(cr) < 1e-9f) {
          ++degenerate;
          continue;
        }
        areaSum += cr;
        // The face must turn the same way as its vertex normals, and for these convex shapes
        // away from the centre.
        if (glm::dot(cr, a.normal + b.normal + v.normal) <= 0.f) ++badWinding;
        // The shapes are centred on the origin, so a triangle's centroid points outwards. The
        // plane is exempt: its centroids lie in its own surface, which makes the product zero.
        if (c.type != PrimitiveType::Plane &&
            glm::dot(cr, (a.position + b.position + v.position) / 3.f) <= 0.f)
          ++badWinding;
      }
      EXPECT_EQ(badWinding, 0);
      EXPECT_EQ(degenerate, 0);
      for (const MeshVertex& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
      // A closed surface's oriented areas cancel out.
      if (c.type != PrimitiveType::Plane) {
        // The plane is open, so its areas add up instead of cancelling: 10 by 10 gives a sum of
        // length 200.
        EXPECT_LT(glm::length(areaSum), 1e-3f);
      }
    }
}

TEST(Mesh, CoarserLevelsOfDetailHaveFewerTriangles) {
  for (PrimitiveType t : {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
    EXPECT_LT(Mesh::Primitive(t, 1).triangleCount(), Mesh::Primitive(t, 0).triangleCount());
    EXPECT_LT(Mesh::Primitive(t, 2).triangleCount(), Mesh::Primitive(t, 1).triangleCount());
  }
  // Out-of-range levels clamp instead of reading past the table.
  EXPECT_EQ(Mesh::Primitive(PrimitiveType::Sphere, 9).triangleCount(),
            Mesh::Primitive(PrimitiveType::Sphere, 2).triangleCount());
  EXPECT_EQ(Mesh::Primitive(PrimitiveType::Sphere, -1).triangleCount(),
            Mesh::Primitive(PrimitiveType::Sphere, 0).triangleCount());
}

TEST(Mesh, TessellationIsClampedToUsableCounts) {
  // One and zero divisions cannot form a solid, so they must be raised to a workable minimum that
  // still spans the full height of 1.
  const Mesh coarse = Mesh::Sphere(1, 0);
  EXPECT_GT(coarse.triangleCount(), 0u);
  EXPECT_NEAR(coarse.bounds.size.y, 1.f, 1e-4f);
  EXPECT_GT(Mesh::Sphere(32, 24).triangleCount(), Mesh::Sphere(8, 6).triangleCount());
}

}  // namespace
}  // namespace lh

namespace lh {
namespace {

// Along every triangle edge, u and v grow by the distance travelled along the tangent and
// the bitangent: a texture lies on the surface at one repeat per mesh unit, unstretched (on
// round ones from pole to pole; round y, only the cylinder's side is true: a sphere cannot
// be covered without squeezing its rings toward the poles).
TEST(Mesh, TextureCoordinatesFollowTheTangentFrameInMeshUnits) {
  struct Case {
    PrimitiveType type;
    float tolerance;  // round meshes map arcs; their edges are chords
  } cases[] = {{PrimitiveType::Box, 1e-5f},
               {PrimitiveType::Plane, 1e-5f},
               {PrimitiveType::Cylinder, 0.02f},
               {PrimitiveType::Sphere, 0.05f},
               {PrimitiveType::Capsule, 0.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    const Mesh& m = Mesh::Primitive(c.type, 0);
    int checked = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const MeshVertex& a = m.vertices[m.indices[t + size_t(e)]];
        const MeshVertex& b = m.vertices[m.indices[t + size_t((e + 1) % 3)]];
        const Vec3 tan = Vec3(a.tangent);
        const Vec3 bit = glm::cross(a.normal, tan) * a.tangent.w;
        ASSERT_NEAR(glm::length(tan), 1.f, 1e-4f);
        ASSERT_NEAR(glm::dot(tan, a.normal), 0.f, 1e-4f);
        const Vec3 d = b.position - a.position;
        const float len = glm::length(d);
        if (len < 1e-6f || glm::length(a.normal - b.normal) > 0.6f) continue;
        const bool meridian =
            std::abs(a.position.x * b.position.z - a.position.z * b.position.x) < 1e-5f;
        const bool curved = c.type == PrimitiveType::Sphere || c.type == PrimitiveType::Capsule;
        const bool onAxis = glm::length(Vec2(a.position.x, a.position.z)) < 1e-4f ||
                            glm::length(Vec2(b.position.x, b.position.z)) < 1e-4f;
        if (curved && (!meridian || onAxis)) continue;
        EXPECT_NEAR(b.uv.x - a.uv.x, glm::dot(d, tan), c.tolerance + len * c.tolerance);
        EXPECT_NEAR(b.uv.y - a.uv.y, glm::dot(d, bit), c.tolerance + len * c.tolerance);
        ++checked;
      }
    EXPECT_GE(checked, 6);
  }
}

}  // namespace
}  // namespace lh
