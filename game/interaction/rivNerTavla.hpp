#pragma once
// A hanging prop (a picture) that falls with a sound when a bullet or the cosmic blast hits it.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class rivNerTavla : public Component {
 public:
  Ref<lh::AudioSource> sOUND;

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Touched(const std::string& tag);
};

}  // namespace lh::game
