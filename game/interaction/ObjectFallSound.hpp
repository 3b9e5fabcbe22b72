#pragma once
// A loose object that makes a noise when it lands on a floor ("other"): Vorla and NOS come to
// look, at where it landed. Every landing counts; there is no cooldown. An object resting
// where it was placed has not fallen: the contact it makes with its shelf or floor as the
// scene starts (or when it is put back there) is no landing.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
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

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Vec3 placed_{0.f};  // where the scene put it
};

}  // namespace lh::game
