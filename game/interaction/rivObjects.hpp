#pragma once
// A prop that falls with a sound when the player bumps into it; every touch sounds again.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
class Object;
}  // namespace lh

namespace lh::game {

class rivObjects : public Component {
 public:
  Ref<lh::AudioSource> Sound;

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Touched(const Object& other);
};

}  // namespace lh::game
