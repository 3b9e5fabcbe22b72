// How the renderer draws a lit scene, read back from real frames under Xvfb: the spot light's
// shadows, the film look over the view, faces that share a plane, and baked light (a lamp's
// pool, fog outdoors only).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/render/BakedLighting.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "tests/engine/platform/Png.hpp"
#include "tests/engine/platform/Xvfb.hpp"

namespace lh {
namespace {

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!test::Xvfb::Ensure(why)) {
      if (why == "Xvfb is not installed") GTEST_SKIP() << why;
      FAIL() << why;
    }
  }
  void TearDown() override {
    QualitySettings::SetQualityLevel(1);
    RenderSettings::Reset();
  }
  // The scene's look reset to this ambient light and no film look (even light across the view).
  static void PlainLook(Vec3 ambient) {
    RenderSettings::Reset();
    RenderSettings::ambientLight = ambient;
    RenderSettings::vignette = 0.f;
    RenderSettings::filmGrain = 0.f;
  }
  // The mean brightness of the pixels round where a world point shows.
  static float LumaAt(const test::Image& img, const Camera& cam, Vec3 world) {
    const Vec3 sp = cam.WorldToScreenPoint(world);
    const int x = int(sp.x), y = img.h - 1 - int(sp.y);
    EXPECT_TRUE(x > 4 && x < img.w - 5 && y > 4 && y < img.h - 5) << x << "," << y;
    return img.meanLuma(x - 3, y - 3, x + 4, y + 4);
  }
  // Draws a few frames of the engine's scene and reads the last one back.
  test::Image Shoot(Engine& engine, const std::string& name) {
    const std::string path = ::testing::TempDir() + name + ".png";
    std::remove(path.c_str());
    WindowOptions opt;
    opt.seconds = 3.f / 60.f;
    opt.fixedDt = 1.f / 60.f;
    opt.screenshotPath = path;
    EXPECT_EQ(RunWindowed(engine, opt), 0);
    return test::LoadPng(path);
  }
};

// A lamp pointing straight down at a floor, two boxes floating between them to either side,
// the right one casting no shadow; the camera looks under them from the side.
struct ShadowRoom {
  Camera* cam = nullptr;
  void Build(Scene& s) {
    RenderSettings::Reset();
    RenderSettings::ambientLight = Vec3(0.02f);
    RenderSettings::vignette = 0.f;  // even light across the view
    RenderSettings::filmGrain = 0.f;
    Object& floor = s.Create("Floor");
    floor.transform.localPosition = {0.f, -0.1f, 0.f};
    floor.transform.localScale = {12.f, 0.2f, 12.f};
    floor.AddComponent<MeshRenderer>(PrimitiveType::Box, Vec3(0.7f));
    for (float x : {-1.5f, 1.5f}) {
      Object& b = s.Create("Box");
      b.transform.localPosition = {x, 2.f, 0.f};
      b.AddComponent<MeshRenderer>(PrimitiveType::Box, Vec3(0.7f)).castShadows = x < 0.f;
    }
    Object& lamp = s.Create("Lamp");
    lamp.transform.localPosition = {0.f, 4.f, 0.f};
    lamp.transform.localRotation = Euler(90.f, 0.f, 0.f);
    Light& l = lamp.AddComponent<Light>(LightType::Spot);
    l.spotAngle = 120.f;
    l.range = 10.f;
    l.intensity = 1.5f;
    l.shadows = true;
    Object& eye = s.Create("Eye");
    eye.transform.localPosition = {0.f, 1.f, -5.f};
    eye.transform.localRotation = LookRotation(Vec3(0.f, -1.f, 5.f));
    cam = &eye.AddComponent<Camera>();
    cam->clearToSky = false;
  }
};

