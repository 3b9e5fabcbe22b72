#pragma once
// Head-aim rig of the chasers. The game only switches it on and off; it has no behaviour
// besides the component's enable flag (the rig's bones are not simulated).
#include "engine/core/Component.hpp"

namespace lh {

class BoneController : public Component {
 public:
  BoneController() = default;
  BoneController(const BoneController&) = default;
};

}  // namespace lh
