#pragma once
// A creaking floor plank: stepping on it creaks, sends Vorla and NOS to it, and it stays
// quiet for the next 2 s.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class AudioSource;
class Collider;
}  // namespace lh

namespace lh::game {

class NOS;
class Vorla;

class CreakFloor : public Component {
 public:
  Ref<lh::AudioSource> Creak;
  Ref<lh::Collider> Trigger;
  Ref<Vorla> VorlaAI;
  Ref<NOS> NosferatuAI;
  Ref<Object> Lastseen;  // the noise marker

  Routine CreakCooldown();

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
