#pragma once
// The real house played the way a player plays it: settings stored before the scene loads,
// touches through the input queue and the event system's routing (never a handler called by
// hand), and the scenario steps (look-at, walk-to, place) for getting somewhere.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Scenario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh::test {

class PlayerHands : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  // Loads the house with these settings stored first ("Difficulty", "Quilleth", ...).
  void Load(const std::vector<std::pair<std::string, int>>& settings = {}) {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.settings().SetFloat("sens", 1.f);
    for (const auto& [key, value] : settings) engine.settings().SetInt(key, value);
    game::RegisterScenes(engine);
    ASSERT_TRUE(engine.LoadScene(2));
  }
  Scene& scene() { return *engine.scene(); }
  Object& Get(const std::string& name) {
    Object* o = scene().FindAny(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  template <class T>
  T& Comp(const std::string& name) {
    T* c = Get(name).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + name);
    return *c;
  }
  bool Shown(const std::string& name) { return Get(name).activeInHierarchy(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds / kDt + 0.5)); }

  // Scenario steps, one a line; a failing step fails the test with the runner's message.
  bool Steps(const std::string& text) {
    std::string err;
    auto sc = app::Scenario::Parse(text, err);
    if (!sc) {
      ADD_FAILURE() << "bad steps: " << err;
      return false;
    }
    if (sc->Run(engine, kDt, err) != 0) {
      ADD_FAILURE() << err;
      return false;
    }
    return true;
  }

  // The player walks to an object; a closed door on the way he opens with its prompt (looks
  // at it and taps its button) and walks on.
  bool WalkTo(const std::string& target) {
    for (int tries = 0; tries < 8; ++tries) {
      std::string err;
      auto sc = app::Scenario::Parse("walk-to " + target, err);
      if (sc && sc->Run(engine, kDt, err) == 0) return true;
      const std::string blocked = "blocked by Door";
      const size_t at = err.find(blocked);
      if (at == std::string::npos) {
        ADD_FAILURE() << err;
        return false;
      }
      std::string n;
      for (size_t i = at + blocked.size(); i < err.size() && std::isdigit(err[i]); ++i) n += err[i];
      const std::string door = "Door" + n;
      if (!Steps("look-at " + door + "\nframes 2")) return false;
      if (Tap("DoorButton" + n) != "DoorButton" + n) {
        ADD_FAILURE() << "the prompt of " << door << " did not take the tap";
        return false;
      }
      Run(1.0);
    }
    ADD_FAILURE() << "walk-to " << target << " kept being blocked";
    return false;
  }

  EventSystem& events() { return engine.service<EventSystem>(); }
  Input& input() { return engine.service<Input>(); }
  // The centre of a control's rectangle on the screen, pixels.
  Vec2 Centre(const std::string& name) { return Comp<RectTransform>(name).screenRect().center(); }
  // The name of what a touch at the centre of the control would reach now ("" for nothing).
  std::string Taker(const std::string& name) {
    Object* o = events().ReceiverAt(Centre(name));
    return o ? o->name : "";
  }
  // A finger (or the mouse, -1) down and up on the centre of the control, a frame each, as
  // the event system routes them. Returns the name of what took the press ("" for nothing).
  std::string Tap(const std::string& name, int finger = 0) {
    const Vec2 at = Centre(name);
    input().PointerDown(finger, at);
    Frames(1);
    Object* took = events().pressed(finger);
    std::string who = took ? took->name : "";
    input().PointerUp(finger, at);
    Frames(1);
    return who;
  }
  // Holds a finger on the control's centre for some seconds of frames.
  std::string Hold(const std::string& name, double seconds, int finger = 0) {
    const Vec2 at = Centre(name);
    input().PointerDown(finger, at);
    Frames(1);
    Object* took = events().pressed(finger);
    std::string who = took ? took->name : "";
    Run(seconds);
    input().PointerUp(finger, at);
    Frames(1);
    return who;
  }
  // A drag across the screen from one point to another over some frames.
  void Drag(Vec2 from, Vec2 to, int frames, int finger = 0) {
    input().PointerDown(finger, from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      input().PointerMove(finger, from + (to - from) * (float(i) / float(frames)));
      Frames(1);
    }
    input().PointerUp(finger, to);
    Frames(1);
  }

  Engine engine{7};
};

}  // namespace lh::test
