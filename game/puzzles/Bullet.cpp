/*
 * Gives a bullet two ways to end: a timed destruction booked in Start, and a collision that swaps
 * it for an explosion. Stops decides by tag alone which collisions count.
 */
#include "game/puzzles/Bullet.hpp"

#include <algorithm>
#include <iterator>

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::game {

bool Bullet::Stops(const std::string& tag) {
  static const char* const kTags[] = {"other",  "Untagged",        "Player", "Door1",  "vorla",
                                      "tobrek", "CosmicExplosion", "Maniac", "Door2",  "Door3",
                                      "Door4",  "Door5",           "Door6",  "Door7",  "Door8",
                                      "Door9",  "Door10",          "Door11", "Door12", "ground"};
  // Tags must match in full, so "Door1" does not cover "Door10"; a new door needs its own entry in
  // the list.
  return std::any_of(std::begin(kTags), std::end(kTags), [&](const char* t) { return tag == t; });
}

// Booked once at the start, so a bullet that touches nothing on the list still goes away.
void Bullet::Start() { scene().Destroy(object(), life); }

void Bullet::OnCollisionEnter(const Collision& collision) {
  if (!Stops(collision.object->tag)) return;  // flies on until its life runs out
  // The pose is read first: the body may be the very object destroyed next.
  Object& body = *Bullett;
  const Vec3 at = body.transform.position();
  const Quat turn = body.transform.rotation();
  scene().Destroy(Need(scene().Find("Bullet(Clone)")));
  // Position and turn were copied by value above, so the explosion does not depend on the body
  // still existing.
  scene().Instantiate(*CosmicExplosion, at, turn);
}

LH_REGISTER_CLASS(Bullet) {
  using C = Bullet;
  r.field("life", &C::life);
  r.field("CosmicExplosion", &C::CosmicExplosion);
  r.field("Bullett", &C::Bullett);
}

}  // namespace lh::game
