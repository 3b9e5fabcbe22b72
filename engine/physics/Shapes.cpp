// Bullet shapes for collider descriptions, conversions, and point-inside tests.
#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/physics/PhysicsImpl.hpp"

namespace lh {

// Glm and Bullet vectors share the x, y, z order, so these two conversions copy straight across.
btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// Bullet takes x, y, z, w but glm's constructor takes w first. Normalizing keeps a slightly
// off-length quaternion from bringing scale into a rotation.
Quat FromBt(const btQuaternion& q) { return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z())); }

// Multiplies the absolute local scales from the object up to its root, so mirroring cannot make a
// size negative: x scales 2 and -3 give 6.
Vec3 LossyScale(const Object& o) {
  Vec3 s(1.f);
  for (const Object* p = &o; p; p = p->parent()) s *= glm::abs(p->transform.localScale);
  return s;
}

// Sizes are built around the shape's own origin; d.center is not applied here. *mesh is written
// only for a mesh with triangles, and the caller must keep it alive as long as the shape.
std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& d, Vec3 scale,
                                             std::unique_ptr<btTriangleMesh>* mesh) {
  switch (d.kind) {
    case ShapeDesc::Box:
      return std::make_unique<btBoxShape>(ToBt(glm::max(d.halfExtents * scale, Vec3(1e-3f))));
    case ShapeDesc::Sphere:
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives
      // 1.5.
      return std::make_unique<btSphereShape>(
          std::max(1e-3f, d.radius * std::max({scale.x, scale.y, scale.z})));
    case ShapeDesc::Capsule: {
      const float r = std::max(1e-3f, d.radius * std::max(scale.x, scale.z));
      // Height counts both caps, while Bullet wants the distance between cap centres: height 2 and
      // radius 0.5 pass 1. A height below the diameter is raised to it, leaving a sphere.
      const float h = std::max(d.height * scale.y, 2.f * r);
      return std::make_unique<btCapsuleShape>(r, h - 2.f * r);
    }
    case ShapeDesc::Mesh: {
      auto m = std::make_unique<btTriangleMesh>();
      if (d.vertices && d.indices)
        for (size_t i = 0; i + 2 < d.indices->size(); i += 3) {
          auto at = [&](size_t k) {
            const int idx = (*d.indices)[i + k];
            return (idx >= 0 && idx < static_cast<int>(d.vertices->size()))
                       ? (*d.vertices)[idx] * scale
                       : Vec3(0.f);
          };
          m->addTriangle(ToBt(at(0)), ToBt(at(1)), ToBt(at(2)));
        }
      if (m->getNumTriangles() == 0) return std::make_unique<btSphereShape>(1e-3f);
      // The shape only points at the triangles, so their ownership goes to the caller.
      auto shape = std::make_unique<btBvhTriangleMeshShape>(m.get(), true);
      *mesh = std::move(m);
      return shape;
    }
  }
  return std::make_unique<btSphereShape>(1e-3f);
}

// The comparisons are strict, so a point exactly on the surface is outside.
bool ShapeContains(const Collider& c, Vec3 world) {
  const ShapeDesc d = c.shape();
  const Object& o = c.object();
  const Vec3 scale = LossyScale(o);
  // Into the shape's own frame: undo the object's rotation, then its centre offset.
  const Vec3 local =
      glm::inverse(o.transform.rotation()) * (world - o.transform.position()) - d.center * scale;
  switch (d.kind) {
    case ShapeDesc::Box: {
      const Vec3 h = d.halfExtents * scale;
      return std::abs(local.x) < h.x && std::abs(local.y) < h.y && std::abs(local.z) < h.z;
    }
    case ShapeDesc::Sphere: {
      const float r = d.radius * std::max({scale.x, scale.y, scale.z});
      return glm::length(local) < r;
    }
    case ShapeDesc::Capsule: {
      const float r = d.radius * std::max(scale.x, scale.z);
      // Finds the nearest point on the inner segment: with height 2 and radius 0.5, local y 0.8
      // clamps to 0.5.
      const float half = std::max(0.f, d.height * scale.y * 0.5f - r);
      const Vec3 axis(0.f, std::clamp(local.y, -half, half), 0.f);
      return glm::length(local - axis) < r;
    }
    case ShapeDesc::Mesh:
      return false;  // open surfaces: rays cull back faces instead
  }
  return false;
}

}  // namespace lh
