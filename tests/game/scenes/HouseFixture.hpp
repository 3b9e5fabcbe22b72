/*
 * Loads the house anew for each test and steps it in fixed 1/60 s frames.
 */
#pragma once
// The real house (scene 2) loaded headless with a fresh settings store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh::test {

class HouseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    game::RegisterScenes(engine);
    // Fatal on failure, so no test body runs without a scene.
    ASSERT_TRUE(engine.LoadScene(2));
  }
  Scene& scene() { return *engine.scene(); }
  Object& Get(const std::string& name) {
    Object* o = scene().FindAny(name);
    // An unknown name throws, so callers may use the reference unchecked.
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  Engine engine{7};
};

}  // namespace lh::test
