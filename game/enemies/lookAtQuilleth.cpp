#include "game/enemies/lookAtQuilleth.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"

namespace lh::game {

void lookAtQuilleth::Update() {
  Vec3 to = cam->transform.position() - transform().position();
  to.y = 0.f;
  if (glm::length(to) < 0.00001f) return;  // standing on the target: no facing to turn to
  const Quat target = LookRotation(to);
  transform().setRotation(Slerp(transform().rotation(), target, time().deltaTime * damping));
}

LH_REGISTER_CLASS(lookAtQuilleth) {
  r.field("cam", &lookAtQuilleth::cam);
  r.field("damping", &lookAtQuilleth::damping);
}

}  // namespace lh::game
