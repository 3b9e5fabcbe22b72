#pragma once
// A bare engine for the cinematics tests: the three scenes by their names (empty, so a load is
// visible only as the current scene's index), an in-memory settings store, and frames of a
// fixed length. Objects are built under a lifecycle guard, as a scene file would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/settings/Settings.hpp"

namespace lh::test {

// Runs fn once, in its first Update: what a button press does, inside a frame.
class CallInFrame : public Component {
 public:
  std::function<void()> fn;
  void Update() override {
    if (auto f = std::exchange(fn, nullptr)) f();
  }
};

class CineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "Menu", [](Scene&) {});
    engine.AddScene(1, "Intro", [](Scene&) {});
    engine.AddScene(2, "House", [](Scene&) {});
    engine.LoadScene(startScene);
  }

  Scene& scene() { return *engine.scene(); }
  int SceneIndex() const { return engine.scene()->index(); }
  void Frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  // Runs frames of dt until the game clock has gone t seconds past `from`.
  void RunTo(double from, double t, float dt = 0.05f) {
    while (engine.time().time < from + t - 1e-6) engine.Frame(dt);
  }
  double Now() const { return engine.time().time; }
  Object& Make(const std::string& name, bool active = true, Object* parent = nullptr) {
    Object& o = scene().Create(name, parent);
    o.SetActive(active);
    return o;
  }
  // An animator whose controller knows the given states (after a first "Idle").
  static Animator& Anim(Object& o, std::initializer_list<const char*> states) {
    auto c = std::make_shared<AnimatorController>("test");
    c->AddState("Idle", 1.f);
    for (const char* n : states) c->AddState(n, 1.f);
    return o.AddComponent<Animator>(c);
  }

  // Calls fn from inside the next frame, as the pointer routing calls a button's operation.
  void PressInFrame(std::function<void()> fn) {
    Make("Press").AddComponent<CallInFrame>().fn = std::move(fn);
    Frames(1);
  }

  int startScene = 2;
  Engine engine{7};
};

}  // namespace lh::test
