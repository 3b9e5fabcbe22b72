#pragma once
// The edge of the playable area: a message is up while the player stands in the zone.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class MapLimits : public Component {
 public:
  Ref<Object> Text;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace lh::game
