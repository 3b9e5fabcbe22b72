// The bear traps of the real house, met the player's way: he walks into one on his own feet,
// a hand item falls in beside him, and he pries himself free with the hold control.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/ui/Image.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/puzzles/BearTrap.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class HouseTrapsTest : public HouseGame {
 protected:
  HouseTrapsTest() : HouseGame(House::Fresh().SkipOpening().ParkChasers()) {}
  // The player walks at his walking pace from `from` straight to `to` (on the floor).
  void Walk(Vec3 from, Vec3 to, float seconds) {
    Object& player = Get("Player");
    player.transform.setPosition(from + Vec3(0.f, 0.05f, 0.f));
    Frames(2);
    auto* mover = player.GetComponent<CharacterController>();
    const Vec3 dir = glm::normalize(Vec3(to.x - from.x, 0.f, to.z - from.z));
    for (int i = 0; i < int(seconds * 60.f); ++i) {
      mover->Move(dir * (3.5f / 60.f) + Vec3(0.f, -0.05f, 0.f));
      Frames(1);
    }
  }
};

// Caught, he drops nothing into the trap's jaws that changes his lot: a hammer falling in
// beside him leaves the trap closed on him with its hold control offered (the item used to
// spring it again: untagged, the control never came back and he stayed stuck for good).
TEST_F(HouseTrapsTest, AnItemFallingIntoATrapThatHoldsThePlayerLeavesHimHisWayOut) {
  EnterBearTrap* trap = nullptr;
  for (EnterBearTrap* t : scene().FindComponents<EnterBearTrap>())
    if (!trap && t->object().activeInHierarchy()) trap = t;
  ASSERT_NE(trap, nullptr);
  const Vec3 at = trap->Trap->transform.position();
  // In along the trap's own x axis, from 1.5 m off.
  const Vec3 from = at + trap->Trap->transform.right() * 1.5f;
  Walk(from, at, 0.8f);
  ASSERT_TRUE(trap->PlayerStucked) << "he walked over the trap";
  Frames(90);  // the jaws have closed

  Object& hammer = scene().Instantiate(*Get("Templates").FindChild("HammerObj"),
                                       at + Vec3(0.2f, 0.8f, 0.f), Quat(1.f, 0.f, 0.f, 0.f));
  ASSERT_EQ(hammer.tag, "hammer");
  Frames(90);  // it falls into the trap's volume
  EXPECT_TRUE(trap->PlayerStucked);
  EXPECT_EQ(trap->TrapPart1->tag, "beartrap") << "the look ray no longer offers the hold control";

  // He looks down at the jaws: the hold control shows; held for 2.5 s, it frees him, and the
  // trap is gone.
  Face(trap->BearTrapAnim->object().transform.position());
  BearTrap* hold = scene().FindComponent<BearTrap>();
  ASSERT_NE(hold, nullptr);
  ASSERT_TRUE(hold->object().activeInHierarchy()) << "no hold control";
  Ref<Object> root = trap->Trap;
  EXPECT_EQ(Hold(hold->object().name, 160 * kDt), hold->object().name);
  EXPECT_FALSE(root) << "still caught, bar at " << hold->removeBar->fillAmount();
  EXPECT_TRUE(Get("Player").GetComponent<CharacterControl>()->canMove);
}

}  // namespace
}  // namespace lh::test
