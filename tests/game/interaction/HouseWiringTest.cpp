// The interaction components as the house wires them: every door, drawer and locker has its
// component and its button bound to its operation, the hiding places, zones and props are
// complete, and each preset group's restore volume knows that group's items.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorInteraction.hpp"
#include "game/interaction/Drawers.hpp"
#include "game/interaction/DrawersInteraction.hpp"
#include "game/interaction/Interact.hpp"
#include "game/interaction/ObjectFallSound.hpp"
#include "game/interaction/ObjectRandomSpawn1.hpp"
#include "game/interaction/PianoSound.hpp"
#include "game/interaction/Restore.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/MapLimits.hpp"
#include "game/player/handObjectMoves.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Each test gets the house after its start steps and reads how it is wired, without pressing
// anything. The door and drawer checks look up fields by name in the Registry, so numbered fields
// can be walked in a loop, while the other tests read the members directly. Bound turns a button's
// calls into text that the tests search. ASSERT guards the pointers used next, and EXPECT lets the
// remaining checks go on.
class HouseWiringTest : public HouseGame {
 protected:
  HouseWiringTest() : HouseGame(House::Fresh(), 3) {}
  void SetUp() override {
    HouseGame::SetUp();
    // The start steps run within a frame, and the random placement test below looks at the scene
    // as it stands after them.
    Frames(1);
  }
  // The Class.Operation a button runs, or "" when it runs none of ours.
  static std::string Bound(Object* button) {
    // A missing button gives "" rather than a crash, so the search in the caller fails and reports
    // the text it got.
    if (!button) return "";
    Button* b = button->GetComponent<Button>();
    if (!b) return "";
    std::string out;
    // Every call is listed and closed with ";". The tests search this text instead of comparing it
    // whole, so a button may run further calls as well.
    for (const PersistentCall& c : b->onClick.calls) out += c.className + "." + c.operation + ";";
    return out;
  }
};

TEST_F(HouseWiringTest, DoorsDrawersAndLockersAreWiredToTheirButtons) {
  Object* player = scene().FindAny("Player");
  ASSERT_NE(player, nullptr);
  auto* doors = player->GetComponent<DoorInteraction>();
  auto* drawers = player->GetComponent<DrawersInteraction>();
  ASSERT_TRUE(doors && drawers);
  const ClassInfo* di = Registry::instance().find("DoorInteraction");
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    const std::string n = std::to_string(i);
    // The registered getter returns a variant, and std::get throws if the field holds something
    // other than an object.
    Object* door = std::get<Object*>(di->fields.at("raycastedDoor" + n).get(*doors));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->name, "Door" + n);
    EXPECT_EQ(door->tag, "Door" + n);
    // Door 4 breaks the pattern: 3 gives "Door3" and 5 gives "Door5", but 4 gives "Door4Normal",
    // because that door has a second button, checked after the loop.
    const std::string op = i == 4 ? "Door4Normal" : "Door" + n;
    Object* button = std::get<Object*>(di->fields.at("DoorButton" + n).get(*doors));
    EXPECT_NE(Bound(button).find("DoorInteraction." + op), std::string::npos) << Bound(button);
  }
  EXPECT_NE(Bound(doors->Lockedbut.get()).find("DoorInteraction.Door4"), std::string::npos);
  EXPECT_EQ(doors->DoorlockedCol->tag, "Locked");
  const ClassInfo* dr = Registry::instance().find("DrawersInteraction");
  std::set<Object*> targets;
  // Fields are chosen by the text in their names, so a newly registered "raycasted" field is
  // checked here without a change to the loop.
  for (const std::string& f : dr->fieldOrder)
    if (f.find("raycasted") != std::string::npos) {
      Object* t = std::get<Object*>(dr->fields.at(f).get(*drawers));
      EXPECT_NE(t, nullptr) << f;
      if (t) {
        EXPECT_NE(t->GetComponent<Drawers>(), nullptr) << f;
      }
      targets.insert(t);
    }
  // The set merges duplicates: two fields pointing at the same object count once, so this number
  // is of distinct targets, not of fields.
  EXPECT_EQ(targets.size(), 11u);
}

