#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include "engine/core/Math.hpp"

namespace lh {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition{0.f};
  Quat localRotation = Identity();
  Vec3 localScale{1.f};

  // World-space pose, through every parent.
  Vec3 position() const;
  Quat rotation() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 localEulerAngles() const { return EulerAngles(localRotation); }
  void setLocalEulerAngles(Vec3 deg) { localRotation = Euler(deg); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  Object& owner_;
};

}  // namespace lh
