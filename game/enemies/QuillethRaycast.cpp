/*
 * Keeps detected up to date by casting one ray per frame from this object toward playerObj and
 * testing the tag of what it hits.
 */
#include "game/enemies/QuillethRaycast.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::game {

// Turns the layer to skip into a mask of layers to hit: 256 has only bit 8 set, so its complement
// has every other bit set.
void QuillethRaycast::Start() { layerMask = ~layerMask; }

void QuillethRaycast::Update() {
  const Vec3 self = transform().position();
  const Vec3 to = playerObj->transform.position() - self;
  const float len = glm::length(to);
  // Coinciding positions would divide by zero, so they give a zero direction instead.
  const Vec3 dir = len < 0.00001f ? Vec3(0.f) : to / len;
  RaycastHit hit;
  if (!Physics::Raycast(scene(), self + rayCastOffset, dir, detectionDistance,
                        static_cast<uint32_t>(layerMask), hit))
    return;
  // Reached only on a hit; a miss returns earlier and detected keeps its last value.
  detected = hit.object && hit.object->CompareTag("quil");
  Log::Write(detected ? "hit" : "lol");
}

LH_REGISTER_CLASS(QuillethRaycast) {
  r.field("playerObj", &QuillethRaycast::playerObj);
  r.field("quillethTransform", &QuillethRaycast::quillethTransform);
  r.field("offset", &QuillethRaycast::offset);
  r.field("detected", &QuillethRaycast::detected);
  r.field("layerMask", &QuillethRaycast::layerMask);
  r.field("detectionDistance", &QuillethRaycast::detectionDistance);
  r.field("rayCastOffset", &QuillethRaycast::rayCastOffset);
}

}  // namespace lh::game
