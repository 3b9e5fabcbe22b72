/*
 * Answers a segment cast by letting the broadphase pick candidates and then testing each one in
 * process. The segment is carried into the shape's own frame, where a box, sphere or upright
 * capsule is solved directly for the fraction t at which it is entered; other shapes go to
 * Bullet's single-object test. Because the direction is never normalised, t means the same in
 * local and world space and can be compared between shapes. Both routes report to one callback,
 * whose m_closestHitFraction is the shared limit that decides whether a later hit still counts.
 */
#include "engine/physics/RayTests.hpp"

#include <algorithm>
#include <cmath>

namespace lh {

namespace {

// One hit along the segment p + t d (t in [0, 1]) in the shape's own frame.
struct LocalHit {
  // A fraction of the segment, not a distance: 0.25 on a 20 m ray lies 5 m from its start.
  btScalar t = 1;
  btVector3 normal{0, 0, 0};
};

// Slab test against the box |x| <= h. No hit when p starts inside.
bool RayBox(const btVector3& p, const btVector3& d, const btVector3& h, LocalHit& out) {
  // The range [tmin, tmax] is the part of the segment inside every slab handled so far. With h.x =
  // 1, p.x = -3 and d.x = 4, the x slab is entered at (-1 + 3) / 4 = 0.5 and left at 1, so the hit
  // is at 0.5 with normal -x.
  btScalar tmin = 0, tmax = 1;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, so it either misses outright or
    // leaves the range alone. Dividing by such a d[i] would give huge or undefined values.
    if (std::abs(d[i]) < btScalar(1e-12)) {
      if (p[i] < -h[i] || p[i] > h[i]) return false;
      continue;
    }
    const btScalar inv = 1 / d[i];
    btScalar t0 = (-h[i] - p[i]) * inv, t1 = (h[i] - p[i]) * inv;
    btScalar s = -1;  // moving up the axis, the ray enters through the face at -h
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    // The last slab entered is the face really hit, so only a later entry replaces axis and side.
    if (t0 > tmin) {
      tmin = t0;
      axis = i;
      side = s;
    }
    tmax = std::min(tmax, t1);
    // This also rejects boxes behind the start (tmax below 0) and beyond the end (tmin above 1).
    if (tmin > tmax) return false;
  }
  if (axis < 0) return false;  // starts inside
  out.t = tmin;
  out.normal.setZero();
  out.normal[axis] = side;
  return true;
}

// Entry into the sphere of radius r round c. No hit when p starts inside.
bool RaySphere(const btVector3& p, const btVector3& d, const btVector3& c, btScalar r,
               LocalHit& out) {
  // Solves |m + t d|² = r² as a t² + 2 b t + k = 0. For r = 1, m = (-5, 0, 0) and d = (10, 0, 0):
  // k = 24, a = 100, b = -50, disc = 100, so t = (50 - 10) / 100 = 0.4, at x = -1.
  const btVector3 m = p - c;
  const btScalar k = m.dot(m) - r * r;
  if (k < 0) return false;
  const btScalar a = d.dot(d);
  if (a < btScalar(1e-24)) return false;
  const btScalar b = m.dot(d);
  const btScalar disc = b * b - a * k;
  if (disc < 0) return false;
  // The smaller root is the entry; the larger one is where the ray leaves.
  const btScalar t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > 1) return false;
  out.t = t;
  out.normal = (m + d * t) / r;
  return true;
}

// Entry into the capsule round the y axis segment |y| <= hh with radius r.
bool RayCapsule(const btVector3& p, const btVector3& d, btScalar r, btScalar hh, LocalHit& out) {
  // The point of the core segment nearest to p; p is inside the capsule exactly when it is closer
  // to this point than r.
  const btVector3 axisPoint(0, std::clamp(p.y(), -hh, hh), 0);
  if ((p - axisPoint).length2() < r * r) return false;  // starts inside
  bool found = false;
  LocalHit best;
  const btScalar a = d.x() * d.x() + d.z() * d.z();
  // The side is a circle test in the xz plane. A ray along y has no xz motion, so only the caps
  // can be hit and the division by a must be skipped.
  if (a > btScalar(1e-24)) {
    const btScalar b = p.x() * d.x() + p.z() * d.z();
    const btScalar k = p.x() * p.x() + p.z() * p.z() - r * r;
    const btScalar disc = b * b - a * k;
    if (disc >= 0) {
      const btScalar t = (-b - std::sqrt(disc)) / a;
      const btScalar y = p.y() + d.y() * t;
      // The side test treats the cylinder as endless, so a hit above or below the straight part is
      // left to the caps.
      if (t >= 0 && t <= 1 && std::abs(y) <= hh) {
        const btVector3 at = p + d * t;
        best.t = t;
        best.normal = btVector3(at.x(), 0, at.z()) / r;
        found = true;
      }
    }
  }
  for (btScalar cap : {hh, -hh}) {
    LocalHit h;
    if (!RaySphere(p, d, btVector3(0, cap, 0), r, h)) continue;
    const btScalar y = p.y() + d.y() * h.t;
    // Only the outer half of each cap sphere belongs to the surface; the inner half is buried in
    // the cylinder. A cap also has to beat a hit already found.
    if ((cap > 0 ? y < cap : y > cap) || (found && h.t >= best.t)) continue;
    best = h;
    found = true;
  }
  if (found) out = best;
  return found;
}

