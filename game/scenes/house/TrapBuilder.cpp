/*
 * Assembles one bear trap as a small tree of scene objects under a given parent and records it in
 * the house build. The root is made first, since the steel parts, jaws, trigger and sounds are all
 * its children and sit in its frame. References to the pieces then go into one TrapParts entry,
 * through which later code reaches them.
 */
#include "game/scenes/house/TrapBuilder.hpp"

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "game/scenes/house/HouseKit.hpp"

namespace lh::game {

using namespace kit;

namespace {

AudioSource& TrapSound(Scene& s, Object& trap, const char* name, SynthSound clip) {
  AudioSource& src = Point(s, &trap, name, Vec3(0.f)).AddComponent<AudioSource>(Synth::Get(clip));
  // Otherwise the source would sound as soon as it woke, before the trap had done anything.
  src.playOnAwake = false;
  return src;
}

}  // namespace

TrapParts& BuildBearTrap(HouseBuild& h, Object& parent, const std::string& name, Vec3 pos,
                         float yaw, bool armed) {
  // Checked before the first object is created, so a duplicate name leaves nothing half-built in
  // the scene.
  for (const TrapParts& other : h.traps)
    if (other.root.name == name)
      throw HouseError("bear trap " + name, parent.name, "built already");
  Scene& s = h.scene;
  // Root: the trap's body; parts and jaws are what the look ray meets when it has caught
  // the player; the trigger carries the trap's behaviour.
  Object& trap = Point(s, &parent, name, pos, yaw);
  Rigidbody& rig = trap.AddComponent<Rigidbody>();
  rig.isKinematic = true;
  const Vec3 steel{0.4f, 0.4f, 0.42f};
  Object& part1 = Shape(s, &trap, "TrapPart1", PrimitiveType::Cylinder, {0.f, 0.02f, 0.f},
                        {0.5f, 0.02f, 0.5f}, steel * 0.7f, Vec3(0.f), 0.1f);
  part1.AddComponent<BoxCollider>(Vec3(1.f, 2.f, 1.f));
  Object& part2 = Shape(s, &trap, "TrapPart2", PrimitiveType::Box, {-0.18f, 0.08f, 0.f},
                        {0.03f, 0.12f, 0.45f}, steel, Vec3(0.f), 0.2f);
  part2.AddComponent<BoxCollider>();
  Object& part3 = Shape(s, &trap, "TrapPart3", PrimitiveType::Box, {0.18f, 0.08f, 0.f},
                        {0.03f, 0.12f, 0.45f}, steel, Vec3(0.f), 0.2f);
  part3.AddComponent<BoxCollider>();
  Object& jaws = Point(s, &trap, "Jaws", {0.f, 0.1f, 0.f});
  BoxCollider& jawsCol = jaws.AddComponent<BoxCollider>(Vec3(0.45f, 0.15f, 0.45f));
  // The side plates turn opposite ways about z so their top edges tip inward: the one at x -0.18
  // by -70 degrees, the one at 0.18 by 70. The tracks find the plates by name, so renaming a part
  // means renaming its track.
  AnimationClip snap{
      "Beartrap",
      0.15f,
      {TransformTrack("TrapPart2").Rotation(0.f, Vec3(0.f)).Rotation(0.15f, {0.f, 0.f, -70.f}),
       TransformTrack("TrapPart3").Rotation(0.f, Vec3(0.f)).Rotation(0.15f, {0.f, 0.f, 70.f})}};
  AnimationClipPlayer& player = jaws.AddComponent<AnimationClipPlayer>();
  player.AddClip(snap);
  Object& trigger =
      Zone(s, &trap, "TrapTrigger", "Untagged", {0.f, 0.15f, 0.f}, {0.6f, 0.3f, 0.6f});
  // Null on an unarmed trap; users of the stored pointer must check it.
  EnterBearTrap* script = armed ? &trigger.AddComponent<EnterBearTrap>() : nullptr;
  AudioSource& snapSound = TrapSound(s, trap, "TrapSound", SynthSound::BearTrapSnap);
  AudioSource& releaseSound = TrapSound(s, trap, "RemovedTrap", SynthSound::Thud);
  // The trigger's collider is dereferenced unchecked, so this relies on Zone having added a
  // BoxCollider.
  h.traps.push_back({trap,
                     rig,
                     {&part1, &part2, &part3},
                     player,
                     jawsCol,
                     *trigger.GetComponent<BoxCollider>(),
                     script,
                     snapSound,
                     releaseSound});
  return h.traps.back();
}

}  // namespace lh::game
