#pragma once
// The outdoor ambience zone: entering it makes the outdoor loop the one heard (day 1 only in
// effect: from day 2 on the indoor loop is forced every frame).
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class DaysManager;

class AmbOutside : public Component {
 public:
  Ref<lh::AudioSource> InsideAmb;
  Ref<lh::AudioSource> OutsideAmb;
  Ref<DaysManager> Days;

  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