// Exact test of one simple shape at `pose`; false when the shape is not a simple one.
bool SimpleShapeHit(const btCollisionShape* shape, const btTransform& pose, const btVector3& from,
                    const btVector3& to, bool& hit, LocalHit& out) {
  const btTransform inv = pose.inverse();
  const btVector3 p = inv * from;
  // A direction takes the rotation only; applying the whole transform would add the shape's
  // position to it.
  const btVector3 d = inv.getBasis() * (to - from);
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      // Bullet stores box extents reduced by the collision margin, so the margin is added back to
      // get the full size.
      hit = RayBox(p, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), out);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      hit = RaySphere(p, d, btVector3(0, 0, 0),
                      static_cast<const btSphereShape*>(shape)->getRadius(), out);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* c = static_cast<const btCapsuleShape*>(shape);
      // RayCapsule assumes the y axis; capsules along x or z return false here and fall through to
      // Bullet.
      if (c->getUpAxis() != 1) return false;
      hit = RayCapsule(p, d, c->getRadius(), c->getHalfHeight(), out);
      break;
    }
    default:
      return false;
  }
  if (hit) out.normal = pose.getBasis() * out.normal;
  return true;
}

// Answers the broadphase's candidates: simple shapes here, the rest through Bullet.
struct WorldRay : btBroadphaseRayCallback {
  btVector3 from, to;
  btTransform fromT, toT;
  // Held by reference, so the callback must outlive this object.
  btCollisionWorld::RayResultCallback& cb;

  WorldRay(const btVector3& a, const btVector3& b, btCollisionWorld::RayResultCallback& c)
      : from(a), to(b), cb(c) {
    fromT.setIdentity();
    fromT.setOrigin(a);
    toT.setIdentity();
    toT.setOrigin(b);
    // The broadphase's cached ray, set up as Bullet's own world ray does.
    btVector3 dir = b - a;
    dir.normalize();
    // A zero component gets a huge inverse in place of a division by zero, which the broadphase's
    // box tests can work with.
    for (int i = 0; i < 3; ++i)
      m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
    m_signs[0] = m_rayDirectionInverse[0] < 0;
    m_signs[1] = m_rayDirectionInverse[1] < 0;
    m_signs[2] = m_rayDirectionInverse[2] < 0;
    // The length of the ray, since dir is now a unit vector: from the origin to (3, 0, 4) it is
    // 0.6 * 3 + 0.8 * 4 = 5.
    m_lambda_max = dir.dot(b - a);
  }

  void Report(const btCollisionObject* obj, btCollisionWorld::LocalShapeInfo* info,
              const LocalHit& h) {
    // A tie is dropped too, so of two hits at the same fraction the first reported stays when the
    // callback lowers its limit.
    if (h.t >= cb.m_closestHitFraction) return;
    btCollisionWorld::LocalRayResult r(obj, info, h.normal, h.t);
    // The true tells the callback that the normal is already in world space.
    cb.addSingleResult(r, true);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than fraction 0, so the remaining candidates need no test.
    if (cb.m_closestHitFraction == btScalar(0)) return false;
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // The callback's own filter decides before any geometry is tested; true lets the walk go on to
    // the next candidate.
    if (!cb.needsCollision(obj->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = obj->getCollisionShape();
    const btTransform& pose = obj->getWorldTransform();
    bool hit = false;
    LocalHit h;
    if (SimpleShapeHit(shape, pose, from, to, hit, h)) {
      if (hit) Report(obj, nullptr, h);
      return true;
    }
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      auto* comp = static_cast<const btCompoundShape*>(shape);
      // A compound is handled here only if each child is simple. One other child, such as a mesh
      // or a nested compound, sends the whole compound to Bullet, so that no child is reported by
      // both routes.
      bool allSimple = true;
      for (int i = 0; i < comp->getNumChildShapes() && allSimple; ++i) {
        const int type = comp->getChildShape(i)->getShapeType();
        allSimple = type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
                    (type == CAPSULE_SHAPE_PROXYTYPE &&
                     static_cast<const btCapsuleShape*>(comp->getChildShape(i))->getUpAxis() == 1);
      }
      if (allSimple) {
        for (int i = 0; i < comp->getNumChildShapes(); ++i) {
          bool childHit = false;
          LocalHit ch;
          // The child's transform is relative to the compound, so it is applied first and the
          // compound's pose second.
          SimpleShapeHit(comp->getChildShape(i), pose * comp->getChildTransform(i), from, to,
                         childHit, ch);
          if (!childHit) continue;
          btCollisionWorld::LocalShapeInfo info;
          info.m_shapePart = -1;
          // Carries the child index, which lets the callback tell which part of the compound was
          // hit.
          info.m_triangleIndex = i;
          Report(obj, &info, ch);
        }
        return true;
      }
    }
    btCollisionWorld::rayTestSingle(fromT, toT, obj, shape, pose, cb);
    return true;
  }
};

}  // namespace

void RayTestWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& cb) {
  // Lives on the stack for this one cast; rayTest calls process on it before returning.
  WorldRay ray(from, to, cb);
  world.getBroadphase()->rayTest(from, to, ray);
}

}  // namespace lh
