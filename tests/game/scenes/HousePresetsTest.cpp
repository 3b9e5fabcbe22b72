// The five preset groups of the house: the ten item objects each, the templates out of
// reach of name look-ups, and an escape that can be played in every group, with the extra
// locks shown and hidden.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/scenes/house/HousePresets.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using game::kItems;
using game::kPresetGroups;

// Walks depth first and appends each child before its own descendants. The starting object itself
// is never added, and out is not cleared, so a caller passes an empty list.
void Collect(Object& o, std::vector<Object*>& out) {
  for (Object* c : o.children()) {
    out.push_back(c);
    Collect(*c, out);
  }
}

bool IsItemTag(const std::string& tag) {
  for (const auto& k : kItems)
    if (tag == k.tag) return true;
  return false;
}

class HousePresetsTest : public HouseGame {
 protected:
  HousePresetsTest() : HouseGame(House::Fresh()) {}
};

TEST_F(HousePresetsTest, EachGroupHoldsExactlyTheTenItemsWithTheirLookTags) {
  for (const char* g : kPresetGroups) {
    std::vector<Object*> all;
    Collect(Get(g), all);
    std::map<std::string, std::string> items;  // name -> tag
    // An object counts when either its name or its tag belongs to an item. A stray object with an
    // item's tag under another name therefore adds an entry and breaks the size check below,
    // instead of going unnoticed.
    for (Object* o : all) {
      bool itemName = false;
      for (const auto& k : kItems) itemName = itemName || o->name == k.object;
      if (itemName || IsItemTag(o->tag)) {
        // Checked before the write, because the map is keyed by name and a second object would
        // silently replace the first one's tag.
        EXPECT_EQ(items.count(o->name), 0u) << g << " holds two " << o->name;
        items[o->name] = o->tag;
      }
    }
    ASSERT_EQ(items.size(), kItems.size()) << g;
    // If an item's name is missing but the size still matches, operator[] yields an empty tag here
    // and the comparison names the item.
    for (const auto& k : kItems) EXPECT_EQ(items[k.object], k.tag) << g << " " << k.object;
  }
}

TEST_F(HousePresetsTest, NameLookUpsFindTheActiveGroupsItemsNeverATemplate) {
  Frames(1);  // Presets shows one group at start
  Object& templates = Get("Templates");
  EXPECT_FALSE(templates.activeSelf());
  int shown = 0;
  Object* active = nullptr;
  for (const char* g : kPresetGroups)
    if (Get(g).activeSelf()) ++shown, active = &Get(g);
  // Must be an assertion: with exactly one group shown, the pointer is set and is the only
  // possible parent for the items found below.
  ASSERT_EQ(shown, 1);
  for (const auto& k : kItems) {
    Object* found = scene().Find(k.object);
    ASSERT_NE(found, nullptr) << k.object;
    EXPECT_EQ(found->parent(), active) << k.object;
    // The template still copies out active, named as the picked-up copies are looked up.
    Object* tmpl = templates.FindChild(k.object);
    ASSERT_NE(tmpl, nullptr) << k.object;
    // The copy gets "(Clone)" added to its name, so it cannot be mistaken for the group's own item
    // in a look-up by exact name.
    Object& copy = scene().Instantiate(*tmpl);
    EXPECT_TRUE(copy.activeInHierarchy()) << k.object;
    EXPECT_EQ(copy.name, std::string(k.object) + "(Clone)");
    EXPECT_EQ(copy.tag, k.tag);
  }
  for (const char* name :
       {"Bullet", "CosmicExplosion", "ragdollvorla", "ragdolltobrek", "ragdollNos"}) {
    EXPECT_EQ(scene().Find(name), nullptr) << name;
    EXPECT_NE(templates.FindChild(name), nullptr) << name;
  }
}

// The gates of the escape, as regions of the house plan (world metres), and what opens them.
enum class Gate { Open, Basement, Jail, PlateOne, PlateTwo, Box, Panel, HiddenRoom, Garage };

