// Every animator state, flag and trigger a component plays or sets, and every clip it plays,
// is there in the animator its reference points at, in every scene and, in the house, at every
// difficulty. An unknown state plays nothing, and a flag no transition reads moves nothing: the
// game-over scene's last jump-scare once stood still, the ghost's shake animator had no "Idle".
//
// The names are the components' own (what they pass to Play, SetBool and SetTrigger); the
// table follows the scene's components and their references, wherever the scene puts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh::test {
namespace {

enum class Kind {
  State,    // Play: the state must exist
  Flag,     // SetBool: a declared bool that some transition reads
  Trigger,  // SetTrigger / ResetTrigger: a declared trigger
  Clip,     // a clip player's Play: the clip must exist
};

struct Use {
  std::string cls;
  std::string field;
  Kind kind;
  std::vector<const char*> names;
};

std::vector<Use> Uses() {
  std::vector<Use> u = {
      {"CosmicExplosionPlayerAnimation", "Player", Kind::State, {"Shoot1"}},
      {"QuillethAI", "Shake", Kind::Flag, {"Shake"}},
      {"DaysManager", "Shake", Kind::State, {"Idle"}},
      {"DaysManager", "Shake", Kind::Flag, {"Shake"}},
      {"Escape", "GoCar", Kind::State, {"CarEscape"}},
      {"Escape", "GoCar", Kind::Flag, {"Escape"}},
      {"GameOver", "Enemy", Kind::Flag, {"Jumpscare"}},
      {"Intro", "NOS", Kind::Clip, {"NOS_Attack"}},
      {"Skip", "BlackScreen", Kind::State, {"Blacks"}},
      {"StartCam", "BlackScreenAnim", Kind::State, {"black"}},
      {"StartCam", "CameraAnim", Kind::State, {"StartAnimation"}},
      {"Door", "doorAnim", Kind::State, {"Open", "Close"}},
      {"EnemyOpenDoor", "DoorScript", Kind::State, {"Open"}},
      {"Drawers", "DrawerAnim", Kind::State, {"Open", "Close"}},
      {"Interact", "Microdoor", Kind::Clip, {"MicroDoorOpen"}},
      {"MainMenu", "Logo", Kind::State, {"testanim", "testanim2"}},
      {"CharacterControl", "PlayerAnim", Kind::State, {"Idleee"}},
      {"CharacterControl", "PlayerC", Kind::State, {"Crouch", "Stand"}},
      {"JoyStick",
       "HeadBob",
       Kind::State,
       {"Idleee", "WalkAnimationD3", "WalkAnimationDay2", "Walkkk"}},
      {"EnterBearTrap", "BearTrapAnim", Kind::Clip, {"Beartrap"}},
      {"EnterBearTrap", "PlayerAnim", Kind::State, {"Idleee"}},
      {"LeverUPGarageRoom", "GarageDooooor", Kind::State, {"Garagedoor"}},
      {"LeverUPGarageRoom", "GarageDoor", Kind::State, {"OpenGarageDoor"}},
      {"LeverUPGarageRoom", "Lever", Kind::State, {"LeverUp2"}},
      {"Locks", "BookShelfAnim", Kind::State, {"BookShelfMove"}},
      {"Locks", "BoxAnim", Kind::State, {"Box"}},
      {"Locks", "Carel", Kind::State, {"PlatFormer"}},
      {"Locks", "Jail", Kind::Flag, {"JAIL"}},
      {"Locks", "PianodoorAnim", Kind::State, {"Piano"}},
      {"Locks", "Plate", Kind::State, {"fall"}},
      {"Locks", "PlatformAnim", Kind::State, {"Platform"}},
      {"Locks", "RH1", Kind::State, {"R1H"}},
      {"Locks", "RH2", Kind::State, {"R2H"}},
      {"Locks", "Screw1Anim", Kind::State, {"Screw1"}},
      {"Locks", "Screw2Anim", Kind::State, {"Screw2"}},
      {"Locks", "Screw1MineAnim", Kind::State, {"Screw1Mine"}},
      {"Locks", "Screw2MineAnim", Kind::State, {"Screw2Mine"}},
      {"Shotgun", "Player", Kind::State, {"Shoot"}},
      {"Shotgun", "Shotgunanim", Kind::State, {"Loading", "Shooting"}},
  };
  for (const char* chaser : {"Vorla", "Tobrek", "NOS"}) {
    u.push_back({chaser, "aiAnim", Kind::Trigger, {"idle", "walk", "sprint", "bed", "search"}});
    u.push_back({chaser, "aiAnim", Kind::Flag, {"Jumpscare"}});
    u.push_back({chaser, "BlackScreen", Kind::State, {"blackL"}});
  }
  for (const char* figure : {"Vorla", "Tobrek", "NOS"})
    u.push_back({"GameOver", figure, Kind::Trigger, {"idle", "walk", "search", "sprint"}});
  // The house reset closes every door, drawer and hatch it holds.
  for (int i = 1; i <= 11; ++i) {
    u.push_back({"DayReset", "Door" + std::to_string(i), Kind::State, {"Close"}});
  }
  for (int i = 1; i <= 8; ++i) {
    u.push_back({"DayReset", "Drawer" + std::to_string(i * 11), Kind::State, {"Close"}});
  }
  for (const char* hatch : {"Lucka1Anim", "Lucka2Anim", "Lucka3Anim"})
    u.push_back({"DayReset", hatch, Kind::State, {"Close"}});
  // The knock-down countdowns: Easy, Normal, Hard, Extreme and Nightmare's display each.
  const char* displays[] = {"Gez", "Gno", "Gha", "Gex", "GNm"};
  const char* states[3][5] = {
      {"1", "2", "3", "4", "13"}, {"5", "6", "7", "8", "14"}, {"9", "10", "11", "12", "15"}};
  const char* spawners[] = {"EnemySpawner", "TobrekRespawn", "NosRespawn"};
  for (int s = 0; s < 3; ++s)
    for (int d = 0; d < 5; ++d)
      u.push_back({spawners[s], displays[d], Kind::State, {states[s][d]}});
  return u;
}

std::string ClassOf(const Component& c) {
  const ClassInfo* info = Registry::instance().find(typeid(c));
  return info ? info->name : "";
}

// What is wrong with `name` of `kind` on the referenced object, or "".
std::string Problem(Object& target, Kind kind, const std::string& name) {
  if (kind == Kind::Clip) {
    auto* clips = target.GetComponent<AnimationClipPlayer>();
    if (!clips) return "no clip player";
    for (const AnimationClip& c : clips->clips)
      if (c.name == name) return "";
    return "no clip \"" + name + "\"";
  }
  auto* anim = target.GetComponent<Animator>();
  if (!anim || !anim->controller()) return "no animator";
  const AnimatorController& c = *anim->controller();
  if (kind == Kind::State) return c.FindState(name) >= 0 ? "" : "no state \"" + name + "\"";
  const int p = c.FindParameter(name);
  const auto want =
      kind == Kind::Flag ? AnimatorParameter::Type::Bool : AnimatorParameter::Type::Trigger;
  if (p < 0 || c.parameters()[size_t(p)].type != want)
    return std::string("no ") + (kind == Kind::Flag ? "flag" : "trigger") + " \"" + name + "\"";
  if (kind == Kind::Trigger) return "";
  for (const AnimatorTransition& t : c.transitions())
    for (const AnimatorCondition& cond : t.conditions)
      if (cond.parameter == p && t.to >= 0) return "";
  return "flag \"" + name + "\" moves no transition";
}

class AnimatorNamesCheckTest : public ::testing::Test {
 protected:
  // Checks every use against the loaded scene; counts the uses met.
  void Check(const std::string& where, std::vector<int>& met) {
    const std::vector<Use> uses = Uses();
    for (auto& o : engine.scene()->objects())
      for (auto& comp : o->components()) {
        const std::string cls = ClassOf(*comp);
        const ClassInfo* info = Registry::instance().find(cls);
        for (size_t i = 0; i < uses.size(); ++i) {
          if (cls != uses[i].cls || !info) continue;
          auto f = info->fields.find(uses[i].field);
          ASSERT_NE(f, info->fields.end()) << cls << " has no field " << uses[i].field;
          const FieldValue v = f->second.get(*comp);
          Object* target = std::holds_alternative<Object*>(v) ? std::get<Object*>(v) : nullptr;
          if (!target) continue;  // unset references are the reference check's business
          ++met[i];
          for (const char* name : uses[i].names) {
            const std::string p = Problem(*target, uses[i].kind, name);
            EXPECT_EQ(p, "") << where << ": " << o->name << "'s " << cls << "." << uses[i].field
                             << " -> " << target->name;
          }
        }
      }
  }
  Engine engine{3};
};

TEST_F(AnimatorNamesCheckTest, EveryNameAComponentPlaysOrSetsIsInItsAnimator) {
  std::vector<int> met(Uses().size(), 0);
  auto load = [&](int scene, int difficulty) {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.settings().SetInt("Difficulty", difficulty);
    engine.settings().SetInt("Nos", 1);
    engine.settings().SetInt("Quilleth", 1);
    game::RegisterScenes(engine);
    ASSERT_TRUE(engine.LoadScene(scene));
    engine.Frame(1.f / 60.f);
  };
  for (int scene : {0, 1}) {
    load(scene, 0);
    Check("scene " + std::to_string(scene), met);
  }
  for (int difficulty = 0; difficulty <= 5; ++difficulty) {
    load(2, difficulty);
    Check("the house at difficulty " + std::to_string(difficulty), met);
  }
  // A use no scene holds is a stale line of the table.
  const std::vector<Use> uses = Uses();
  for (size_t i = 0; i < uses.size(); ++i)
    EXPECT_GT(met[i], 0) << uses[i].cls << "." << uses[i].field << " is in no scene";
}

}  // namespace
}  // namespace lh::test