TEST_F(DrawingTest, ASpotLightShadowsWhatLiesBehindACasterWhereTheQualityHasShadows) {
  struct Case {
    int quality;
    bool shadows;
  } cases[] = {{1, true}, {2, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("quality " + std::to_string(c.quality));
    QualitySettings::SetQualityLevel(c.quality);
    Engine engine;
    ShadowRoom room;
    engine.AddScene(0, "Shadow", [&](Scene& s) { room.Build(s); });
    ASSERT_TRUE(engine.LoadScene(0));
    const test::Image img = Shoot(engine, "shadow-q" + std::to_string(c.quality));
    ASSERT_EQ(img.w, 1280);
    auto lumaAt = [&](Vec3 world) { return LumaAt(img, *room.cam, world); };
    // The floor right under the lamp, and where the lamp's rays through each box land.
    const float open = lumaAt({0.f, 0.f, -0.4f});
    const float behindCaster = lumaAt({-3.f, 0.f, -0.4f});
    const float behindNonCaster = lumaAt({3.f, 0.f, -0.4f});
    ASSERT_GT(open, 40.f) << "the floor is not lit";
    EXPECT_GT(behindNonCaster, open * 0.6f);
    if (c.shadows) {
      EXPECT_LT(behindCaster, open * 0.25f);
      EXPECT_EQ(engine.service<Renderer>().stats().shadowCasters, 2);  // the floor and the left box
    } else {
      EXPECT_GT(behindCaster, open * 0.6f);
      EXPECT_EQ(engine.service<Renderer>().stats().shadowCasters, 0);
    }
    EXPECT_EQ(engine.service<Renderer>().stats().glErrors, 0);
  }
}

// A glowing wall filling the view, the same colour everywhere: what the post pass adds shows
// as darker corners (vignette) and pixel-to-pixel noise (grain) where the quality has them.
TEST_F(DrawingTest, FilmEffectsDarkenTheCornersAndAddGrainAtMediumAndHighOnly) {
  struct Case {
    int quality;
    bool film;
  } cases[] = {{1, true}, {2, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("quality " + std::to_string(c.quality));
    QualitySettings::SetQualityLevel(c.quality);
    Engine engine;
    engine.AddScene(0, "Wall", [](Scene& s) {
      RenderSettings::Reset();
      Object& wall = s.Create("Wall");
      wall.transform.localPosition = {0.f, 0.f, 3.f};
      wall.transform.localScale = {40.f, 40.f, 0.2f};
      MeshRenderer& r = wall.AddComponent<MeshRenderer>(PrimitiveType::Box, Vec3(0.5f));
      r.emission = 1.f;
      Object& eye = s.Create("Eye");
      eye.AddComponent<Camera>().clearToSky = false;
    });
    ASSERT_TRUE(engine.LoadScene(0));
    const test::Image img = Shoot(engine, "film-q" + std::to_string(c.quality));
    ASSERT_EQ(img.w, 1280);
    const float centre = img.meanLuma(600, 320, 680, 400);
    const float corner = img.meanLuma(0, 0, 40, 40);
    // Grain: how far pixels stray from their neighbours in the middle.
    double stray = 0;
    for (int y = 340; y < 380; ++y)
      for (int x = 620; x < 660; ++x) stray += std::abs(img.luma(x, y) - img.luma(x + 1, y));
    stray /= 1600.0;
    ASSERT_GT(centre, 60.f);
    if (c.film) {
      EXPECT_LT(corner, centre * 0.5f);
      EXPECT_GT(stray, 2.0);
    } else {
      EXPECT_GT(corner, centre * 0.9f);
      EXPECT_LT(stray, 1.0);
    }
  }
}

// Two boxes of different sizes whose front faces lie in one plane, seen at a slant: the
// overlap shows one of them, not stripes of both (which flicker as the view moves).
TEST_F(DrawingTest, FacesInOnePlaneShowOneOfThemNotStripes) {
  Engine engine;
  Camera* cam = nullptr;
  engine.AddScene(0, "Coplanar", [&](Scene& s) {
    PlainLook(Vec3(0.f));
    auto box = [&](Vec3 centre, Vec3 size, Vec3 colour) {
      Object& o = s.Create("Box");
      o.transform.localPosition = centre;
      o.transform.localScale = size;
      o.AddComponent<MeshRenderer>(PrimitiveType::Box, colour).emission = 1.f;
    };
    box({0.f, 0.f, 5.f}, {4.f, 4.f, 0.2f}, {0.8f, 0.f, 0.f});      // front face at z 4.9
    box({0.5f, 0.3f, 5.05f}, {3.f, 3.f, 0.3f}, {0.f, 0.8f, 0.f});  // front face at z 4.9 too
    Object& eye = s.Create("Eye");
    eye.transform.localPosition = {-1.f, 0.5f, 0.f};
    eye.transform.localRotation = Euler(5.f, 25.f, 0.f);
    cam = &eye.AddComponent<Camera>();
    cam->clearToSky = false;
  });
  ASSERT_TRUE(engine.LoadScene(0));
  const test::Image img = Shoot(engine, "coplanar");
  ASSERT_EQ(img.w, 1280);
  // Pixels of the overlap (inside the green box's face, away from its edges).
  int red = 0, green = 0;
  for (float u = -1.2f; u <= 1.2f; u += 0.05f)
    for (float v = -1.2f; v <= 1.2f; v += 0.05f) {
      const Vec3 sp = cam->WorldToScreenPoint({0.5f + u, 0.3f + v, 4.9f});
      const int x = int(sp.x), y = img.h - 1 - int(sp.y);
      if (x < 0 || y < 0 || x >= img.w || y >= img.h) continue;
      const uint8_t* p = img.at(x, y);
      red += p[0] > 100 && p[1] < 60;
      green += p[1] > 100 && p[0] < 60;
    }
  ASSERT_GT(red + green, 1500);
  EXPECT_LT(std::min(red, green), (red + green) / 100) << red << " red, " << green << " green";
}

// A still lamp low over one end of a dark floor, baked: the floor under it glows and the far
// end stays dark, with the lamp drawn from the bake and not as one of the frame's lights.
TEST_F(DrawingTest, ABakedLampLightsItsPoolAndNotTheFloorFarOff) {
  Engine engine;
  Camera* cam = nullptr;
  engine.AddScene(0, "Pool", [&](Scene& s) {
    PlainLook(Vec3(0.02f));
    Object& floor = s.Create("Floor");
    floor.transform.localPosition = {0.f, -0.1f, 0.f};
    floor.transform.localScale = {16.f, 0.2f, 10.f};
    floor.AddComponent<MeshRenderer>(PrimitiveType::Box, Vec3(0.7f));
    Object& lamp = s.Create("Lamp");
    lamp.transform.localPosition = {-4.f, 1.2f, 0.f};
    Light& l = lamp.AddComponent<Light>(LightType::Point);
    l.color = {1.f, 0.8f, 0.6f};
    l.range = 4.f;
    s.Create("Bake").AddComponent<BakedLighting>().bounds =
        Bounds(Vec3(0.f, 1.f, 0.f), Vec3(18.f, 4.f, 12.f));
    Object& eye = s.Create("Eye");
    eye.transform.localPosition = {0.f, 9.f, 0.f};
    eye.transform.localRotation = Euler(90.f, 0.f, 0.f);
    cam = &eye.AddComponent<Camera>();
    cam->clearToSky = false;
  });
  ASSERT_TRUE(engine.LoadScene(0));
  const test::Image img = Shoot(engine, "lamp-pool");
  ASSERT_EQ(img.w, 1280);
  const float under = LumaAt(img, *cam, {-4.f, 0.f, 0.f}), far = LumaAt(img, *cam, {4.f, 0.f, 0.f});
  EXPECT_GT(under, 60.f);
  EXPECT_LT(far, under * 0.15f);
  EXPECT_EQ(engine.service<Renderer>().stats().lights, 0);
  EXPECT_EQ(engine.service<Renderer>().stats().glErrors, 0);
}

// Black ground, white fog: what shows is fog alone. Out in the open the ground fades into it
// with distance; along a closed hall under a roof the floor stays black near and far.
TEST_F(DrawingTest, FogThickensWithDistanceOutdoorsAndNotIndoors) {
  Engine engine;
  Object* eye = nullptr;
  engine.AddScene(0, "Fog", [&](Scene& s) {
    PlainLook(Vec3(0.f));
    RenderSettings::fog = true;
    RenderSettings::fogColor = Vec3(1.f);
    RenderSettings::fogDensity = 0.05f;
    auto box = [&](Vec3 centre, Vec3 size) {
      Object& o = s.Create("Box");
      o.transform.localPosition = centre;
      o.transform.localScale = size;
      o.AddComponent<MeshRenderer>(PrimitiveType::Box, Vec3(0.f)).specular = 0.f;
    };
    box({0.f, -0.1f, 0.f}, {80.f, 0.2f, 80.f});  // the ground
    // The hall: x 8..14, z -28..28, 3 m high, closed all round.
    box({11.f, 3.1f, 0.f}, {6.4f, 0.2f, 56.4f});
    box({7.9f, 1.5f, 0.f}, {0.2f, 3.f, 56.4f});
    box({14.1f, 1.5f, 0.f}, {0.2f, 3.f, 56.4f});
    box({11.f, 1.5f, -28.1f}, {6.4f, 3.f, 0.2f});
    box({11.f, 1.5f, 28.1f}, {6.4f, 3.f, 0.2f});
    auto& bake = s.Create("Bake").AddComponent<BakedLighting>();
    bake.bounds = Bounds(Vec3(0.f, 3.f, 0.f), Vec3(80.f, 8.f, 80.f));
    bake.cellSize = 0.5f;
    eye = &s.Create("Eye");
    eye->transform.localRotation = Euler(12.f, 0.f, 0.f);
    eye->AddComponent<Camera>().clearToSky = false;
  });
  ASSERT_TRUE(engine.LoadScene(0));
  struct Case {
    const char* where;
    Vec3 at;
    bool outdoors;
  } cases[] = {{"in the open", {-10.f, 1.6f, -26.f}, true},
               {"in the hall", {11.f, 1.6f, -26.f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    eye->transform.localPosition = c.at;
    const test::Image img = Shoot(engine, std::string("fog-") + (c.outdoors ? "out" : "in"));
    ASSERT_EQ(img.w, 1280);
    // The bottom rows see the floor about 2 m off, rows a little above the middle about 15 m.
    const float near = img.meanLuma(600, 690, 680, 710), far = img.meanLuma(600, 290, 680, 310);
    if (c.outdoors) {
      EXPECT_LT(near, 15.f);
      EXPECT_GT(far, near + 50.f);
    } else {
      EXPECT_LT(near, 8.f);
      EXPECT_LT(far, 8.f);
    }
  }
}

}  // namespace
}  // namespace lh
