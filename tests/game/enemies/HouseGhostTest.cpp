// The ghost on the real house, walking up to a player who never looks at it: it comes close
// but stops short of him, where turning round shows it whole (it walked into him, and the
// screen showed the inside of its head).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMesh.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class HouseGhostTest : public HouseGame {
 protected:
  HouseGhostTest() : HouseGame(House::Practice().Ghost().SkipOpening().ParkChasers()) {}
};

TEST_F(HouseGhostTest, TheGhostStopsShortOfAPlayerWithHisBackToIt) {
  Object& ghost = Get("Quilleth");
  Object& player = Get("Player");
  // He stands in the open a few metres from where the ghost comes back to, his back to it.
  const Vec3 home = ghost.GetComponent<QuillethAI>()->teleportDestinations2->transform.position();
  Vec3 spot = home;
  NavMesh& nav = scene().system<NavMesh>();
  std::vector<Vec3> corners;
  for (Vec3 d : {Vec3(5, 0, 0), Vec3(-5, 0, 0), Vec3(0, 0, 5), Vec3(0, 0, -5)}) {
    Vec3 onMesh;
    if (!nav.SamplePosition(home + d, 0.5f, &onMesh)) continue;
    if (nav.CalculatePath(home, onMesh, &corners) && NavMesh::PathLength(corners) < 7.f) {
      spot = onMesh;
      break;
    }
  }
  ASSERT_NE(spot, home) << "no open floor near the ghost's return point";
  player.transform.setPosition(spot + Vec3(0.f, 0.05f, 0.f));
  float nearest = 1e9f;
  for (int f = 0; f < 20 * 60; ++f) {
    Vec3 away = player.transform.position() - ghost.transform.position();
    away.y = 0.f;
    if (glm::length(away) > 0.01f) player.transform.setRotation(LookRotation(away));
    Frames(1);
    const Vec3 d = ghost.transform.position() - player.transform.position();
    nearest = std::min(nearest, std::hypot(d.x, d.z));
  }
  EXPECT_LT(nearest, 2.5f) << "the ghost never came up to him";
  EXPECT_GT(nearest, 1.2f) << "the ghost walked into him";
}

}  // namespace
}  // namespace lh::test
