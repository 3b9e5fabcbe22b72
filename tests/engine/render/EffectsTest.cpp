/*
 * Checks particles, debug lines, quality levels, sky settings and lights through their state
 * rather than through drawn pixels. Most tests create objects in the fixture's scene, step the
 * engine frame by frame and read the components back; one reaches them by name through the
 * registry, as data-driven code would. Quality, render settings and debug lines are global, so the
 * fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/DebugDraw.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "tests/engine/core/Fixture.hpp"

namespace lh {
namespace {

class Effects : public test::EngineFixture {
 protected:
  void TearDown() override {
    QualitySettings::SetQualityLevel(1);
    RenderSettings::Reset();
    DebugDraw::Clear();
  }
  // Each call creates a new object, so a loop can ask for a fresh system on every pass. The scene
  // owns it, and the reference is good while the object lives.
  ParticleSystem& Smoke() {
    Object& o = scene().Create("Smoke");
    o.transform.localPosition = {2, 0, 0};
    return o.AddComponent<ParticleSystem>();
  }
};

TEST_F(Effects, SmokePuffRisesFadesAndEnds) {
  ParticleSystem& ps = Smoke();
  // Nothing has called Play, so these frames show that a system stays idle by default.
  Frames(3);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);

  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  // The whole burst exists as soon as Play returns, before any frame has run.
  EXPECT_EQ(ps.particleCount(), ps.burstCount);
  Frames(30);
  // Fatal, because the count is the divisor of the mean height below.
  ASSERT_GT(ps.particleCount(), 0);
  float meanY = 0.f;
  for (const Particle& p : ps.particles()) {
    meanY += p.position.y;
    EXPECT_GT(ps.AlphaOf(p), 0.f);
    EXPECT_LE(ps.AlphaOf(p), ps.startAlpha);
  }
  EXPECT_GT(meanY / float(ps.particleCount()), 0.1f);  // smoke goes up

  // A non-looping puff stops emitting after its duration and is over once all have died.
  Frames(60 * 5);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());

  // Playing again starts a new puff.
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_GT(ps.particleCount(), 0);
}

TEST_F(Effects, StopEndsPlayingAtOnceAndPauseFreezesTheSmoke) {
  ParticleSystem& ps = Smoke();
  // A looping system does not end by itself, so the changes below come from the time scale and
  // from Stop.
  ps.loop = true;
  ps.Play();
  Frames(20);
  const int live = ps.particleCount();
  const Vec3 first = ps.particles().front().position;

  engine.setTimeScale(0.f);
  Frames(30);
  EXPECT_EQ(ps.particleCount(), live);
  // Compared exactly: with a time scale of zero a particle must not move at all.
  EXPECT_EQ(ps.particles().front().position, first);
  engine.setTimeScale(1.f);

  ps.Stop();
  // Stop ends playing at once although particles are still alive, whereas a puff left alone counts
  // as playing until they have died.
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_GT(ps.particleCount(), 0);  // live ones finish their lives
  Frames(60 * 5);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Effects, CopiesTakeTheSettingsButStartIdle) {
  ParticleSystem& ps = Smoke();
  ps.startSize = 0.9f;
  ps.Play();
  Frames(5);
  ASSERT_TRUE(ps.isPlaying());
  // Copied while the source is playing, so an idle copy shows that settings carry over but live
  // particles do not.
  Object& copy = scene().Instantiate(ps.object());
  ParticleSystem* c = copy.GetComponent<ParticleSystem>();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->startSize, 0.9f);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_EQ(c->particleCount(), 0);
  // With playOnAwake the copy starts its own puff.
  ps.playOnAwake = true;
  Object& auto_ = scene().Instantiate(ps.object());
  // The copy gets one frame to start by itself; the test never calls Play on it.
  Frames(1);
  EXPECT_TRUE(auto_.GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(Effects, ParticleCountIsCappedByQualityAndSystem) {
  // The result is the smaller of the level's cap and the system's own maximum, as the burst of
  // 5000 exceeds both: level 2 allows 1000, but a system limited to 10 gets 10. A maximum of 0
  // gives no particles.
  struct Case {
    int quality, systemMax, expected;
  } cases[] = {{0, 1000, 64}, {2, 1000, 1000}, {2, 10, 10}, {1, 0, 0}};
  for (const Case& c : cases) {
    QualitySettings::SetQualityLevel(c.quality);
    ParticleSystem& ps = Smoke();
    ps.maxParticles = c.systemMax;
    ps.burstCount = 5000;
    ps.Play();
    EXPECT_EQ(ps.particleCount(), c.expected) << "quality " << c.quality;
  }
}

TEST_F(Effects, RegisteredOperationsAndPropertiesReachTheComponents) {
  ParticleSystem& ps = Smoke();
  const ClassInfo* info = Registry::instance().find("ParticleSystem");
  ASSERT_NE(info, nullptr);
  // Operations and fields are found by name and take the component as an argument. std::get also
  // checks the type, as it throws when the value is not a bool.
  info->ops.at("Play")(ps);
  EXPECT_EQ(std::get<bool>(info->fields.at("isPlaying").get(ps)), true);
  info->ops.at("Stop")(ps);
  EXPECT_EQ(std::get<bool>(info->fields.at("isPlaying").get(ps)), false);

  // Enumerations are ints; values out of range are ignored.
  auto& light = scene().Create("Lamp").AddComponent<Light>(LightType::Point);
  const FieldInfo& type = Registry::instance().find("Light")->fields.at("type");
  type.set(light, FieldValue(2));
  EXPECT_EQ(light.type, LightType::Spot);
  // 7 names no light type, so the earlier 2 stays; the value is dropped, not clamped to the
  // nearest valid one.
  type.set(light, FieldValue(7));
  EXPECT_EQ(std::get<int>(type.get(light)), 2);
  auto& mr = scene().Create("Box").AddComponent<MeshRenderer>();
  const FieldInfo& mesh = Registry::instance().find("MeshRenderer")->fields.at("mesh");
  mesh.set(mr, FieldValue(1));
  EXPECT_EQ(mr.mesh, PrimitiveType::Sphere);
  mesh.set(mr, FieldValue(-1));
  EXPECT_EQ(mr.mesh, PrimitiveType::Sphere);
}

TEST_F(Effects, DebugLinesLiveForTheirDurationOrOneFrame) {
  engine.Frame(1.f / 60);
  // No duration is given, so this line is gone after the next frame, while the green one below has
  // half a second.
  DebugDraw::Line({0, 0, 0}, {1, 0, 0}, {1, 0, 0});
  DebugDraw::Line({0, 0, 0}, {0, 1, 0}, {0, 1, 0}, 0.5f);
  EXPECT_EQ(DebugDraw::Lines().size(), 2u);
  engine.Frame(1.f / 60);
  ASSERT_EQ(DebugDraw::Lines().size(), 1u);
  EXPECT_EQ(DebugDraw::Lines()[0].color, Vec3(0, 1, 0));
  Frames(40);
  EXPECT_TRUE(DebugDraw::Lines().empty());

  // Drawn every frame for a long headless run, the list stays bounded.
  for (int i = 0; i < 2000; ++i) {
    // The frame comes before the drawing, so each pass expires the previous 50 lines and the last
    // 50 remain, out of 100000 drawn.
    engine.Frame(1.f / 60);
    for (int k = 0; k < 50; ++k) DebugDraw::Line({0, 0, 0}, {0, 0, 1});
  }
  EXPECT_EQ(DebugDraw::Lines().size(), 50u);
  // Paused frames still advance real time, so lines keep expiring.
  engine.setTimeScale(0.f);
  engine.Frame(1.f / 60);
  EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(Effects, QualityLevelsClampAndCostMoreAsTheyRise) {
  // Levels outside the range go to the nearest end, so -3 gives 0 and 7 gives 2. The first element
  // spells out std::pair so that the list's type can be deduced.
  for (auto [in, out] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}}) {
    QualitySettings::SetQualityLevel(in);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), out) << in;
  }
  for (int i = 1; i < QualitySettings::count(); ++i) {
    const QualityLevel& lo = QualitySettings::level(i - 1);
    const QualityLevel& hi = QualitySettings::level(i);
    // A rough fill cost: the scale is squared because it applies to both axes, and the 1 keeps a
    // level without multisampling from costing nothing. A scale of 0.5 without samples gives 0.25.
    // Neighbouring levels may tie here, but lights and draw distance must strictly rise.
    EXPECT_GE(hi.resolutionScale * hi.resolutionScale * float(1 + hi.msaaSamples),
              lo.resolutionScale * lo.resolutionScale * float(1 + lo.msaaSamples));
    EXPECT_GT(hi.maxLights, lo.maxLights);
    EXPECT_GT(hi.drawDistance, lo.drawDistance);
  }
}

TEST_F(Effects, SkyMaterialPropertiesAndReset) {
  EXPECT_TRUE(RenderSettings::skybox.HasProperty("_Rotation"));
  RenderSettings::skybox.SetFloat("_Rotation", 123.5f);
  EXPECT_FLOAT_EQ(RenderSettings::skybox.GetFloat("_Rotation"), 123.5f);
  // An unknown property reads as zero instead of failing.
  EXPECT_FLOAT_EQ(RenderSettings::skybox.GetFloat("_Unknown"), 0.f);
  RenderSettings::fog = true;
  RenderSettings::Reset();
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_FLOAT_EQ(RenderSettings::skybox.GetFloat("_Rotation"), 0.f);
}

TEST_F(Effects, LightFallsOffWithRangeAndCone) {
  Object& o = scene().Create("Lamp");
  o.transform.localPosition = {0, 0, 0};
  auto& l = o.AddComponent<Light>(LightType::Spot);
  l.range = 10.f;
  // The angle spans the whole cone, so 60 means 30 degrees to either side of the axis.
  l.spotAngle = 60.f;
  EXPECT_GT(l.AttenuationAt({0, 0, 2}), l.AttenuationAt({0, 0, 6}));
  EXPECT_EQ(l.AttenuationAt({0, 0, 11}), 0.f);  // out of range
  EXPECT_EQ(l.AttenuationAt({0, 0, -2}), 0.f);  // behind
  // About 3.6 away, well within range, but atan(3 / 2) is about 56 degrees off the axis, so the
  // cone alone makes it dark.
  EXPECT_EQ(l.AttenuationAt({3, 0, 2}), 0.f);   // outside the 30 degree half-angle
  l.type = LightType::Point;
  EXPECT_GT(l.AttenuationAt({0, 0, -2}), 0.f);
  l.type = LightType::Directional;
  // A directional light ignores range: 500 is far beyond the 10 set above, yet the intensity is
  // undiminished.
  EXPECT_FLOAT_EQ(l.AttenuationAt({0, 0, 500}), l.intensity);
}

}  // namespace
}  // namespace lh
