// No striped seams in the real house: no two faces of the still shapes (walls, floors,
// ceilings, furniture that never moves) lie in one plane facing the same way and overlap where
// they can be seen, where the depth test cannot tell them apart and stripes of both flicker
// as the view moves. Where another shape's solid lies right in front of the overlap (the
// floor under two things standing on it, a slab over two walls' tops) nobody sees it. Faces
// in one plane facing opposite ways are two solids touching: each hides the other's back.
// The seams it found were where walls met (each reached over the corner), a fence over the
// drive gate, a stair wall's top in the study floor, shelves through a wall, box and cabinet
// panels, a rail and a sofa's back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/MeshRenderer.hpp"
#include "game/scenes/house/HouseLighting.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

struct Quad {
  const Object* owner;
  Vec3 normal, centre, u, v;  // u, v: half edges
};

// A polygon clipped by a convex one (both counter-clockwise, in 2D).
std::vector<Vec2> Clip(std::vector<Vec2> poly, const std::vector<Vec2>& clip) {
  for (size_t e = 0; e < clip.size() && !poly.empty(); ++e) {
    const Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
    auto side = [&](Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
      const float sp = side(p), sq = side(q);
      if (sp >= 0.f) out.push_back(p);
      if ((sp >= 0.f) != (sq >= 0.f)) out.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    poly.swap(out);
  }
  return poly;
}

float Area(const std::vector<Vec2>& poly) {
  float area = 0.f;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return std::fabs(area) * 0.5f;
}

// The corners of a face in the plane's own axes (counter-clockwise).
std::vector<Vec2> InPlane(const Quad& f, Vec3 e1, Vec3 e2) {
  std::vector<Vec2> pts;
  for (auto [su, sv] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
    const Vec3 p = f.centre + f.u * su + f.v * sv;
    pts.emplace_back(glm::dot(p, e1), glm::dot(p, e2));
  }
  float area = 0.f;
  for (size_t i = 0; i < 4; ++i)
    area += pts[i].x * pts[(i + 1) % 4].y - pts[(i + 1) % 4].x * pts[i].y;
  if (area < 0.f) std::reverse(pts.begin(), pts.end());
  return pts;
}

std::string PathOf(const Object& o) {
  std::string s = o.name;
  for (const Object* a = o.parent(); a; a = a->parent()) s = a->name + "/" + s;
  return s;
}

class HouseSeamsTest : public HouseGame {};

TEST_F(HouseSeamsTest, NoTwoStillFacesInOnePlaneFacingTheSameWayOverlap) {
  Load();
  std::vector<Quad> faces;
  for (MeshRenderer* r : scene().FindComponents<MeshRenderer>()) {
    if (r->mesh != PrimitiveType::Box || !r->isActiveAndEnabled() ||
        !game::StillInTheHouse(r->object()))
      continue;
    const Mat4 m = r->transform().localToWorld();
    const Vec3 c(m[3]);
    for (int axis = 0; axis < 3; ++axis)
      for (float sign : {-1.f, 1.f}) {
        const Vec3 half = Vec3(m[axis]) * 0.5f;
        Quad f{&r->object(), Normalized(half) * sign, c + half * sign,
               Vec3(m[(axis + 1) % 3]) * 0.5f, Vec3(m[(axis + 2) % 3]) * 0.5f};
        faces.push_back(f);
      }
  }
  ASSERT_GT(faces.size(), 1500u) << "the house's shapes were not found";
  // Faces by plane: the normal's direction and the plane's offset, to the millimetre.
  std::map<std::tuple<int, int, int, int>, std::vector<const Quad*>> planes;
  for (const Quad& f : faces) {
    const Vec3 n = glm::round(f.normal * 1000.f);
    planes[{int(n.x), int(n.y), int(n.z), int(std::lround(glm::dot(f.normal, f.centre) * 1000.f))}]
        .push_back(&f);
  }
  // Whether a point lies inside any still box other than these two.
  // (A plane, the lawn, counts as solid for a centimetre under it.)
  struct Solid {
    const Object* owner;
    Mat4 toLocal;
    bool plane;
  };
  std::vector<Solid> solids;
  for (MeshRenderer* r : scene().FindComponents<MeshRenderer>())
    if ((r->mesh == PrimitiveType::Box || r->mesh == PrimitiveType::Plane) &&
        r->isActiveAndEnabled() && game::StillInTheHouse(r->object()))
      solids.push_back({&r->object(), glm::inverse(r->transform().localToWorld()),
                        r->mesh == PrimitiveType::Plane});
  auto covered = [&](Vec3 p, const Object* a, const Object* b) {
    for (const Solid& o : solids) {
      if (o.owner == a || o.owner == b) continue;
      const Vec3 l(o.toLocal * Vec4(p, 1.f));
      const bool in =
          o.plane ? std::fabs(l.x) < 5.f && std::fabs(l.z) < 5.f && l.y < 0.f && l.y > -0.01f
                  : std::fabs(l.x) < 0.5f && std::fabs(l.y) < 0.5f && std::fabs(l.z) < 0.5f;
      if (in) return true;
    }
    return false;
  };
  std::ostringstream found;
  int fights = 0;
  for (const auto& [key, list] : planes) {
    if (list.size() < 2) continue;
    const Vec3 n = list[0]->normal;
    const Vec3 e1 = Normalized(std::fabs(n.y) < 0.9f ? glm::cross(n, kUp) : glm::cross(n, kRight));
    const Vec3 e2 = glm::cross(n, e1);
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j) {
        if (list[i]->owner == list[j]->owner) continue;
        const std::vector<Vec2> both = Clip(InPlane(*list[i], e1, e2), InPlane(*list[j], e1, e2));
        const float area = Area(both);
        // Smaller patches are the squares where walls cross (under floors, over ceilings)
        // and the feet of the fence posts in the lawn: nobody sees them.
        if (area < 0.03f) continue;
        // Seen unless solid lies just in front of it all over (its corners, drawn in a little,
        // and its middle).
        Vec2 mid(0.f);
        for (Vec2 q : both) mid += q / float(both.size());
        const float d = glm::dot(n, list[i]->centre);
        auto world = [&](Vec2 q) { return e1 * q.x + e2 * q.y + n * (d + 0.002f); };
        bool hidden = covered(world(mid), list[i]->owner, list[j]->owner);
        for (Vec2 q : both)
          hidden = hidden && covered(world(mid + (q - mid) * 0.9f), list[i]->owner, list[j]->owner);
        if (hidden) continue;
        ++fights;
        const Vec3 at = world(mid);
        found << "\n  " << PathOf(*list[i]->owner) << " and " << PathOf(*list[j]->owner) << ": "
              << area << " m2 round (" << at.x << ", " << at.y << ", " << at.z << ") facing ("
              << n.x << ", " << n.y << ", " << n.z << ")";
      }
  }
  EXPECT_EQ(fights, 0) << "faces in one plane overlap:" << found.str();
}

}  // namespace
}  // namespace lh::test
