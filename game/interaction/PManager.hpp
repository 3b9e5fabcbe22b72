#pragma once
// A target that plays a failure sound when a bullet hits it, but only while its Bullet
// object is active.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class PManager : public Component {
 public:
  Ref<Object> Particle;  // not used
  Ref<lh::AudioSource> Failed;
  Ref<Object> Bullet;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace lh::game
