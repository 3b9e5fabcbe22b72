// The preset groups: each holds its own ten item objects. Gated items keep their gate in
// every group (the old key in the box, the lever behind the item panel, the secret key in
// the jail, the battery and the hammer behind the basement plates, the padlock key in the
// hidden room); the free items (chain cutter, screwdriver, book, shotgun) move between open
// spots outside the basement, the garage and the hidden room. One catch-all restore zone
// per group lies under the house. The templates are one set under an inactive holder.
#include "game/scenes/house/HousePresets.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/menu/Presets.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/HouseParts.hpp"
#include "game/scenes/house/TrapBuilder.hpp"

namespace lh::game {

using namespace kit;

namespace {

// Open spots for the free items, each out of sight of the patrol points near it: none in the
// living room, the kitchen, the bathroom or the storage room, where the patrols pause.
constexpr Vec3 kDiningTable{-5.f, 0.83f, 3.f};
constexpr Vec3 kNightstand{-6.9f, 3.66f, -6.5f};
constexpr Vec3 kDesk{7.6f, 3.82f, 4.6f};
constexpr Vec3 kDresser{-3.5f, 4.06f, 6.6f};
constexpr Vec3 kCradle{-4.f, 3.67f, 2.f};
constexpr Vec3 kHallBench{1.6f, 0.56f, -5.5f};
constexpr Vec3 kPorch{6.f, 0.17f, 8.7f};
constexpr Vec3 kWoodpile{-11.f, 0.86f, 10.f};
constexpr Vec3 kLanding{1.3f, 3.1f, 6.f};

// Item look in the house: shape, size, colour; bright enough to catch the flashlight.
struct Look {
  PrimitiveType type;
  Vec3 size;
  Vec3 color;
};
constexpr std::array<Look, 10> kLooks = {{
    {PrimitiveType::Cylinder, {0.12f, 0.1f, 0.12f}, {0.85f, 0.65f, 0.1f}},   // battery
    {PrimitiveType::Box, {0.1f, 0.06f, 0.5f}, {0.75f, 0.12f, 0.1f}},         // chain cutter
    {PrimitiveType::Box, {0.06f, 0.03f, 0.18f}, {0.75f, 0.6f, 0.25f}},       // old key
    {PrimitiveType::Box, {0.06f, 0.03f, 0.18f}, {0.3f, 0.95f, 0.95f}},       // secret key
    {PrimitiveType::Cylinder, {0.04f, 0.12f, 0.04f}, {0.95f, 0.85f, 0.1f}},  // screwdriver
    {PrimitiveType::Box, {0.06f, 0.03f, 0.15f}, {0.85f, 0.85f, 0.9f}},       // padlock key
    {PrimitiveType::Box, {0.22f, 0.06f, 0.3f}, {0.55f, 0.15f, 0.4f}},        // book
    {PrimitiveType::Box, {0.08f, 0.08f, 0.45f}, {0.5f, 0.33f, 0.2f}},        // hammer
    {PrimitiveType::Box, {0.12f, 0.12f, 0.9f}, {0.3f, 0.24f, 0.2f}},         // shotgun
    {PrimitiveType::Cylinder, {0.06f, 0.22f, 0.06f}, {0.55f, 0.55f, 0.6f}},  // lever
}};

// One item object: look, collider, a kinematic body (made dynamic when picked up or
// copied), the item's look tag.
Object& MakeItem(Scene& s, Object* parent, size_t k, Vec3 pos, bool dynamic) {
  const Look& l = kLooks[k];
  const Vec3 euler = l.type == PrimitiveType::Cylinder && (k == 4 || k == 9) ? Vec3(0.f, 0.f, 90.f)
                                                                             : Vec3(0.f, 25.f, 0.f);
  Object& o = Shape(s, parent, kItems[k].object, l.type, pos, l.size, l.color, euler, 0.35f);
  o.tag = kItems[k].tag;
  o.AddComponent<BoxCollider>(l.type == PrimitiveType::Cylinder ? Vec3(1.f, 2.f, 1.f) : Vec3(1.f));
  Rigidbody& rb = o.AddComponent<Rigidbody>();
  rb.isKinematic = !dynamic;
  rb.mass = 1.f;
  return o;
}

}  // namespace

// kItems order: battery, chain cutter, old key, secret key, screwdriver, padlock key, book,
// hammer, shotgun, lever.
const std::array<std::array<Vec3, 10>, 5> kItemSpots = {{
    {{{2.25f, -1.2f, -4.2f},
      kDresser,
      {6.3f, 3.33f, 2.5f},
      {3.0f, -2.33f, 6.0f},
      kDesk,
      {-9.4f, 0.86f, 6.0f},
      kHallBench,
      {2.25f, -1.2f, -7.1f},
      kCradle,
      {2.3f, 4.4f, 5.3f}}},
    {{{2.25f, -1.2f, -3.8f},
      kDiningTable,
      {6.7f, 3.33f, 2.6f},
      {4.2f, -2.33f, 5.5f},
      kNightstand,
      {-9.2f, 0.06f, 4.2f},
      kLanding,
      {2.25f, -1.2f, -6.8f},
      kPorch,
      {2.3f, 4.4f, 5.5f}}},
    {{{2.25f, -1.2f, -4.f},
      kWoodpile,
      {6.5f, 3.33f, 2.4f},
      {3.5f, -2.33f, 6.5f},
      kHallBench,
      {-9.5f, 0.86f, 5.7f},
      kLanding,
      {2.25f, -1.2f, -7.f},
      kDresser,
      {2.3f, 4.4f, 5.7f}}},
    {{{2.25f, -1.2f, -4.3f},
      kDiningTable,
      {6.35f, 3.33f, 2.65f},
      {2.6f, -2.33f, 5.0f},
      kHallBench,
      {-8.6f, 0.06f, 6.5f},
      kCradle,
      {2.25f, -1.2f, -7.2f},
      kDesk,
      {2.3f, 4.4f, 5.4f}}},
    {{{2.25f, -1.2f, -3.7f},
      kPorch,
      {6.65f, 3.33f, 2.35f},
      {4.5f, -2.33f, 6.4f},
      kLanding,
      {-9.3f, 0.86f, 6.3f},
      kNightstand,
      {2.25f, -1.2f, -6.9f},
      kDesk,
      {2.3f, 4.4f, 5.6f}}},
}};

void BuildHousePresets(HouseBuild& h) {
  Scene& s = h.scene;
  Object& holder = s.Create("Presets");
  Presets& p = holder.AddComponent<Presets>();
  Ref<Object>* slots[] = {&p.Preset11, &p.Preset22, &p.Preset33, &p.Preset44, &p.Preset55};
  for (size_t g = 0; g < 5; ++g) {
    Object& group = s.Create(kPresetGroups[g], &holder);
    *slots[g] = Ref<Object>(&group);
    h.presets[g] = &group;
    for (size_t k = 0; k < kItems.size(); ++k) MakeItem(s, &group, k, kItemSpots[g][k], false);
    // Catches whatever falls out of the world and puts this group's items back.
    Zone(s, &group, "RestoreVolume", "Untagged", {4.f, -8.f, 0.f}, {70.f, 2.f, 50.f});
    Point(s, &group, "RestorePoint", {-6.f, 3.2f, -4.4f});
  }

  // The templates: one set, inactive, so no name look-up finds them; copies come out active.
  Object& templates = s.Create("Templates");
  h.templates = &templates;
  for (size_t k = 0; k < kItems.size(); ++k) MakeItem(s, &templates, k, kItemSpots[0][k], true);
  Object& bullet = Shape(s, &templates, "Bullet", PrimitiveType::Sphere, Vec3(0.f), Vec3(0.08f),
                         {1.f, 0.8f, 0.4f}, Vec3(0.f), 2.f);
  bullet.tag = "bullet";
  bullet.AddComponent<SphereCollider>();
  Rigidbody& brb = bullet.AddComponent<Rigidbody>();
  brb.useGravity = false;
  brb.mass = 0.05f;
  // 1.2 m across: it captures a player within 0.9 m of where the shot struck (his body meets
  // it), so shooting the item panel from where its prompt shows is safe.
  Object& blast = Shape(s, &templates, "CosmicExplosion", PrimitiveType::Sphere, Vec3(0.f),
                        Vec3(1.2f), {0.6f, 0.3f, 1.f}, Vec3(0.f), 2.5f);
  blast.tag = "CosmicExplosion";
  blast.layer = 8;  // a lingering blast is a trigger sphere: out of the look rays' way
  blast.AddComponent<SphereCollider>().isTrigger = true;
  blast.AddComponent<Rigidbody>().isKinematic = true;
  // Ragdolls: a fallen dark figure per chaser.
  const char* ragdolls[] = {"ragdollvorla", "ragdolltobrek", "ragdollNos"};
  for (const char* name : ragdolls) {
    Object& r = Shape(s, &templates, name, PrimitiveType::Capsule, Vec3(0.f), {0.5f, 1.f, 0.5f},
                      {0.06f, 0.05f, 0.06f});
    r.AddComponent<BoxCollider>(Vec3(1.f, 2.f, 1.f));
    r.AddComponent<Rigidbody>().mass = 60.f;
    Shape(s, &r, std::string(name) + "Head", PrimitiveType::Sphere, {0.f, 1.1f, 0.f}, Vec3(0.6f),
          {0.7f, 0.65f, 0.6f});
  }
  // The trap a chaser drops.
  BuildBearTrap(h, templates, "BearTrap", Vec3(0.f), 0.f, false);
  templates.SetActive(false);
}

}  // namespace lh::game