struct Box3 {
  Vec3 lo, hi;
  // Bounds are inclusive, so a point on a face counts as inside. Each lo must not exceed its hi on
  // any axis, or nothing is ever inside.
  bool Has(Vec3 p) const {
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};
const Box3 kBasement{{2.f, -2.6f, -9.f}, {10.f, -0.3f, 7.f}};
const Box3 kJail{{2.f, -2.6f, 3.5f}, {5.f, -0.3f, 7.f}};
const Box3 kPlateOne{{2.f, -2.f, -4.6f}, {2.4f, -0.4f, -3.4f}};
const Box3 kPlateTwo{{2.f, -2.f, -7.6f}, {2.4f, -0.4f, -6.4f}};
const Box3 kBox{{6.05f, 3.f, 2.15f}, {6.95f, 3.5f, 2.85f}};
const Box3 kPanel{{2.1f, 3.9f, 5.f}, {2.5f, 4.8f, 6.f}};
const Box3 kHiddenRoom{{-10.f, 0.f, 3.f}, {-8.f, 2.8f, 7.f}};
const Box3 kGarage{{10.f, -0.1f, -7.f}, {18.f, 3.2f, 0.f}};

// The order matters: the jail and both plates lie within the basement's box, so they are tested
// first. For example (2.2, -1, -4) is inside both kPlateOne and kBasement and must come out as
// PlateOne.
Gate GateAt(Vec3 p) {
  if (kJail.Has(p)) return Gate::Jail;
  if (kPlateOne.Has(p)) return Gate::PlateOne;
  if (kPlateTwo.Has(p)) return Gate::PlateTwo;
  if (kBasement.Has(p)) return Gate::Basement;
  if (kBox.Has(p)) return Gate::Box;
  if (kPanel.Has(p)) return Gate::Panel;
  if (kHiddenRoom.Has(p)) return Gate::HiddenRoom;
  if (kGarage.Has(p)) return Gate::Garage;
  return Gate::Open;
}

// Items (by look tag) a gate needs before what lies behind it can be taken.
std::set<std::string> Needs(Gate g, bool extreme) {
  // Each set is complete in itself, as gates are not chained: the jail and the plates lie in the
  // basement, so they repeat "oldkey".
  switch (g) {
    case Gate::Open:
    case Gate::Box:
      return {};
    case Gate::Basement:
      return {"oldkey"};
    case Gate::Jail:
      return {"oldkey", "lever"};
    case Gate::PlateOne:
      return {"oldkey", "screwdriver"};
    case Gate::PlateTwo:
      // The only gate that depends on the extra locks.
      if (extreme) return {"oldkey", "screwdriver", "chaincutter"};
      return {"oldkey"};
    case Gate::Panel:
      return {"shotgun"};
    case Gate::HiddenRoom:
      return {"teddy"};
    case Gate::Garage:
      return {"oldkey", "hammer"};
  }
  return {};
}

TEST_F(HousePresetsTest, GatedItemsKeepTheirGateInEveryGroup) {
  // Keyed by look tag. An item whose tag is not listed here must lie at Gate::Open.
  const std::map<std::string, Gate> gateOf = {
      {"oldkey", Gate::Box},       {"lever", Gate::Panel},     {"secretkey", Gate::Jail},
      {"Battery", Gate::PlateOne}, {"hammer", Gate::PlateTwo}, {"padlock", Gate::HiddenRoom}};
  for (const char* g : kPresetGroups)
    for (const auto& k : kItems) {
      const Gate at = GateAt(Get(g).FindChild(k.object)->transform.position());
      auto it = gateOf.find(k.tag);
      if (it != gateOf.end())
        EXPECT_EQ(at, it->second) << g << " " << k.object;
      else
        EXPECT_EQ(at, Gate::Open) << g << " " << k.object << " is free and lies in the open";
    }
}

TEST_F(HousePresetsTest, EveryGroupCanBeEscapedWithAndWithoutTheExtraLocks) {
  for (bool extreme : {false, true}) {
    Get("ExtremeLocks").SetActive(extreme);
    for (const char* g : kPresetGroups) {
      // Take whatever the items in hand open the way to, until nothing more opens.
      std::map<std::string, Gate> where;
      for (const auto& k : kItems)
        where[k.tag] = GateAt(Get(g).FindChild(k.object)->transform.position());
      std::set<std::string> have;
      // Repeats until a whole pass adds nothing, since the map's order is by tag, not by need.
      // With the hammer at PlateTwo, "hammer" is visited before "oldkey", so it fails on the first
      // pass and is taken on the second. It must end, as have only grows.
      for (bool more = true; more;) {
        more = false;
        for (auto& [tag, gate] : where) {
          if (have.count(tag)) continue;
          bool open = true;
          // A gate with no needs leaves open true, which is what gets the first items into his
          // hands.
          for (const std::string& need : Needs(gate, extreme)) open = open && have.count(need);
          if (open) have.insert(tag), more = true;
        }
      }
      std::string stuck;
      for (auto& [tag, gate] : where)
        if (!have.count(tag)) stuck += " " + tag;
      // Compared with the full item count, so two items sharing a tag, which would merge into one
      // entry in where, fail here too.
      EXPECT_EQ(have.size(), kItems.size())
          << g << (extreme ? " with" : " without") << " the extra locks; out of reach:" << stuck;
    }
  }
}

}  // namespace
}  // namespace lh::test
