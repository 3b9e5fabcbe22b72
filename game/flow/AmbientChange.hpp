#pragma once
// The indoor ambience zone: entering it makes the indoor loop the one heard. From day 2 on
// the indoor loop is forced every frame.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class DaysManager;

class AmbientChange : public Component {
 public:
  Ref<lh::AudioSource> InsideAmb;
  Ref<lh::AudioSource> OutsideAmb;
  Ref<DaysManager> Days;

  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
