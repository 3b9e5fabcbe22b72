/*
 * Trigger and collision contacts both pass through IsBlast, which accepts the tags bullet and
 * CosmicExplosion, and lead to RemovePlate. RemovePlate is also registered as an operation of its
 * own.
 */
#include "game/enemies/CosmicPlate.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

namespace {
bool IsBlast(const Object* o) {
  return o && (o->CompareTag("bullet") || o->CompareTag("CosmicExplosion"));
}
}  // namespace

void CosmicPlate::RemovePlate() {
  lh::Rigidbody& body = Need(object().GetComponent<lh::Rigidbody>());
  // A kinematic body ignores forces, so this has to come before AddForce.
  body.isKinematic = false;
  body.AddForce(transform().forward() * -100.f, ForceMode::Force);
  Plate->tag = "Untagged";
}

void CosmicPlate::OnTriggerEnter(Collider& other) {
  if (IsBlast(&other.object())) RemovePlate();
}

void CosmicPlate::OnCollisionEnter(const Collision& collision) {
  if (IsBlast(collision.object)) RemovePlate();
}

LH_REGISTER_CLASS(CosmicPlate) {
  r.op("RemovePlate", &CosmicPlate::RemovePlate);
  r.field("Plate", &CosmicPlate::Plate);
}

}  // namespace lh::game
