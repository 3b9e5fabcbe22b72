#include "game/flow/MovingAssetsManager.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

// One instance per loose frame, on purpose: a prop knocked loose again soon after it came home
// is caught by one of the instances still waiting.
void MovingAssetsManager::Update() {
  if (!Target->isKinematic) StartRoutine("ResetAssets");
}

Routine MovingAssetsManager::ResetAssets() {
  co_await Wait(15.f);
  Object& prop = Target->object();
  prop.transform.setRotation(NewAsset->transform.rotation());
  prop.transform.setPosition(NewAsset->transform.position());
  Target->isKinematic = true;
}

LH_REGISTER_CLASS(MovingAssetsManager) {
  r.routine("ResetAssets", &MovingAssetsManager::ResetAssets);
  r.field("Target", &MovingAssetsManager::Target);
  r.field("NewAsset", &MovingAssetsManager::NewAsset);
}

}  // namespace lh::game
