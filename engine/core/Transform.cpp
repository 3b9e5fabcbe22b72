/*
 * Works out world poses on demand by recursing up the parent chain, caching nothing, so a moved
 * ancestor shows in the next call and deep objects cost more.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/Object.hpp"

namespace lh {

Mat4 Transform::localToWorld() const {
  Mat4 m = glm::translate(Mat4(1.f), localPosition) * glm::mat4_cast(localRotation) *
           glm::scale(Mat4(1.f), localScale);
  if (const Object* p = owner_.parent()) m = p->transform.localToWorld() * m;
  return m;
}

// Needs non-zero scales along the whole chain, or the matrix has no inverse.
Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
  if (const Object* p = owner_.parent()) return p->transform.TransformPoint(localPosition);
  return localPosition;
}

// Combines rotations only, leaving scale out.
Quat Transform::rotation() const {
  if (const Object* p = owner_.parent())
    return glm::normalize(p->transform.rotation() * localRotation);
  return localRotation;
}

void Transform::setPosition(Vec3 world) {
  if (const Object* p = owner_.parent())
    localPosition = p->transform.InverseTransformPoint(world);
  else
    localPosition = world;
}

void Transform::setRotation(Quat world) {
  // Solves parent * local = world: with parent 30 and world 90 degrees about one axis, local
  // becomes 60.
  if (const Object* p = owner_.parent())
    localRotation = glm::normalize(glm::inverse(p->transform.rotation()) * world);
  else
    localRotation = glm::normalize(world);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocal() * Vec4(world, 1.f));
}

}  // namespace lh
