#pragma once
// A loose object that makes a noise when it lands on a floor ("other"): Vorla and NOS come to
// look, at where it landed. Every landing counts; there is no cooldown.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class Vorla;
class NOS;

class ObjectFallSound : public Component {
 public:
  Ref<lh::AudioSource> TouchSound;
  Ref<Vorla> VorlaAI;
  Ref<NOS> NOSAI;
  Ref<Object> LastSeen;  // the noise marker

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace lh::game
