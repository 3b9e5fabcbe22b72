// Soak: a long simulated run of each scene with random touches, keys and every registered
// operation pressed at random. Nothing may crash (the sanitizer build catches memory faults),
// and the invariants hold throughout: at most one held-item flag, sound volumes in 0..1, the
// day counter never falling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh {
namespace {

struct Invariants {
  float lastDay = -1.f;
  std::string failure;

  void Check(Scene& s) {
    for (auto& o : s.objects()) {
      if (o->destroyed()) continue;
      for (auto& c : o->components()) {
        if (c->destroyed()) continue;
        if (auto* a = dynamic_cast<AudioSource*>(c.get()))
          if (a->volume() < 0.f || a->volume() > 1.f) failure = "volume out of range on " + o->name;
        const ClassInfo* info = Registry::instance().find(typeid(*c));
        if (!info) continue;
        if (info->name == "Interact") {
          int held = 0;
          for (auto& [name, f] : info->fields)
            if (name.rfind("Has", 0) == 0)
              if (auto v = f.get(*c); std::holds_alternative<bool>(v) && std::get<bool>(v)) ++held;
          if (held > 1) failure = "more than one held item";
        }
        if (info->name == "DaysManager") {
          auto it = info->fields.find("DaysCounter");
          if (it == info->fields.end()) continue;
          const float day = std::get<float>(it->second.get(*c));
          if (day < lastDay) failure = "day counter fell";
          lastDay = day;
        }
      }
    }
  }
};

void Soak(int sceneIndex, int frames, uint64_t seed) {
  Engine engine(seed + sceneIndex);
  engine.setSettings(std::make_unique<Settings>(""));
  game::RegisterScenes(engine);
  ASSERT_TRUE(engine.LoadScene(sceneIndex));
  Input& input = engine.service<Input>();
  Random& rng = engine.random();
  const char* keys[] = {"w", "a", "s", "d", "left shift", "c", "escape", "x"};
  Invariants inv;
  const int startScene = sceneIndex;
  for (int f = 0; f < frames; ++f) {
    Scene& s = *engine.scene();
    const int action = rng.Int(0, 19);
    const Vec2 screen = input.screenSize();
    const Vec2 at(rng.Float(0.f, screen.x), rng.Float(0.f, screen.y));
    const int finger = rng.Int(-1, 2);
    if (action < 4)
      input.PointerDown(finger, at);
    else if (action < 8)
      input.PointerMove(finger, at);
    else if (action < 11)
      input.PointerUp(finger, at);
    else if (action < 13)
      input.SetKey(keys[rng.Int(0, 7)], rng.Int(0, 1) == 1);
    else if (action == 13) {
      // Any registered operation of any component in the scene.
      std::vector<std::pair<Component*, const std::function<void(Component&)>*>> ops;
      for (auto& o : s.objects())
        for (auto& c : o->components())
          if (const ClassInfo* info = Registry::instance().find(typeid(*c));
              info && !c->destroyed())
            for (auto& [name, op] : info->ops) ops.push_back({c.get(), &op});
      if (!ops.empty()) {
        auto& pick = ops[rng.Int(0, static_cast<int>(ops.size()) - 1)];
        Scene::Guard("soak press", [&] { (*pick.second)(*pick.first); });
      }
    }
    engine.Frame(1.f / 60.f);
    if (engine.quitRequested()) break;  // a quit button was pressed: this run is over
    if (engine.scene()->index() != startScene) {
      // Left for another scene: start this one again and go on.
      engine.LoadScene(startScene);
      inv.lastDay = -1.f;
    }
    inv.Check(*engine.scene());
    ASSERT_EQ(inv.failure, "") << "frame " << f;
  }
}

// LH_SOAK_MINUTES and LH_SOAK_SEED make longer or different runs by hand.
TEST(SoakTest, EveryScene) {
  const char* minutes = std::getenv("LH_SOAK_MINUTES");
  const char* seed = std::getenv("LH_SOAK_SEED");
  // Two simulated minutes per scene by default keep the sanitizer run short.
  const double m = minutes ? std::atof(minutes) : 2.0;
  const uint64_t s = seed ? std::strtoull(seed, nullptr, 10) : 1234;
  for (int scene : {0, 1, 2}) Soak(scene, static_cast<int>(m * 60 * 60), s);
}

}  // namespace
}  // namespace lh
