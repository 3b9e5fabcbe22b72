#pragma once
// A low passage: while the player is inside, the crouch/stand buttons are gone, so he keeps
// the posture he came in with (normally crouched) until he is out.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class CrouchBlock : public Component {
 public:
  Ref<Object> CrouchBlockk;  // the crouch/stand button group
  bool Inhole = false;       // the player is inside the zone

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace lh::game
