// The house's baked night light, read from the real house as it loads: corners darker than
// the open floor, a lamp's pool bright under it and stopped by the wall beside it, the moon in
// through a window and nowhere else indoors, the open sky over the yard alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/BakedLighting.hpp"
#include "engine/render/Light.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

const Vec3 kFloorUp{0.f, 1.f, 0.f};

class HouseLightTest : public HouseGame {
 protected:
  HouseLightTest() : HouseGame(House::Fresh()) {}
  void SetUp() override {
    HouseGame::SetUp();
    auto* b = scene().FindComponent<BakedLighting>();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->Bake());
    volume = &b->volume();
  }
  LightVolume::Sample Floor(float x, float y, float z) { return volume->At({x, y, z}, kFloorUp); }
  const LightVolume* volume = nullptr;
};

TEST_F(HouseLightTest, ARoomsCornersAreDarkerThanItsOpenFloor) {
  // Kitchen x 2..10, z 0..7 (walls 0.2 thick on those lines), floor at 0; the day-start
  // bedroom x -10..-2, z -7..0 at 3.
  EXPECT_LT(Floor(2.12f, 0.f, 6.88f).ao, Floor(6.f, 0.f, 3.5f).ao - 0.3f) << "kitchen";
  EXPECT_LT(Floor(-2.12f, 3.f, -6.88f).ao, Floor(-6.f, 3.f, -3.5f).ao - 0.3f) << "bedroom";
  EXPECT_GT(Floor(6.f, 0.f, 2.f).ao, 0.85f) << "the open floor is not darkened much";
}

TEST_F(HouseLightTest, AKitchenLampLightsItsPoolAndTheWallBesideItStopsIt) {
  // The kitchen's lamp alone, so the corridor's own lamp does not light the far side.
  for (Light* l : scene().FindComponents<Light>())
    if (l->object().name != "KitchenLamp" && l->type == LightType::Point)
      l->object().SetActive(false);
  ASSERT_TRUE(scene().FindComponent<BakedLighting>()->Bake());
  Object& lamp = Get("KitchenLamp");
  const Vec3 at = lamp.transform.position();
  auto& light = *lamp.GetComponent<Light>();
  EXPECT_TRUE(light.baked);
  const float under = glm::length(Floor(at.x, 0.f, at.z).lamp);
  EXPECT_GT(under, 0.3f);
  // Through the kitchen's south wall (z 0), in the corridor: within the lamp's reach.
  const Vec3 behind{at.x, 0.f, -0.5f};
  ASSERT_GT(light.AttenuationAt(behind), 0.05f);
  EXPECT_LT(glm::length(volume->At(behind, kFloorUp).lamp), under * 0.05f);
  // Beyond its range nothing.
  EXPECT_EQ(glm::length(Floor(at.x + 7.f, 0.f, at.z).lamp), 0.f);
}

TEST_F(HouseLightTest, TheMoonFallsInThroughAWindowAndTheSkyIsOpenOverTheYardOnly) {
  std::vector<float> kitchen;
  for (float x = 2.3f; x < 10.f; x += 0.25f)
    for (float z = 0.3f; z < 7.f; z += 0.25f) kitchen.push_back(Floor(x, 0.f, z).moon);
  std::sort(kitchen.begin(), kitchen.end());
  EXPECT_GT(kitchen.back(), 0.4f) << "no moonlight through the kitchen's window";
  EXPECT_LT(kitchen[kitchen.size() / 2], 0.05f) << "moonlight over most of the kitchen floor";
  for (Vec3 indoors : {Vec3(0.f, 0.f, 2.f), Vec3(-6.f, 0.f, -3.5f), Vec3(6.f, -2.4f, 0.f)}) {
    EXPECT_LT(volume->At(indoors, kFloorUp).sky, 0.05f) << indoors.x << " " << indoors.z;
    EXPECT_LT(volume->At(indoors, kFloorUp).moon, 0.05f) << indoors.x << " " << indoors.z;
  }
  EXPECT_GT(Floor(0.f, 0.f, 12.f).sky, 0.95f);
  EXPECT_GT(Floor(0.f, 0.f, 12.f).moon, 0.9f);
}

}  // namespace
}  // namespace lh::test
