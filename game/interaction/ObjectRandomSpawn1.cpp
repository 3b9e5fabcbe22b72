#include "game/interaction/ObjectRandomSpawn1.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void ObjectRandomSpawn1::Start() {
  if (spawnPoints.empty()) return;
  const int n = static_cast<int>(spawnPoints.size());
  const Object& at = *spawnPoints[engine().random().Int(0, n - 1)];
  oB->transform.setPosition(at.transform.position());
}

// The registry has no list fields; spawnPoints is set by the scene builder directly.
LH_REGISTER_CLASS(ObjectRandomSpawn1) { r.field("oB", &ObjectRandomSpawn1::oB); }

}  // namespace lh::game
