#include "game/enemies/Lookat.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"

namespace lh::game {

void Lookat::Update() {
  Vec3 to = cam->transform.position() - transform().position();
  to.y = 0.f;
  if (glm::length(to) < 0.00001f) return;  // standing on the target: no facing to turn to
  const Quat target = LookRotation(to);
  transform().setRotation(Slerp(transform().rotation(), target, time().deltaTime * damping));
}

LH_REGISTER_CLASS(Lookat) {
  r.field("cam", &Lookat::cam);
  r.field("damping", &Lookat::damping);
}

}  // namespace lh::game
