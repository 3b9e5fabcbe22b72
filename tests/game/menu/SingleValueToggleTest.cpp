// The six toggles that each store one value under one key, with the level toggles' own
// numbering (Normal stores 2, Hard 3, Extreme 4, Practice 5).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/menu/Extreme.hpp"
#include "game/menu/Hard.hpp"
#include "game/menu/HighQuality.hpp"
#include "game/menu/LowQuality.hpp"
#include "game/menu/Normal.hpp"
#include "game/menu/Practice.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Runs two table-driven tests over toggles that differ only in key, own value and graphics level.
// A Kind row describes one toggle, and Bench builds it in a fresh engine, stores a value before
// the scene loads and runs one frame so that its start has happened. The tests then compare the
// store, the widget, the component's IsOn and the graphics level. That level is static and
// outlives a Bench, so the tests set it to 1 before building and again when they finish.
struct Kind {
  const char* name;
  const char* key;
  int own;
  int quality;     // level applied when on, -1 none
  bool resetsKey;  // stores 0 at start unless the stored value is its own
  std::function<SingleValueToggle&(Object&)> add;
};

// Returning the base reference gives each instantiation the same signature, so a table row can
// pick the component type through Kind::add.
template <class T>
SingleValueToggle& AddTo(Object& o) {
  return o.AddComponent<T>();
}

const Kind kKinds[] = {
    {"Normal", SettingsKeys::Difficulty, 2, -1, true, AddTo<Normal>},
    {"Hard", SettingsKeys::Difficulty, 3, -1, true, AddTo<Hard>},
    {"Extreme", SettingsKeys::Difficulty, 4, -1, true, AddTo<Extreme>},
    {"Practice", SettingsKeys::Difficulty, 5, -1, true, AddTo<Practice>},
    {"LowQuality", SettingsKeys::QualitySettings, 1, 0, false, AddTo<LowQuality>},
    {"HighQuality", SettingsKeys::QualitySettings, 3, 2, false, AddTo<HighQuality>},
};

// One toggle on its own object, built on or off, started once.
struct Bench {
  Engine engine{1};
  Toggle* toggle = nullptr;
  SingleValueToggle* comp = nullptr;
  Bench(const Kind& k, int stored, bool builtOn) {
    engine.setSettings(std::make_unique<Settings>(""));
    // The value has to be in the store before the scene loads, because the component compares it
    // at start.
    engine.settings().SetInt(k.key, stored);
    engine.AddScene(0, "Menu", [&](Scene& s) {
      Object& o = s.Create(k.name);
      toggle = &o.AddComponent<Toggle>();
      // The built state is set silently and before the component is added, so no handler runs
      // until the start itself switches the toggle.
      toggle->SetWithoutNotify(builtOn);
      comp = &k.add(o);
    });
    engine.LoadScene(0);
    engine.Frame(1.f / 60.f);
  }
  int Stored(const Kind& k) { return engine.settings().GetInt(k.key); }
};

TEST(SingleValueToggleTest, StartComparesTheStoredValueAndShowsTheToggleOff) {
  for (const Kind& k : kKinds) {
    // This must differ from both the own value and 0, which has its own case. An own value of 2
    // gives 1, and the others give 2.
    const int other = k.own == 2 ? 1 : 2;  // some other stored value
    struct Case {
      int stored;
      bool builtOn;
      int storedAfter;
      bool isOn;
    } cases[] = {
        {k.own, false, k.own, true},
        // A toggle built on runs its handler when the start switches it off.
        {k.own, true, 0, false},
        {other, false, k.resetsKey ? 0 : other, false},
        {0, false, 0, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(k.name) + " stored " + std::to_string(c.stored) +
                   (c.builtOn ? " built on" : " built off"));
      // Neither quality toggle applies level 1, so both a wanted change and an unwanted one would
      // show.
      QualitySettings::SetQualityLevel(1);
      Bench b(k, c.stored, c.builtOn);
      EXPECT_EQ(b.comp->m_Toggle.get(), b.toggle);
      // The widget ends up off in all four cases, even where IsOn is true. With the own value
      // stored and the toggle built off, the two disagree after start.
      EXPECT_FALSE(b.toggle->isOn());
      EXPECT_EQ(b.Stored(k), c.storedAfter);
      EXPECT_EQ(b.comp->IsOn, c.isOn);
      // The level follows the stored value even when the toggle is built on. LowQuality with 1
      // stored and built on applies level 0, although the handler then clears the store to 0 and
      // IsOn ends false.
      const bool applied = c.stored == k.own && k.quality >= 0;
      EXPECT_EQ(QualitySettings::GetQualityLevel(), applied ? k.quality : 1);
    }
  }
  QualitySettings::SetQualityLevel(1);
}

TEST(SingleValueToggleTest, SwitchingOnStoresTheOwnValueAndOffStoresZero) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    QualitySettings::SetQualityLevel(1);
    Bench b(k, 0, false);
    b.toggle->Click();
    EXPECT_TRUE(b.toggle->isOn());
    EXPECT_EQ(b.Stored(k), k.own);
    EXPECT_TRUE(b.comp->IsOn);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), k.quality >= 0 ? k.quality : 1);
    b.toggle->Click();
    EXPECT_FALSE(b.toggle->isOn());
    EXPECT_EQ(b.Stored(k), 0);
    EXPECT_FALSE(b.comp->IsOn);
  }
  QualitySettings::SetQualityLevel(1);
}

}  // namespace
}  // namespace lh::test
