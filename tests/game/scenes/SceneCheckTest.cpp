// Every built scene, walked through the class registry: every reference field of every
// component is set (but for the short list below), every button's operation resolves to a
// component on its target, and the names the scenarios address find one object each. And
// every control shown in a state of play can be tapped in that state: a touch at it reaches
// it, as the event system routes it, and nothing drawn over it takes the touch.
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
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/HitTest.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/scenes/SceneList.hpp"
#include "tests/game/HouseGame.hpp"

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
      "Car",           "EndZone",      "Desk"};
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

// --- every control shown can be tapped ------------------------------------------------------

// A control: what a player touches to act. The buttons, toggles, sliders and dropdowns that
// can react, and the game's own touch areas (the stick, the look field, the trap's hold).
bool IsControl(const Object& o) {
  for (const auto& c : o.components()) {
    if (c->destroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* sel = dynamic_cast<const Selectable*>(c.get())) return sel->IsInteractable();
    const std::string cls = ClassOf(*c);
    if (cls == "JoyStick" || cls == "FixedTouchField" || cls == "BearTrap") return true;
  }
  return false;
}

// Every control drawn now (under `within`, when given: an open list is all a player can touch
// until it closes) that a touch cannot reach, and why (the engine's CheckTap: what covers it,
// off screen, ...). A control covering a large part of the screen (the look field, a list's
// close-sheet) is an area: prompts lie on it by design, so one reachable point of nine will
// do; any other is touched at its centre, the way a player aims.
std::vector<std::string> Untappable(Engine& engine, const std::string& state,
                                    const Object* within = nullptr) {
  int checked = 0;
  EventSystem& events = engine.service<EventSystem>();
  const Vec2 screen = engine.service<Input>().screenSize();
  std::vector<std::string> bad;
  std::set<const Object*> seen;
  for (const EventSystem::DrawItem& d : events.DrawList()) {
    Object& o = d.graphic->object();
    if (!seen.insert(&o).second || !IsControl(o)) continue;
    bool inside = !within;
    for (const Object* up = &o; up && !inside; up = up->parent()) inside = up == within;
    if (!inside) continue;
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (!rt) continue;
    ++checked;
    const Rect r = rt->screenRect();
    const std::string where = state + ": " + o.name;
    if (r.width() * r.height() <= 0.2f * screen.x * screen.y) {
      // A control: the engine's tap check, a finger on its centre.
      const TapCheck tap = CheckTap(events, o);
      if (!tap.ok()) bad.push_back(where + ": " + tap.Describe());
      continue;
    }
    // An area: any of nine points across it.
    bool reached = false;
    for (float fx : {0.2f, 0.5f, 0.8f})
      for (float fy : {0.2f, 0.5f, 0.8f})
        reached = reached || events.ReceiverAt(r.min + (r.max - r.min) * Vec2(fx, fy)) == &o;
    if (!reached) bad.push_back(where + ": no point of it takes a touch");
  }
  if (checked == 0) bad.push_back(state + ": no control is shown at all");
  return bad;
}

std::string Listed(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += "\n  " + s;
  return out;
}

// The menu's pages and its open list, and the intro's skip button.
TEST(SceneTapCheck, MenuAndIntroControlsCanBeTappedWhereTheyShow) {
  Engine engine{3};
  engine.setSettings(std::make_unique<Settings>(""));
  game::RegisterScenes(engine);
  ASSERT_TRUE(engine.LoadScene(0));
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  };
  auto tap = [&](const std::string& name) {
    Object* o = engine.scene()->FindAny(name);
    ASSERT_TRUE(o && o->activeInHierarchy()) << name;
    const Vec2 at = o->GetComponent<RectTransform>()->screenRect().center();
    engine.service<Input>().PointerDown(0, at);
    frames(1);
    engine.service<Input>().PointerUp(0, at);
    frames(1);
  };
  frames(2);
  std::vector<std::string> bad = Untappable(engine, "menu");
  tap("PlayButton");
  for (const auto& b : Untappable(engine, "options")) bad.push_back(b);
  tap("DifficultyDropdown");
  for (const auto& b :
       Untappable(engine, "difficulty list open", engine.scene()->Find("DifficultyDropdown List")))
    bad.push_back(b);
  ASSERT_TRUE(engine.LoadScene(1));
  frames(2);
  for (const auto& b : Untappable(engine, "intro")) bad.push_back(b);
  EXPECT_TRUE(bad.empty()) << Listed(bad);
}

class HouseTapCheck : public HouseGame {
 protected:
  void Check(const std::string& state) {
    const std::vector<std::string> bad = Untappable(engine, state);
    EXPECT_TRUE(bad.empty()) << Listed(bad);
  }
};

// The house through a day of play: the morning's controls, a door's prompt, an item's prompt,
// the shotgun ready and reloading, caught in a trap and looking down at it, paused, beside the
// bed and hidden under it.
TEST_F(HouseTapCheck, EveryControlShownInAStateOfPlayCanBeTappedInIt) {
  Load(House::Practice().NoGhost().SkipOpening());
  Check("the first morning");
  ASSERT_TRUE(LookAt("Door8"));
  Check("looking at the bedroom door");
  ASSERT_TRUE(WalkTo("GunObj"));
  ASSERT_TRUE(LookAt("GunObj"));
  Check("looking at the shotgun");
  ASSERT_EQ(Tap("ShotgunButton"), "ShotgunButton");
  Frames(30);
  Check("the shotgun ready");
  ASSERT_EQ(Tap("ShootButton"), "ShootButton");
  Check("the shotgun reloading");
  ASSERT_EQ(Tap("DropShotgun"), "DropShotgun");
  ASSERT_TRUE(WalkTo("BearTrap1"));
  Object& mark = scene().Create("TapMark");
  mark.transform.setPosition(Get("BearTrap1").transform.position());
  ASSERT_TRUE(Steps("look-at TapMark\nkey w down\nwait 1\nkey w up\nframes 2"));
  Check("caught in a trap");
  mark.transform.setPosition(Get("BearTrap1").FindChild("Jaws")->transform.position());
  ASSERT_TRUE(LookAt("TapMark"));
  ASSERT_TRUE(Shown("Hold"));
  Check("caught, looking down at the jaws");
  ASSERT_EQ(Hold("Hold", 3.0), "Hold");
  ASSERT_EQ(Tap("SettingsButton"), "SettingsButton");
  ASSERT_TRUE(Shown("PauseMenu"));
  Check("paused");
  ASSERT_EQ(Tap("ResumeButton"), "ResumeButton");
  const Vec3 bed = Get("Bed").transform.position();
  const float floor = Get("PlayerStartPosition").transform.position().y;
  ASSERT_TRUE(Steps("place Player " + std::to_string(bed.x + 2.5f) + " " + std::to_string(floor) +
                    " " + std::to_string(bed.z) +
                    "\nlook-at Bed\nkey w down\nwait 1\nkey w up\nframes 2"));
  ASSERT_TRUE(Shown("HideButton1"));
  Check("beside the bed");
  ASSERT_EQ(Tap("HideButton1"), "HideButton1");
  Check("under the bed");
  ASSERT_EQ(Tap("UnhideButton1"), "UnhideButton1");
}

}  // namespace
}  // namespace lh::test
