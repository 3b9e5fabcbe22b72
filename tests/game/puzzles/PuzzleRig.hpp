#pragma once
// Small scenes for the puzzle components: an engine with an in-memory settings store, a
// floor, and helpers for the objects the components reference (named after the field they
// fill, so a failure message says which one).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/settings/Settings.hpp"

namespace lh::test {

class PuzzleRig : public ::testing::Test {
 public:
  static constexpr float kDt = 1.f / 60.f;

  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "rig", [](Scene&) {});
    engine.LoadScene(0);
    Object& floor = scene().Create("Floor");
    floor.transform.localPosition = {0.f, -0.5f, 0.f};
    floor.AddComponent<BoxCollider>(Vec3(60.f, 1.f, 60.f));
  }

  Scene& scene() { return *engine.scene(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  // Enough frames for at least s seconds of game time.
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
  double Now() const { return engine.time().time; }

  Object& Obj(const std::string& name, bool active = true, Object* parent = nullptr) {
    Object& o = scene().Create(name, parent);
    o.SetActive(active);
    return o;
  }
  // An animator whose states last 2 s and do not loop, so a restart shows in its time.
  Animator& Anim(const std::string& name, const std::vector<std::string>& states) {
    auto ctrl = std::make_shared<AnimatorController>(name);
    ctrl->AddState("Idle", 0.f);
    for (auto& s : states) ctrl->AddState(s, 2.f);
    return Obj(name).AddComponent<Animator>(ctrl);
  }
  AudioSource& Sound(const std::string& name) {
    auto& src = Obj(name).AddComponent<AudioSource>(
        AudioClip::Make(name, std::vector<float>(AudioClip::kSampleRate, 0.1f)));
    src.playOnAwake = false;
    return src;
  }
  // A kinematic box body, as the house's fixtures hang before they are released.
  Rigidbody& Body(const std::string& name, Vec3 at, const std::string& tag = "Untagged") {
    Object& o = Obj(name);
    o.tag = tag;
    o.transform.localPosition = at;
    o.AddComponent<BoxCollider>(Vec3(0.3f));
    auto& rb = o.AddComponent<Rigidbody>();
    rb.isKinematic = true;
    return rb;
  }

  Engine engine{7};
};

}  // namespace lh::test
