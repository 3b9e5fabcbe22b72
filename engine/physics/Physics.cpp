/*
 * Forwards ray queries to the scene's physics world, whose single Raycast serves them through two
 * optional outputs: a pointer for the nearest hit and a list for every hit. With both null only
 * the yes or no remains; an empty list means nothing was hit or the ray was not valid.
 */
#include "engine/physics/Physics.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace lh::Physics {

bool Raycast(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
             RaycastHit& hit) {
  return scene.system<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask, &hit,
                                              nullptr);
}

bool Raycast(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
  return scene.system<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask, nullptr,
                                              nullptr);
}

std::vector<RaycastHit> RaycastAll(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance,
                                   uint32_t layerMask) {
  std::vector<RaycastHit> all;
  scene.system<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask, nullptr, &all);
  return all;
}

}  // namespace lh::Physics
