/*
 * Catches objects through both trigger and collision callbacks, which end in the same Bring call.
 * Bring moves the entering object first and then the ten listed items, all to one point.
 */
#include "game/interaction/Restore.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::game {

void Restore::Bring(Object& entering) {
  const Vec3 at = respawnPoint->transform.position();
  entering.transform.setPosition(at);
  // The items move wherever they are at that moment, even if they never fell. An entering object
  // that is also in this list is just set to the same position twice.
  for (const Ref<Object>* item : {&padlock, &chain, &battery, &teddy, &gun, &lever, &hammer,
                                  &oldkey, &secretkey, &screwdriver})
    if (Object* o = item->get()) o->transform.setPosition(at);  // gone items are skipped
}

void Restore::OnTriggerEnter(Collider& other) { Bring(other.object()); }
void Restore::OnCollisionEnter(const Collision& c) { Bring(Need(c.object)); }

LH_REGISTER_CLASS(Restore) {
  using C = Restore;
  r.field("player", &C::player);
  r.field("respawnPoint", &C::respawnPoint);
  r.field("padlock", &C::padlock);
  r.field("chain", &C::chain);
  r.field("battery", &C::battery);
  r.field("teddy", &C::teddy);
  r.field("gun", &C::gun);
  r.field("lever", &C::lever);
  r.field("hammer", &C::hammer);
  r.field("oldkey", &C::oldkey);
  r.field("secretkey", &C::secretkey);
  r.field("screwdriver", &C::screwdriver);
}

}  // namespace lh::game
