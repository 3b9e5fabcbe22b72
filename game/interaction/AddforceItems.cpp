#include "game/interaction/AddforceItems.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

// Start runs once per lifetime, before the first frame the component is enabled, so enabling
// it again later pushes nothing.
void AddforceItems::Start() {
  player = Ref<Object>(scene().Find("Player"));
  const Vec3 away = transform().position() - player->transform.position();
  Need(object().GetComponent<lh::Rigidbody>()).AddForce(away * 100.f, ForceMode::Force);
}

LH_REGISTER_CLASS(AddforceItems) {
  r.field("player", &AddforceItems::player);
  r.field("vorlaShoot", &AddforceItems::vorlaShoot);
}

}  // namespace lh::game
