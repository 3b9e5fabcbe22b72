/*
 * Remembers in Awake where the object stands and measures each collision against that spot. A
 * contact with something tagged "other", far enough away, plays the sound, raises goitem on both
 * enemies and moves the LastSeen marker to the object's position.
 */
#include "game/interaction/ObjectFallSound.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Physics.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Vorla.hpp"

namespace lh::game {

namespace {
// Settling into its resting contact moves a placed object by a few millimetres at most.
constexpr float kStillPlaced = 0.05f;
}  // namespace

void ObjectFallSound::Awake() { placed_ = transform().position(); }

void ObjectFallSound::OnCollisionEnter(const Collision& collision) {
  if (Need(collision.object).tag != "other") return;
  // The distance is taken from the Awake position, not from the last landing: 0.03 away stays
  // silent, 0.2 away is heard.
  if (glm::distance(transform().position(), placed_) < kStillPlaced) return;
  TouchSound->Play();
  VorlaAI->goitem = true;
  NOSAI->goitem = true;
  LastSeen->transform.setPosition(transform().position());
}

LH_REGISTER_CLASS(ObjectFallSound) {
  r.field("TouchSound", &ObjectFallSound::TouchSound);
  r.field("VorlaAI", &ObjectFallSound::VorlaAI);
  r.field("NOSAI", &ObjectFallSound::NOSAI);
  r.field("LastSeen", &ObjectFallSound::LastSeen);
}

}  // namespace lh::game
