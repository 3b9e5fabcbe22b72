// The doors' creaks: each of doors 1-12 gets a DoorSound and a creak source at the middle of
// its leaf. The fall-off is steep on purpose: the caption threshold (a tenth of full volume)
// is met within 5 m, the room or landing the player stands in and the next one, not two rooms
// away or the room under his feet; across the house the creak fades to a murmur.
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorSound.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void WireDoorSounds(HouseBuild& h) {
  Scene& s = h.scene;
  // The day's opening camera: the new day's reset shuts the house while it runs.
  Object* opening = s.FindAny("StartCamera");
  for (int n = 1; n <= 12; ++n) {
    const std::string name = "Door" + std::to_string(n);
    Object& door = h.Need(name);
    if (door.GetComponent<DoorSound>()) continue;
    Door& script = h.NeedOn<Door>(door, "Door");
    Object& at = s.Create(name + "Creak", &door);
    at.transform.localPosition = h.Need(door, name + "Leaf").transform.localPosition;
    AudioSource& creak = at.AddComponent<AudioSource>(Synth::Get(SynthSound::DoorCreak));
    creak.playOnAwake = false;
    creak.setSpatialBlend(1.f);
    creak.minDistance = 0.5f;
    creak.maxDistance = 40.f;
    creak.setVolume(0.9f);
    DoorSound& sound = door.AddComponent<DoorSound>();
    sound.DoorScript = Ref<Door>(&script);
    sound.Creak = Ref<AudioSource>(&creak);
    if (opening) sound.QuietWith = Ref<Object>(opening);
  }
}

}  // namespace lh::game
