// Every built scene, walked through the class registry: every reference field of every
// component is set (but for the short list below), every button's operation resolves to a
// component on its target, and the names the scenarios address find one object each.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh::test {
namespace {

// Class.field references the game leaves unset on purpose, with the reason.
const std::set<std::string> kMayStayUnset = {
    // Declared on the controller, never read by it (the player's own parts stand in).
    "CharacterControl.BlackScreen",
    // The looks rays' lock link: "not used here".
    "DoorInteraction.LockScript",
    // Read only by the capture of a hidden player, which sets it itself.
    "HidePlayer.Monster",
};

// The bed views carry a controller only for its look speed (the chasers set it while the
// player hides); the rest of that controller is never run.
bool Skipped(const Object& o, const std::string& cls) {
  return cls == "CharacterControl" && o.tag != "Player";
}

std::string ClassOf(const Component& c) {
  const ClassInfo* info = Registry::instance().find(typeid(c));
  return info ? info->name : "";
}

class SceneCheckTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    game::RegisterScenes(engine);
    ASSERT_TRUE(engine.LoadScene(GetParam()));
    engine.Frame(1.f / 60.f);  // references components find for themselves at start
  }
  Scene& scene() { return *engine.scene(); }
  Engine engine{3};
};

TEST_P(SceneCheckTest, EveryReferenceFieldIsSet) {
  std::vector<std::string> unset;
  for (auto& o : scene().objects())
    for (auto& c : o->components()) {
      const ClassInfo* info = Registry::instance().find(typeid(*c));
      if (!info || Skipped(*o, info->name)) continue;
      for (const std::string& name : info->fieldOrder) {
        const FieldInfo& f = info->fields.at(name);
        if (f.set) continue;  // a value field
        const FieldValue v = f.get(*c);
        if (!std::holds_alternative<Object*>(v) || std::get<Object*>(v)) continue;
        const std::string key = info->name + "." + name;
        if (!kMayStayUnset.count(key)) unset.push_back(o->name + ": " + key);
      }
    }
  std::string list;
  for (const std::string& u : unset) list += "\n  " + u;
  EXPECT_TRUE(unset.empty()) << unset.size() << " unset references:" << list;
}

template <class... A>
void CheckCalls(const UiEvent<A...>& ev, const std::string& where, std::vector<std::string>& bad) {
  for (const PersistentCall& call : ev.calls) {
    const std::string what = where + " -> " + call.className + "." + call.operation;
    const ClassInfo* info = Registry::instance().find(call.className);
    if (!call.target) {
      bad.push_back(what + ": no target");
    } else if (!info) {
      bad.push_back(what + ": unknown class");
    } else if (!info->ops.count(call.operation)) {
      bad.push_back(what + ": unknown operation");
    } else {
      bool found = false;
      for (auto& c : call.target->components()) found = found || ClassOf(*c) == call.className;
      if (!found) bad.push_back(what + ": no " + call.className + " on " + call.target->name);
    }
  }
}

TEST_P(SceneCheckTest, EveryButtonOperationResolves) {
  std::vector<std::string> bad;
  for (auto& o : scene().objects()) {
    for (Button* b : o->GetComponents<Button>()) CheckCalls(b->onClick, o->name, bad);
    for (Toggle* t : o->GetComponents<Toggle>()) CheckCalls(t->onValueChanged, o->name, bad);
    for (Slider* s : o->GetComponents<Slider>()) CheckCalls(s->onValueChanged, o->name, bad);
    for (Dropdown* d : o->GetComponents<Dropdown>()) CheckCalls(d->onValueChanged, o->name, bad);
  }
  std::string list;
  for (const std::string& u : bad) list += "\n  " + u;
  EXPECT_TRUE(bad.empty()) << list;
}

// Scene 3, the player's test room, is a fixture with stand-ins and is left out.
INSTANTIATE_TEST_SUITE_P(AllScenes, SceneCheckTest, ::testing::Values(0, 1, 2));

// The house: what the scenarios and bots address by name is one object, and a bare class
// name finds the player's component first.
class HouseNamesTest : public SceneCheckTest {};

TEST_P(HouseNamesTest, AddressedNamesAreUniqueAndTheFirstControllerIsThePlayers) {
  std::vector<std::string> names = {
      "Player",        "PlayerCamera", "SeeRay",      "dropPoint",      "PlayerStartPosition",
      "DoorlockedCol", "Porch",        "Jail",        "BookShelf",      "Blocker",
      "Padlock",       "Rope",         "GarageLever", "BatteryTrigger", "StartBox",
      "ItemPanel",     "Toilet",       "MicroDoor",   "Piano",          "PianoDoor",
      "ItemLastSeen",  "Obs",          "Navv",        "Platform",       "Carel",
      "Car",           "EndZone"};
  for (int i = 1; i <= 12; ++i) names.push_back("Door" + std::to_string(i));
  for (int i = 1; i <= 9; ++i) names.push_back("nav" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) names.push_back("Plank" + std::to_string(i));
  for (int i = 1; i <= 8; ++i) names.push_back("Drawer" + std::to_string(i));
  for (int i = 1; i <= 3; ++i) names.push_back("Locker" + std::to_string(i));
  // Scenario steps look objects up active or not: each name must be one object of all.
  std::map<std::string, int> count;
  for (auto& o : scene().objects()) ++count[o->name];
  for (const std::string& n : names) EXPECT_EQ(count[n], 1) << n;
  Component* first = scene().FindComponentByClass("CharacterControl");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name, "Player");
}

INSTANTIATE_TEST_SUITE_P(House, HouseNamesTest, ::testing::Values(2));

}  // namespace
}  // namespace lh::test
