#pragma once
// The real menu scene on an in-memory settings store, with a marked intro and house after it,
// so tests can follow a player from the menu into the game and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/scenes/Menu.hpp"

namespace lh::test {

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "Menu", game::BuildMenu);
    engine.AddScene(1, "Intro", [](Scene& s) { s.Create("IntroMarker"); });
    engine.AddScene(2, "House", [](Scene& s) { s.Create("HouseMarker"); });
  }

  // Loads the menu and runs its first frame (every start step).
  void OpenMenu() {
    engine.LoadScene(0);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

  Object& Obj(const std::string& name) {
    Object* o = engine.scene()->FindAny(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  template <class T>
  T& Get(const std::string& name) {
    T* c = Obj(name).GetComponent<T>();
    if (!c) ADD_FAILURE() << "no component on " << name;
    return *c;
  }
  bool Shown(const std::string& name) { return Obj(name).activeInHierarchy(); }
  void Op(const std::string& object, const std::string& cls, const std::string& op) {
    const ClassInfo* info = Registry::instance().find(cls);
    ASSERT_NE(info, nullptr) << cls;
    ASSERT_TRUE(info->ops.count(op)) << cls << "." << op;
    Component* c = nullptr;
    for (auto& comp : Obj(object).components())
      if (comp->className() == cls) c = comp.get();
    ASSERT_NE(c, nullptr) << cls << " on " << object;
    info->ops.at(op)(*c);
  }
  // A click by finger at the centre of an object's rectangle, as the event system routes it.
  void Tap(const std::string& name, int finger = 0) {
    const Vec2 at = Get<RectTransform>(name).screenRect().center();
    Input& input = engine.service<Input>();
    input.PointerDown(finger, at);
    Frames(1);
    input.PointerUp(finger, at);
    Frames(1);
  }
  void Key(const std::string& key) {
    Input& input = engine.service<Input>();
    input.SetKey(key, true);
    Frames(1);
    input.SetKey(key, false);
    Frames(1);
  }

  Settings& store() { return engine.settings(); }
  int Stored(const char* key) { return store().GetInt(key); }
  const std::string& SceneName() { return engine.scene()->name(); }

  static constexpr float kDt = 1.f / 60.f;
  Engine engine{7};
};

}  // namespace lh::test