TEST_F(HouseWiringTest, HidingPlacesZonesAndPropsAreComplete) {
  auto hides = scene().FindComponents<HidePlayer>();
  ASSERT_EQ(hides.size(), 3u);
  for (HidePlayer* h : hides) {
    SCOPED_TRACE(h->object().name);
    EXPECT_NE(Bound(h->hideButton.get()).find("HidePlayer.Hide"), std::string::npos);
    EXPECT_NE(Bound(h->stopHideButton.get()).find("HidePlayer.UnHide"), std::string::npos);
    EXPECT_TRUE(h->VorlaScript && h->TobrekScript && h->NosAI && h->PlayerAcript);
    EXPECT_TRUE(h->hidingPlayer && h->normalPlayer && h->Handhold && h->Handler);
  }
  auto zones = scene().FindComponents<CrouchBlock>();
  EXPECT_EQ(zones.size(), 5u);
  for (CrouchBlock* z : zones) EXPECT_EQ(z->CrouchBlockk->name, "CrouchStandController");
  auto limits = scene().FindComponents<MapLimits>();
  // A loop over no components would pass without checking anything, so the count is tested first.
  EXPECT_GE(limits.size(), 1u);
  for (MapLimits* m : limits) EXPECT_TRUE(m->Text);
  auto falls = scene().FindComponents<ObjectFallSound>();
  EXPECT_GE(falls.size(), 1u);
  for (ObjectFallSound* f : falls)
    EXPECT_TRUE(f->VorlaAI && f->NOSAI && f->LastSeen && f->TouchSound);
  auto pianos = scene().FindComponents<PianoSound>();
  ASSERT_EQ(pianos.size(), 1u);
  EXPECT_TRUE(pianos[0]->VorlaAI && pianos[0]->NosferatuAI && pianos[0]->LastSeen);
  Interact& in = *scene().FindAny("Player")->GetComponent<Interact>();
  EXPECT_EQ(in.ItemLastSeen.get(), pianos[0]->LastSeen.get());  // one shared noise marker
}

// A prop placed at random each run lies, after the start, on one of its own spots.
TEST_F(HouseWiringTest, TheRandomlyPlacedPropLiesOnOneOfItsSpots) {
  auto spawns = scene().FindComponents<ObjectRandomSpawn1>();
  ASSERT_FALSE(spawns.empty());
  for (ObjectRandomSpawn1* r : spawns) {
    ASSERT_TRUE(r->oB);
    // Item objects carry "Obj" in their names; finding it here would mean that this component
    // moves an item about.
    EXPECT_EQ(r->oB->name.find("Obj"), std::string::npos) << r->oB->name << " is an item";
    // With fewer than two spots there would be nothing to choose between.
    ASSERT_GE(r->spawnPoints.size(), 2u);
    // Becomes true once any spot is less than 0.3 units from the prop: 0.2 away counts, exactly
    // 0.3 does not.
    bool onOne = false;
    for (const Ref<Object>& p : r->spawnPoints)
      onOne = onOne || glm::distance(p->transform.position(), r->oB->transform.position()) < 0.3f;
    EXPECT_TRUE(onOne) << r->oB->name;
  }
}

TEST_F(HouseWiringTest, EachPresetGroupRestoresItsOwnItems) {
  auto restores = scene().FindComponents<Restore>();
  ASSERT_EQ(restores.size(), 5u);
  for (Restore* r : restores) {
    // The volume hangs directly under its preset group, so its parent is the group that the items
    // are compared with.
    Object* group = r->object().parent();
    ASSERT_NE(group, nullptr);
    SCOPED_TRACE(group->name);
    EXPECT_EQ(r->respawnPoint->parent(), group);
    // The list holds pointers to the references, so one loop covers all ten items. A reference to
    // another group's item would also be non-null, which is why the parent is compared too.
    for (const Ref<Object>* item :
         {&r->padlock, &r->chain, &r->battery, &r->teddy, &r->gun, &r->lever, &r->hammer,
          &r->oldkey, &r->secretkey, &r->screwdriver}) {
      ASSERT_TRUE(*item);
      EXPECT_EQ((*item)->parent(), group);
    }
  }
}

}  // namespace
}  // namespace lh::test
