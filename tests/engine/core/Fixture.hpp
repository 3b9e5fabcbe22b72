#pragma once
// A headless engine with one empty scene, stepped at a fixed 1/60 s.
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"

namespace lh::test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddScene(0, "empty", [](Scene&) {});
    engine.LoadScene(0);
  }
  Scene& scene() { return *engine.scene(); }
  void Frames(int n, float dt = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  Engine engine{7};
};

}  // namespace lh::test
