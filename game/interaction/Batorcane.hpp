#pragma once
// A prop with two hit sounds: one for floors ("other"), one for the lawn ("ground").
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class Batorcane : public Component {
 public:
  Ref<lh::AudioSource> HitSoundfloor;
  Ref<lh::AudioSource> HitSoundgrass;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace lh::game
