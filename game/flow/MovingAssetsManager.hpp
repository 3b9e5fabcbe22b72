#pragma once
// Sits on a knock-able prop: 15 s after the prop has been knocked loose it snaps back home.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Rigidbody;
}

namespace lh::game {

class MovingAssetsManager : public Component {
 public:
  Ref<lh::Rigidbody> Target;  // the prop's body; kinematic while at home
  Ref<Object> NewAsset;       // home position and rotation

  Routine ResetAssets();

  void Update() override;
};

}  // namespace lh::game
