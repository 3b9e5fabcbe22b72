#include "game/scenes/house/DoorBuilder.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioOccluder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Button.hpp"
#include "game/enemies/EnemyOpenDoor.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorSound.hpp"

namespace lh::game {

using namespace kit;

namespace {

constexpr int kUnseen = 8;  // layer out of every sight and look ray

struct Hinge {
  Vec3 at;    // in the room's frame
  float yaw;  // turns the closed leaf, which runs toward +x at 0
};

// Where the hinge stands in the room and which way the closed leaf runs from it.
Hinge PlaceHinge(const DoorEntry& e, Vec2 size) {
  const bool alongX = e.wall == Side::South || e.wall == Side::North;
  const Vec3 start = e.wall == Side::North  ? Vec3(0.f, 0.f, size.y)
                     : e.wall == Side::East ? Vec3(size.x, 0.f, 0.f)
                                            : Vec3(0.f);
  const Vec3 along = alongX ? Vec3(1.f, 0.f, 0.f) : Vec3(0.f, 0.f, 1.f);
  const bool atStart = e.hinge == HingeAt::Start;
  const float from = atStart ? e.at - 0.5f * e.width : e.at + 0.5f * e.width;
  // A leaf turned by -90 runs toward +z, by 90 toward -z, by 180 toward -x.
  const float yaw = alongX ? (atStart ? 0.f : 180.f) : (atStart ? -90.f : 90.f);
  return {start + along * from, yaw};
}

struct Swing {
  Object& hinge;
  Animator& animator;
  NavMeshObstacle& obstacle;
};

// Step 1: the hinge and what it carries for the look ray, the sounds and the paths.
Swing MakeHinge(HouseBuild& h, Object& room, const DoorEntry& e, Hinge at) {
  Scene& s = h.scene;
  const std::string name = "Door" + std::to_string(e.number);
  Object& d = s.Create(name, &room);
  d.tag = name;
  d.transform.localPosition = at.at;
  d.transform.localRotation = Euler(0.f, at.yaw, 0.f);
  const float leaf = e.width - 0.06f;
  const Vec3 size{leaf, 2.1f, 0.07f};
  // The leaf's collider spans the whole doorway and 2 cm into the latch jamb: the drawn leaf
  // stops short of the jamb, and a chaser's sight ray found that crack in a closed door.
  const float span = e.width + 0.02f;
  d.AddComponent<BoxCollider>(Vec3(span, size.y, size.z), Vec3(span * 0.5f, 1.05f, 0.f));
  d.AddComponent<AudioOccluder>();  // closed, it muffles the room behind; open, it swings away
  // The obstacle covers the leaf from a third of the way out to its free end, at its
  // thickness, so paths (the chasers' and a walking bot's) go round an open leaf, end and all,
  // and a chaser standing by the hinge jamb when the door opens is not inside the carve. It
  // carves only once the leaf has come to rest: a carve following the swing would sweep over
  // a chaser in the doorway (its door sensor swings the leaf again from closed as it arrives)
  // and shove it back behind the leaf. One standing where the resting leaf carves is put back
  // on the mesh beside it and walks on.
  NavMeshObstacle& obstacle = d.AddComponent<NavMeshObstacle>();
  obstacle.center = {leaf * 0.675f, 1.05f, 0.f};
  obstacle.size = {leaf * 0.65f, 2.1f, size.z};
  obstacle.carveOnlyStationary = true;
  obstacle.setEnabled(false);  // a closed door is walked through by the chasers: they open it
  const Pose closed{at.at, {0.f, at.yaw, 0.f}};
  const Pose open{at.at, {0.f, at.yaw + e.swing, 0.f}};
  Animator& animator =
      PoseAnimator(d, name, closed, {{"Open", 0.7f, closed, open}, {"Close", 0.7f, open, closed}});
  return {d, animator, obstacle};
}

// Step 2: the leaf drawn, with a knob either side.
Object& MakeLeaf(HouseBuild& h, Object& hinge, const DoorEntry& e) {
  Scene& s = h.scene;
  const float leaf = e.width - 0.06f;
  Object& drawn = Shape(s, &hinge, hinge.name + "Leaf", PrimitiveType::Box,
                        {leaf * 0.5f, 1.05f, 0.f}, {leaf, 2.1f, 0.07f}, e.color);
  for (float side : {0.06f, -0.06f})
    Shape(s, &hinge, hinge.name + "Knob", PrimitiveType::Sphere, {leaf - 0.1f, 1.0f, side},
          Vec3(0.07f), {0.75f, 0.65f, 0.35f}, Vec3(0.f), 0.25f);
  return drawn;
}

// Step 3: the creak at the leaf's middle. The fall-off is steep on purpose: the caption
// threshold (a tenth of full volume) is met within 5 m, the room or landing the player stands
// in and the next one, not two rooms away or the room under his feet; across the house the
// creak fades to a murmur.
AudioSource& MakeCreak(HouseBuild& h, Object& hinge, const Object& leaf) {
  Object& at = h.scene.Create(hinge.name + "Creak", &hinge);
  at.transform.localPosition = leaf.transform.localPosition;
  AudioSource& creak = at.AddComponent<AudioSource>(Synth::Get(SynthSound::DoorCreak));
  creak.playOnAwake = false;
  creak.setSpatialBlend(1.f);
  creak.minDistance = 0.5f;
  creak.maxDistance = 40.f;
  creak.setVolume(0.9f);
  return creak;
}

// Step 4: the sensor a chaser walks into, standing in the doorway (not on the swinging leaf,
// which would sweep it back into a chaser) on a layer no ray sees, so it neither blocks a
// sight ray through the doorway nor takes the look ray from the door. Its own obstacle is the
// hinge post only: carving the swinging leaf traps a chaser standing in the doorway.
EnemyOpenDoor& MakeSensor(HouseBuild& h, Object& room, const Object& hinge, Door& script) {
  Object& sensor = h.scene.Create(hinge.name + "Sensor", &room);
  sensor.layer = kUnseen;
  sensor.transform.localPosition = hinge.transform.localPosition;
  sensor.transform.localRotation = hinge.transform.localRotation;
  // As deep as the wall and as wide as the gap: only a chaser stepping into the doorway
  // meets it. Reaching 0.8 m out either side, it opened the door for every chaser walking
  // along the landing's and the hall's 1.4 m lanes past it.
  auto& vol = sensor.AddComponent<BoxCollider>(Vec3(1.1f, 2.f, 0.2f), Vec3(0.6f, 1.f, 0.f));
  vol.isTrigger = true;
  auto& post = sensor.AddComponent<NavMeshObstacle>();
  post.size = {0.05f, 2.f, 0.05f};
  post.center = {0.f, 1.f, 0.f};
  post.agentsOnly = true;  // no solid: nothing a player bumps into
  post.setEnabled(false);
  EnemyOpenDoor& opener = sensor.AddComponent<EnemyOpenDoor>();
  opener.DoorScript = Ref<Door>(&script);
  return opener;
}

// Step 5, for a locked door: the lock blocker, what the look ray meets first in front of the
// door (its "Locked" tag offers the keyed try); removed for good once the old key has opened
// it. Not a wall for the chasers. It stands 12 cm out from the wall on the room's side (its
// +z), its lock plate toward its +x.
Object& MakeLockBlocker(HouseBuild& h, Object& room, Vec2 size, const DoorEntry& e) {
  Scene& s = h.scene;
  struct Facing {
    Vec3 onWall, inward;
    float yaw;
  };
  const Facing f = e.wall == Side::South   ? Facing{{e.at, 0.f, 0.f}, {0.f, 0.f, 1.f}, 0.f}
                   : e.wall == Side::North ? Facing{{e.at, 0.f, size.y}, {0.f, 0.f, -1.f}, 180.f}
                   : e.wall == Side::West  ? Facing{{0.f, 0.f, e.at}, {1.f, 0.f, 0.f}, 90.f}
                                           : Facing{{size.x, 0.f, e.at}, {-1.f, 0.f, 0.f}, -90.f};
  Object& blocker = s.Create("DoorlockedCol", &room);
  blocker.tag = "Locked";
  blocker.transform.localPosition = f.onWall + f.inward * 0.12f + Vec3(0.f, 1.05f, 0.f);
  if (f.yaw != 0.f) blocker.transform.localRotation = Euler(0.f, f.yaw, 0.f);
  blocker.AddComponent<BoxCollider>(Vec3(e.width, 2.1f, 0.1f));
  blocker.AddComponent<NavMeshObstacle>().setEnabled(false);
  Shape(s, &blocker, "LockPlate", PrimitiveType::Box, {0.4f, 0.f, 0.04f}, {0.12f, 0.2f, 0.03f},
        {0.7f, 0.6f, 0.2f}, Vec3(0.f), 0.6f);
  Shape(s, &blocker, "Keyhole", PrimitiveType::Box, {0.4f, -0.03f, 0.06f}, {0.03f, 0.07f, 0.01f},
        {0.02f, 0.02f, 0.02f});
  return blocker;
}

}  // namespace

DoorParts& BuildDoor(HouseBuild& h, Object& room, Vec2 size, const DoorEntry& e) {
  const std::string thing = "door " + std::to_string(e.number);
  if (e.number < 1 || e.number > 12) throw HouseError(thing, room.name, "doors are numbered 1-12");
  for (const DoorParts& other : h.doors)
    if (other.number == e.number)
      throw HouseError(thing, room.name, "built already, in " + other.room);
  if (!(e.width >= 0.2f))
    throw HouseError(thing, room.name, "no leaf (its doorway is under 0.2 m)");
  const float wall = e.wall == Side::South || e.wall == Side::North ? size.x : size.y;
  if (e.at - 0.5f * e.width < 0.f || e.at + 0.5f * e.width > wall)
    throw HouseError(thing, room.name, "its doorway does not fit in its wall");
  if (e.locked)
    for (const DoorParts& other : h.doors)
      if (other.lock)
        throw HouseError(thing, room.name,
                         "a second locked door (door " + std::to_string(other.number) + " is)");

  const Swing swing = MakeHinge(h, room, e, PlaceHinge(e, size));
  Object& leaf = MakeLeaf(h, swing.hinge, e);
  Door& script = swing.hinge.AddComponent<Door>();
  AudioSource& creak = MakeCreak(h, swing.hinge, leaf);
  DoorSound& sound = swing.hinge.AddComponent<DoorSound>();
  sound.DoorScript = Ref<Door>(&script);
  sound.Creak = Ref<AudioSource>(&creak);
  EnemyOpenDoor* opener = e.chasersOpen ? &MakeSensor(h, room, swing.hinge, script) : nullptr;
  Object* lock = e.locked ? &MakeLockBlocker(h, room, size, e) : nullptr;
  h.doors.push_back({e.number, room.name, swing.hinge, leaf, swing.animator, swing.obstacle, script,
                     sound, creak, opener, lock});
  return h.doors.back();
}

Button& BuildDoorPrompt(HouseBuild& h, const DoorParts& door, Object& group) {
  const std::string n = std::to_string(door.number);
  const std::string op =
      door.number == 4 ? "DoorInteraction.Door4Normal" : "DoorInteraction.Door" + n;
  return h.Prompt("DoorButton" + n, "Open / close", *h.player, op, &group);
}

}  // namespace lh::game
