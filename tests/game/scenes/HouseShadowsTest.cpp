// Who casts the flashlight's shadows in the real house: the flashlight casts them, and what
// the player holds beside it (the torch's body, the held items) casts none: from there it
// would black out half the view.
#include <gtest/gtest.h>

#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseShadows : public HouseGame {
 protected:
  HouseShadows() : HouseGame(House::Fresh()) {}
};

TEST_F(HouseShadows, TheFlashlightCastsThemAndNothingHeldBesideItDoes) {
  Light* torch = Get("Flashlight").GetComponent<Light>();
  ASSERT_NE(torch, nullptr);
  EXPECT_TRUE(torch->shadows);
  int held = 0, others = 0;
  for (const MeshRenderer* r : scene().FindComponents<MeshRenderer>()) {
    bool inHands = false;
    for (const Object* o = &r->object(); o; o = o->parent()) inHands |= o->name == "Hands";
    if (inHands) {
      ++held;
      EXPECT_FALSE(r->castShadows) << r->object().name;
    } else {
      others += r->castShadows;
    }
  }
  EXPECT_GE(held, 12);  // the torch's body and lens, and the ten hand objects
  EXPECT_GT(others, 500);
}

}  // namespace
}  // namespace lh::test
