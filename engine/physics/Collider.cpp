/*
 * Ties colliders to the physics world and gives their solid shape as world-space triangles.
 * Enabling or refreshing only marks the object for a later rebuild, while disabling and destroying
 * make the world forget the collider. AppendTriangles reads shape(), builds a box, capsule or mesh
 * with the scale applied, then turns and moves it into place; bounds() wraps a box around what
 * AppendTriangles yields.
 */
#include "engine/physics/Collider.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsImpl.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh {

Rigidbody* Collider::attachedRigidbody() const {
  return object().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() { scene().system<PhysicsWorld>().MarkDirty(object()); }
void Collider::OnDisable() { scene().system<PhysicsWorld>().Forget(*this); }
void Collider::OnDestroy() {
  if (auto* w = scene().findSystem<PhysicsWorld>()) w->Forget(*this);
}
void Collider::Refresh() { scene().system<PhysicsWorld>().MarkDirty(object()); }

namespace {

// Unit shapes as triangle soups (outward faces), in the shape's own frame.
void BoxTriangles(Vec3 h, std::vector<Vec3>& v, std::vector<int>& idx) {
  // The caller's list may already hold vertices, so the new indices start from its present size.
  const int base = static_cast<int>(v.size());
  // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (+x, -y, +z).
  for (int i = 0; i < 8; ++i)
    v.push_back(Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  // Each face as two counter-clockwise triangles seen from outside.
  static const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (auto& f : faces) {
    for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) idx.push_back(base + k);
  }
}

// A coarse upright capsule (a sphere when half is 0): rings of 8.
void CapsuleTriangles(float r, float half, std::vector<Vec3>& v, std::vector<int>& idx) {
  const int base = static_cast<int>(v.size());
  constexpr int kSeg = 8, kRings = 6;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float phi = glm::pi<float>() * (static_cast<float>(ring) / kRings);  // 0 top .. pi bottom
    // Rings 0 to 3 are lifted by half and 4 to 6 lowered, which stretches a sphere into a capsule.
    const float y = std::cos(phi) * r + (ring <= kRings / 2 ? half : -half);
    const float rr = std::sin(phi) * r;
    for (int s = 0; s < kSeg; ++s) {
      const float th = glm::two_pi<float>() * s / kSeg;
      v.push_back(Vec3(std::cos(th) * rr, y, std::sin(th) * rr));
    }
  }
  for (int ring = 0; ring < kRings; ++ring)
    for (int s = 0; s < kSeg; ++s) {
      // The last segment wraps to the first: s = 7 pairs with 0.
      const int a = base + ring * kSeg + s, b = base + ring * kSeg + (s + 1) % kSeg;
      const int c = a + kSeg, d = b + kSeg;
      for (int k : {a, b, d, a, d, c}) idx.push_back(k);
    }
}

}  // namespace

void Collider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  const ShapeDesc d = shape();
  const Object& o = object();
  const Vec3 scale = LossyScale(o);
  const size_t first = vertices.size();
  switch (d.kind) {
    case ShapeDesc::Box:
      BoxTriangles(d.halfExtents * scale, vertices, indices);
      break;
    case ShapeDesc::Sphere:
      CapsuleTriangles(d.radius * std::max({scale.x, scale.y, scale.z}), 0.f, vertices, indices);
      break;
    case ShapeDesc::Capsule: {
      const float r = d.radius * std::max(scale.x, scale.z);
      // half is the distance from the middle to a cap's centre: height 2 and radius 0.5 at scale 1
      // give 0.5. A height too small for the caps gives 0, a sphere.
      CapsuleTriangles(r, std::max(0.f, d.height * scale.y * 0.5f - r), vertices, indices);
      break;
    }
    case ShapeDesc::Mesh:
      if (d.vertices && d.indices) {
        const int base = static_cast<int>(vertices.size());
        for (const Vec3& p : *d.vertices) vertices.push_back(p * scale);
        for (int i : *d.indices)
          if (i >= 0 && i < static_cast<int>(d.vertices->size())) indices.push_back(base + i);
        indices.resize(indices.size() - indices.size() % 3);
      }
      break;
  }
  const Quat q = o.transform.rotation();
  const Vec3 p = o.transform.position();
  // Only the vertices added here are placed; earlier ones belong to the caller. The offset is
  // added before turning, so it rotates with the object.
  for (size_t i = first; i < vertices.size(); ++i)
    vertices[i] = p + q * (vertices[i] + d.center * scale);
}

Aabb Collider::bounds() const {
  std::vector<Vec3> v;
  std::vector<int> idx;
  AppendTriangles(v, idx);
  Aabb box;
  // A shape without vertices yields a point box at the object's position.
  if (v.empty()) {
    box.min = box.max = object().transform.position();
    return box;
  }
  box.min = box.max = v.front();
  for (const Vec3& p : v) {
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

}  // namespace lh
