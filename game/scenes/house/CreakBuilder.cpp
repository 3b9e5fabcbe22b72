/*
 * Builds one creaking plank: both refusals come before anything is created, then the zone, its
 * board, the creak and the script are made, with the script given the zone's own collider and the
 * source on the same object. The finished parts go into h.creaks, which is also where the
 * duplicate check looks.
 */
#include "game/scenes/house/CreakBuilder.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "game/puzzles/CreakFloor.hpp"
#include "game/scenes/house/HouseKit.hpp"

namespace lh::game {

CreakParts& BuildCreakingPlank(HouseBuild& h, Object& parent, int n, const std::string& name,
                               Vec3 centre, Vec3 size) {
  const std::string thing = "creaking plank " + std::to_string(n);
  if (n < 1 || n > 6) throw HouseError(thing, parent.name, "creaking planks are numbered 1-6");
  for (const CreakParts& other : h.creaks)
    if (other.number == n) throw HouseError(thing, parent.name, "built already");
  Scene& s = h.scene;
  Object& zone = kit::Zone(s, &parent, name, "Untagged", centre, size);
  // Raised by half the board's 12 mm thickness so its underside lies on the volume's floor: a 0.6
  // m high volume centred at 0.3 puts the board's centre at 0.006.
  kit::Shape(s, &parent, name + "Board", PrimitiveType::Box,
             centre - Vec3(0.f, size.y * 0.5f - 0.006f, 0.f), {size.x, 0.012f, 0.25f},
             {0.4f, 0.3f, 0.2f});
  AudioSource& creak = zone.AddComponent<AudioSource>(Synth::Get(SynthSound::PlankCreak));
  creak.playOnAwake = false;
  CreakFloor& script = zone.AddComponent<CreakFloor>();
  script.Trigger = Ref<Collider>(zone.GetComponent<BoxCollider>());
  script.Creak = Ref<AudioSource>(&creak);
  h.creaks.push_back({n, zone, script, creak});
  return h.creaks.back();
}

}  // namespace lh::game
