#pragma once
// Ray casts against the world with exact tests for the simple shapes. Private to engine/physics.
//
// Bullet's own rayTest runs a general convex cast (an iterative GJK) against every box, sphere
// and capsule the broadphase finds along the ray; those shapes have closed-form answers, so we
// walk the same broadphase and answer them exactly. Triangle meshes and any other shape still go
// through Bullet's narrow phase, with the callback's flags (back faces) as before.
#include <btBulletDynamicsCommon.h>

namespace lh {

// Casts the segment from -> to (world units) through `world` and reports hits to `cb` exactly as
// btCollisionWorld::rayTest does: hit fractions along the segment in [0, 1], world-space normals,
// compound children named by LocalShapeInfo::m_triangleIndex, a hit reported only when nearer
// than cb.m_closestHitFraction. A ray starting inside a simple shape does not hit it.
void RayTestWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& cb);

}  // namespace lh
