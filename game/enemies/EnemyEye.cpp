/*
 * Casts a ray each frame from the eye, shifted by offset, toward the player and sets detected when
 * the object hit is the player itself.
 */
#include "game/enemies/EnemyEye.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/DebugDraw.hpp"

namespace lh::game {

void EnemyEye::Update() {
  const Vec3 eye = quillethTransform->transform.position();
  const Vec3 to = playerObj->transform.position() - eye;
  const float len = glm::length(to);
  // Below this length the direction becomes zero instead of a division by almost nothing.
  const Vec3 dir = len < 0.00001f ? Vec3(0.f) : to / len;
  RaycastHit hit;
  // A miss returns early, so detected keeps its last value.
  if (!Physics::Raycast(scene(), eye + offset, dir, 1e9f, Physics::kAllLayers, hit)) return;
  DebugDraw::Line(eye + offset, hit.point, Vec3(1.f, 0.f, 0.f));
  detected = hit.object == playerObj.get();
}

LH_REGISTER_CLASS(EnemyEye) {
  r.field("playerObj", &EnemyEye::playerObj);
  r.field("quillethTransform", &EnemyEye::quillethTransform);
  r.field("detected", &EnemyEye::detected);
  r.field("offset", &EnemyEye::offset);
}

}  // namespace lh::game
