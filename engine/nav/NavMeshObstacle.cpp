/*
 * Hands an obstacle component to the scene's NavMesh when it is enabled and takes it back when
 * disabled; the mesh, as a friend class, works on the component's private state. Destruction also
 * undoes a carve that is still in place.
 */
#include "engine/nav/NavMeshObstacle.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/nav/NavImpl.hpp"

namespace lh {

// Copies the settings alone: registration, carve state and resting pose start at their defaults,
// so destroying a copy that was never enabled touches no mesh.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& o)
    : Component(o),
      center(o.center),
      size(o.size),
      moveThreshold(o.moveThreshold),
      carveOnlyStationary(o.carveOnlyStationary),
      timeToStationary(o.timeToStationary),
      agentsOnly(o.agentsOnly) {}

NavMeshObstacle::~NavMeshObstacle() {
  if (!nav_) return;
  // Gone for good: the record goes now, the carved box at the next tile cache update.
  if (carving_ && carvedKeepOut_) {
    nav_->impl_->keepOutDirty.emplace_back(carvedCenter_ - carvedHalf_ * 1.42f,
                                           carvedCenter_ + carvedHalf_ * 1.42f);
    // A keep-out mark is undone by queueing its ground as dirty, not through ref_.
    nav_->impl_->cacheDirty = true;
  } else if (carving_ && nav_->impl_->cache) {
    nav_->impl_->cache->removeObstacle(ref_);
    nav_->impl_->cacheDirty = true;
  }
  std::erase(nav_->obstacles_, this);
}

void NavMeshObstacle::OnEnable() { scene().system<NavMesh>().ObstacleEnabled(*this); }

void NavMeshObstacle::OnDisable() {
  if (nav_) nav_->ObstacleDisabled(*this);
}

LH_REGISTER_CLASS(NavMeshObstacle) {
  r.field("center", &NavMeshObstacle::center);
  r.field("size", &NavMeshObstacle::size);
  r.field("moveThreshold", &NavMeshObstacle::moveThreshold);
  r.field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary);
  r.field("timeToStationary", &NavMeshObstacle::timeToStationary);
  r.field("agentsOnly", &NavMeshObstacle::agentsOnly);
}

}  // namespace lh
