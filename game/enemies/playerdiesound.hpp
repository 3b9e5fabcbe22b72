#pragma once
// Thud of the falling camera after a capture, gated by the player's PlayerGone flag.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class CharacterControl;

class playerdiesound : public Component {
 public:
  Ref<CharacterControl> Player;
  Ref<lh::AudioSource> HitSound;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace lh::game
